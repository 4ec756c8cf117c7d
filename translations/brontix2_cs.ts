<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>frmBrontix</name>
    <message>
        <source>Angle of the throw, in degrees</source>
        <translation>Úhel hodu ve stupních</translation>
    </message>
    <message>
        <source>Speed of the throw</source>
        <translation>Rychlost hodu</translation>
    </message>
    <message>
        <source>Which way the wind blows</source>
        <translation>Kam fouká vítr</translation>
    </message>
    <message>
        <source>Strength of the wind</source>
        <translation>Síla větru</translation>
    </message>
    <message>
        <source>Rounds a side must win to take the match</source>
        <translation>Kola, která musí strana vyhrát, aby získala zápas</translation>
    </message>
    <message>
        <source>The round being played</source>
        <translation>Právě hrané kolo</translation>
    </message>
    <message>
        <source>Rounds won by the left side and by the right side</source>
        <translation>Kola vyhraná levou a pravou stranou</translation>
    </message>
    <message>
        <source>Throw with this angle and velocity</source>
        <translation>Hodit s tímto úhlem a rychlostí</translation>
    </message>
    <message>
        <source>Brontix</source>
        <translation>Brontix</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Skóre:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Frags</source>
        <translation>Fragy</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Přesnost</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source> Frag Limit</source>
        <translation> Limit</translation>
    </message>
    <message>
        <source> Round</source>
        <translation> Kolo</translation>
    </message>
    <message>
        <source> Score:</source>
        <translation> Skóre</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Sklon</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Rychlost</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>Hodit</translation>
    </message>
    <message>
        <source>The recording ends here.</source>
        <translation>Záznam zde končí.</translation>
    </message>
    <message>
        <source>Brontix 2</source>
        <translation>Brontix 2</translation>
    </message>
    <message>
        <source>Replay paused</source>
        <translation>Záznam pozastaven</translation>
    </message>
    <message>
        <source>Replay %1x</source>
        <translation>Záznam %1x</translation>
    </message>
    <message>
        <source>%1 - %2 - throw %3 of %4, round %5</source>
        <translation>%1 - %2 - hod %3 z %4, kolo %5</translation>
    </message>
    <message>
        <source>%1 - %2 pts</source>
        <translation>%1 - %2 b.</translation>
    </message>
    <message>
        <source>%1 pps</source>
        <translation>%1 px/s</translation>
    </message>
</context>
<context>
    <name>frmCredits</name>
    <message>
        <source>Brontix Credits</source>
        <translation>Tvůrci hry Brontix</translation>
    </message>
    <message>
        <source>Credits Completed</source>
        <translation>Konec titulků</translation>
    </message>
</context>
<context>
    <name>frmEndgame</name>
    <message>
        <source>Game Over</source>
        <translation>Konec hry</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Game Paused</source>
        <translation>Hra pozastavena</translation>
    </message>
    <message>
        <source>Replay Paused</source>
        <translation>Záznam pozastaven</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Odejít</translation>
    </message>
    <message>
        <source>Thanks for Playing</source>
        <translation>Díky za hru</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Hrát znovu</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Od začátku</translation>
    </message>
    <message>
        <source>View Credits</source>
        <translation>Tvůrci</translation>
    </message>
</context>
<context>
    <name>frmLoading</name>
    <message>
        <source>Synchronizing Timers...</source>
        <translation>Synchronizace časovačů...</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Načítání</translation>
    </message>
    <message>
        <source>Off edge???</source>
        <translation>Mimo okraj???</translation>
    </message>
    <message>
        <source>Collision???</source>
        <translation>Srážka???</translation>
    </message>
    <message>
        <source>Rendering Sky...</source>
        <translation>Kreslení oblohy...</translation>
    </message>
    <message>
        <source>Rendering Buildings...</source>
        <translation>Kreslení budov...</translation>
    </message>
    <message>
        <source>Rendering Player %1...</source>
        <translation>Kreslení hráče %1...</translation>
    </message>
    <message>
        <source>Creating Wind...</source>
        <translation>Vytváření větru...</translation>
    </message>
</context>
<context>
    <name>frmPlayer</name>
    <message>
        <source>Player %1</source>
        <translation>Hráč %1</translation>
    </message>
    <message>
        <source>Computer: Rookie</source>
        <translation>Počítač: Nováček</translation>
    </message>
    <message>
        <source>Computer: Gunner</source>
        <translation>Počítač: Střelec</translation>
    </message>
    <message>
        <source>Computer: Regular</source>
        <translation>Počítač: Zkušený</translation>
    </message>
    <message>
        <source>Computer: Veteran</source>
        <translation>Počítač: Veterán</translation>
    </message>
    <message>
        <source>Computer: Ace</source>
        <translation>Počítač: Eso</translation>
    </message>
    <message>
        <source>Another computer</source>
        <translation>Jiný počítač</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Člověk</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Hráč</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>No characters found</source>
        <translation>Postavy nenalezeny</translation>
    </message>
    <message>
        <source>Enter a player name</source>
        <translation>Zadejte jméno hráče</translation>
    </message>
    <message>
        <source>Brontix 2</source>
        <translation>Brontix 2</translation>
    </message>
    <message>
        <source>Computer %1</source>
        <translation>Počítač %1</translation>
    </message>
</context>
<context>
    <name>frmSetup</name>
    <message>
        <source>Setup</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Gravity Level (0.5 - 20)</source>
        <translation>Gravitace (0.5 - 20)</translation>
    </message>
    <message>
        <source>Game Type</source>
        <translation>Typ hry</translation>
    </message>
    <message>
        <source>Time of Day</source>
        <translation>Denní doba</translation>
    </message>
    <message>
        <source>Frag Limit</source>
        <translation>Limit fragů</translation>
    </message>
    <message>
        <source>Wind Extremity</source>
        <translation>Síla větru</translation>
    </message>
    <message>
        <source>Building Height</source>
        <translation>Výška budov</translation>
    </message>
    <message>
        <source>  Wind Gusts</source>
        <translation>  Poryvy</translation>
    </message>
    <message>
        <source>  Music</source>
        <translation>  Hudba</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>1 vs 1</source>
        <translation>1 na 1</translation>
    </message>
    <message>
        <source>2 vs 2</source>
        <translation>2 na 2</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Náhodně</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Den</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Noc</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Brontix 2 - The Return</source>
        <translation>Brontix 2 - Návrat</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Hrát</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Připojit</translation>
    </message>
    <message>
        <source>Brontix 2</source>
        <translation>Brontix 2</translation>
    </message>
</context>
<context>
    <name>frmSynchronization</name>
    <message>
        <source>Synchronizing Tests</source>
        <translation>Test synchronizace</translation>
    </message>
</context>
</TS>
