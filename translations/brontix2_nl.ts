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
</TS>
