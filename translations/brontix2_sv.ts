<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>frmBrontix</name>
    <message>
        <source>Angle of the throw, in degrees</source>
        <translation>Kastvinkel i grader</translation>
    </message>
    <message>
        <source>Speed of the throw</source>
        <translation>Kastets hastighet</translation>
    </message>
    <message>
        <source>Which way the wind blows</source>
        <translation>Vindens riktning</translation>
    </message>
    <message>
        <source>Strength of the wind</source>
        <translation>Vindens styrka</translation>
    </message>
    <message>
        <source>Rounds a side must win to take the match</source>
        <translation>Ronder en sida måste vinna för att ta matchen</translation>
    </message>
    <message>
        <source>The round being played</source>
        <translation>Ronden som spelas</translation>
    </message>
    <message>
        <source>Rounds won by the left side and by the right side</source>
        <translation>Ronder vunna av vänster och av höger sida</translation>
    </message>
    <message>
        <source>Throw with this angle and velocity</source>
        <translation>Kasta med den här vinkeln och hastigheten</translation>
    </message>
</context>
<context>
    <name>frmCredits</name>
    <message>
        <source>Brontix Credits</source>
        <translation>Brontix eftertexter</translation>
    </message>
    <message>
        <source>Credits Completed</source>
        <translation>Slut på eftertexterna</translation>
    </message>
</context>
<context>
    <name>frmEndgame</name>
    <message>
        <source>Game Over</source>
        <translation>Spelet är slut</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Game Paused</source>
        <translation>Spelet pausat</translation>
    </message>
    <message>
        <source>Replay Paused</source>
        <translation>Reprisen pausad</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Lämna</translation>
    </message>
    <message>
        <source>Thanks for Playing</source>
        <translation>Tack för spelet</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Spela igen</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Börja om</translation>
    </message>
    <message>
        <source>View Credits</source>
        <translation>Eftertexter</translation>
    </message>
</context>
<context>
    <name>frmSetup</name>
    <message>
        <source>Setup</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Gravity Level (0.5 - 20)</source>
        <translation>Gravitation (0.5 - 20)</translation>
    </message>
    <message>
        <source>Game Type</source>
        <translation>Speltyp</translation>
    </message>
    <message>
        <source>Time of Day</source>
        <translation>Tid på dygnet</translation>
    </message>
    <message>
        <source>Frag Limit</source>
        <translation>Fraggräns</translation>
    </message>
    <message>
        <source>Wind Extremity</source>
        <translation>Vindstyrka</translation>
    </message>
    <message>
        <source>Building Height</source>
        <translation>Byggnadshöjd</translation>
    </message>
    <message>
        <source>  Wind Gusts</source>
        <translation>  Vindbyar</translation>
    </message>
    <message>
        <source>  Music</source>
        <translation>  Musik</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>1 vs 1</source>
        <translation>1 mot 1</translation>
    </message>
    <message>
        <source>2 vs 2</source>
        <translation>2 mot 2</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Slumpvis</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Natt</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Brontix 2 - The Return</source>
        <translation>Brontix 2 - Återkomsten</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starta</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Anslut</translation>
    </message>
    <message>
        <source>Brontix 2</source>
        <translation>Brontix 2</translation>
    </message>
</context>
</TS>
