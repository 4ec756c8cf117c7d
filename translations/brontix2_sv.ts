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
    <message>
        <source>Brontix</source>
        <translation>Brontix</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Läge:</translation>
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
        <translation>Poäng</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source> Frag Limit</source>
        <translation> Fraggräns</translation>
    </message>
    <message>
        <source> Round</source>
        <translation> Rond</translation>
    </message>
    <message>
        <source> Score:</source>
        <translation> Läge</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Vinkel</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Fart</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>Kasta</translation>
    </message>
    <message>
        <source>The recording ends here.</source>
        <translation>Inspelningen slutar här.</translation>
    </message>
    <message>
        <source>Brontix 2</source>
        <translation>Brontix 2</translation>
    </message>
    <message>
        <source>Replay paused</source>
        <translation>Repris pausad</translation>
    </message>
    <message>
        <source>Replay %1x</source>
        <translation>Repris %1x</translation>
    </message>
    <message>
        <source>%1 - %2 - throw %3 of %4, round %5</source>
        <translation>%1 - %2 - kast %3 av %4, rond %5</translation>
    </message>
    <message>
        <source>%1 - %2 pts</source>
        <translation>%1 - %2 p</translation>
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
    <name>frmLoading</name>
    <message>
        <source>Synchronizing Timers...</source>
        <translation>Synkroniserar timrar...</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Laddar</translation>
    </message>
    <message>
        <source>Off edge???</source>
        <translation>Utanför kanten???</translation>
    </message>
    <message>
        <source>Collision???</source>
        <translation>Kollision???</translation>
    </message>
    <message>
        <source>Rendering Sky...</source>
        <translation>Ritar himlen...</translation>
    </message>
    <message>
        <source>Rendering Buildings...</source>
        <translation>Ritar husen...</translation>
    </message>
    <message>
        <source>Rendering Player %1...</source>
        <translation>Ritar spelare %1...</translation>
    </message>
    <message>
        <source>Creating Wind...</source>
        <translation>Skapar vind...</translation>
    </message>
</context>
<context>
    <name>frmPlayer</name>
    <message>
        <source>Player %1</source>
        <translation>Spelare %1</translation>
    </message>
    <message>
        <source>Computer: Rookie</source>
        <translation>Dator: Rekryt</translation>
    </message>
    <message>
        <source>Computer: Gunner</source>
        <translation>Dator: Skytt</translation>
    </message>
    <message>
        <source>Computer: Regular</source>
        <translation>Dator: Van</translation>
    </message>
    <message>
        <source>Computer: Veteran</source>
        <translation>Dator: Veteran</translation>
    </message>
    <message>
        <source>Computer: Ace</source>
        <translation>Dator: Ess</translation>
    </message>
    <message>
        <source>Another computer</source>
        <translation>Annan dator</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Människa</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spelare</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>No characters found</source>
        <translation>Inga figurer hittades</translation>
    </message>
    <message>
        <source>Enter a player name</source>
        <translation>Skriv ett spelarnamn</translation>
    </message>
    <message>
        <source>Brontix 2</source>
        <translation>Brontix 2</translation>
    </message>
    <message>
        <source>Computer %1</source>
        <translation>Dator %1</translation>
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
<context>
    <name>frmSynchronization</name>
    <message>
        <source>Synchronizing Tests</source>
        <translation>Synkroniseringstest</translation>
    </message>
</context>
</TS>
