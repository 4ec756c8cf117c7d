<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>frmBrontix</name>
    <message>
        <source>Angle of the throw, in degrees</source>
        <translation>Werphoek in graden</translation>
    </message>
    <message>
        <source>Speed of the throw</source>
        <translation>Werpsnelheid</translation>
    </message>
    <message>
        <source>Which way the wind blows</source>
        <translation>Richting van de wind</translation>
    </message>
    <message>
        <source>Strength of the wind</source>
        <translation>Windkracht</translation>
    </message>
    <message>
        <source>Rounds a side must win to take the match</source>
        <translation>Rondes die een kant moet winnen om de wedstrijd te winnen</translation>
    </message>
    <message>
        <source>The round being played</source>
        <translation>De ronde die gespeeld wordt</translation>
    </message>
    <message>
        <source>Rounds won by the left side and by the right side</source>
        <translation>Rondes gewonnen door de linker- en door de rechterkant</translation>
    </message>
    <message>
        <source>Throw with this angle and velocity</source>
        <translation>Werp met deze hoek en snelheid</translation>
    </message>
    <message>
        <source>Brontix</source>
        <translation>Brontix</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Stand:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Frags</source>
        <translation>Frags</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punten</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Precisie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source> Frag Limit</source>
        <translation> Fraglimiet</translation>
    </message>
    <message>
        <source> Round</source>
        <translation> Ronde</translation>
    </message>
    <message>
        <source> Score:</source>
        <translation> Stand</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Hoek</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>Gooien</translation>
    </message>
    <message>
        <source>The recording ends here.</source>
        <translation>De opname eindigt hier.</translation>
    </message>
    <message>
        <source>Brontix 2</source>
        <translation>Brontix 2</translation>
    </message>
    <message>
        <source>Replay paused</source>
        <translation>Replay gepauzeerd</translation>
    </message>
    <message>
        <source>Replay %1x</source>
        <translation>Replay %1x</translation>
    </message>
    <message>
        <source>%1 - %2 - throw %3 of %4, round %5</source>
        <translation>%1 - %2 - worp %3 van %4, ronde %5</translation>
    </message>
    <message>
        <source>%1 - %2 pts</source>
        <translation>%1 - %2 ptn</translation>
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
        <translation>Brontix-aftiteling</translation>
    </message>
    <message>
        <source>Credits Completed</source>
        <translation>Einde aftiteling</translation>
    </message>
</context>
<context>
    <name>frmEndgame</name>
    <message>
        <source>Game Over</source>
        <translation>Spel voorbij</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Game Paused</source>
        <translation>Spel gepauzeerd</translation>
    </message>
    <message>
        <source>Replay Paused</source>
        <translation>Replay gepauzeerd</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlaten</translation>
    </message>
    <message>
        <source>Thanks for Playing</source>
        <translation>Dank voor het spel</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Nog een keer</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Herstarten</translation>
    </message>
    <message>
        <source>View Credits</source>
        <translation>Aftiteling</translation>
    </message>
</context>
<context>
    <name>frmLoading</name>
    <message>
        <source>Synchronizing Timers...</source>
        <translation>Timers synchroniseren...</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Off edge???</source>
        <translation>Over de rand???</translation>
    </message>
    <message>
        <source>Collision???</source>
        <translation>Botsing???</translation>
    </message>
    <message>
        <source>Rendering Sky...</source>
        <translation>Lucht tekenen...</translation>
    </message>
    <message>
        <source>Rendering Buildings...</source>
        <translation>Gebouwen tekenen...</translation>
    </message>
    <message>
        <source>Rendering Player %1...</source>
        <translation>Speler %1 tekenen...</translation>
    </message>
    <message>
        <source>Creating Wind...</source>
        <translation>Wind maken...</translation>
    </message>
</context>
<context>
    <name>frmPlayer</name>
    <message>
        <source>Player %1</source>
        <translation>Speler %1</translation>
    </message>
    <message>
        <source>Computer: Rookie</source>
        <translation>Computer: Groentje</translation>
    </message>
    <message>
        <source>Computer: Gunner</source>
        <translation>Computer: Kanonnier</translation>
    </message>
    <message>
        <source>Computer: Regular</source>
        <translation>Computer: Geoefend</translation>
    </message>
    <message>
        <source>Computer: Veteran</source>
        <translation>Computer: Veteraan</translation>
    </message>
    <message>
        <source>Computer: Ace</source>
        <translation>Computer: Aas</translation>
    </message>
    <message>
        <source>Another computer</source>
        <translation>Andere computer</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Mens</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>No characters found</source>
        <translation>Geen personages</translation>
    </message>
    <message>
        <source>Enter a player name</source>
        <translation>Voer een spelersnaam in</translation>
    </message>
    <message>
        <source>Brontix 2</source>
        <translation>Brontix 2</translation>
    </message>
    <message>
        <source>Computer %1</source>
        <translation>Computer %1</translation>
    </message>
</context>
<context>
    <name>frmSetup</name>
    <message>
        <source>Setup</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Gravity Level (0.5 - 20)</source>
        <translation>Gravitatie (0.5 - 20)</translation>
    </message>
    <message>
        <source>Game Type</source>
        <translation>Speltype</translation>
    </message>
    <message>
        <source>Time of Day</source>
        <translation>Tijdstip</translation>
    </message>
    <message>
        <source>Frag Limit</source>
        <translation>Fraglimiet</translation>
    </message>
    <message>
        <source>Wind Extremity</source>
        <translation>Windkracht</translation>
    </message>
    <message>
        <source>Building Height</source>
        <translation>Gebouwhoogte</translation>
    </message>
    <message>
        <source>  Wind Gusts</source>
        <translation>  Windstoten</translation>
    </message>
    <message>
        <source>  Music</source>
        <translation> Muziek</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>1 vs 1</source>
        <translation>1 tegen 1</translation>
    </message>
    <message>
        <source>2 vs 2</source>
        <translation>2 tegen 2</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Willekeurig</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nacht</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Brontix 2 - The Return</source>
        <translation>Brontix 2 - De Terugkeer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Meedoen</translation>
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
        <translation>Synchronisatietests</translation>
    </message>
</context>
</TS>
