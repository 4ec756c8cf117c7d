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
    <message>
        <source>Rookie</source>
        <translation>Rekryt</translation>
    </message>
    <message>
        <source>Gunner</source>
        <translation>Skytt</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>Veteran</source>
        <translation>Veteran</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Ess</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a computer player&apos;s name and level</comment>
        <translation>%1 (%2)</translation>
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
    <message>
        <source>Replay Ended</source>
        <translation>Reprisen slut</translation>
    </message>
    <message>
        <source>Watch Again</source>
        <translation>Se igen</translation>
    </message>
</context>
<context>
    <name>frmHost</name>
    <message>
        <source>Group key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List this game for everyone in the group, so that they can join it without the code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting to the broker at %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmJoin</name>
    <message>
        <source>Group key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot hear the games on the local network. Type the host&apos;s address and the code instead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot list the group&apos;s games: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games on the local network and the broker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the host&apos;s address, and its port after a colon if it has one, such as 192.168.1.20:47018</source>
        <translation type="unfinished"></translation>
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
    <name>frmReplays</name>
    <message>
        <source>Replays</source>
        <translation>Repriser</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spelare</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Längd</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spela upp</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Visa mapp</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>%1, frag limit %2</source>
        <translation>%1, %2 frags</translation>
    </message>
    <message>
        <source>2 vs 2</source>
        <translation>2 mot 2</translation>
    </message>
    <message>
        <source>1 vs 1</source>
        <translation>1 mot 1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>%1 vs %2</source>
        <translation>%1 mot %2</translation>
    </message>
    <message>
        <source> &amp; </source>
        <translation> &amp; </translation>
    </message>
    <message>
        <source>Cannot be played</source>
        <translation>Kan inte spelas</translation>
    </message>
    <message>
        <source>Not finished</source>
        <translation>Inte avslutad</translation>
    </message>
    <message>
        <source>Left at %1 - %2</source>
        <translation>Lämnad vid %1 - %2</translation>
    </message>
    <message>
        <source>%1 won %2 - %3</source>
        <translation>%1 vann %2 - %3</translation>
    </message>
    <message>
        <source>1 throw</source>
        <translation>1 kast</translation>
    </message>
    <message>
        <source>%1 throws</source>
        <translation>%1 kast</translation>
    </message>
    <message>
        <source>%1, %2 min</source>
        <translation>%1, %2 min</translation>
    </message>
    <message>
        <source>Enter plays, F2 renames, Delete deletes, Escape closes.</source>
        <translation>Enter spelar upp, F2 byter namn, Delete tar bort, Esc stänger.</translation>
    </message>
    <message>
        <source>No replays yet. Every match played is recorded here.</source>
        <translation>Inga repriser än. Varje spelad match spelas in här.</translation>
    </message>
    <message>
        <source>Cannot be played: %1</source>
        <translation>Kan inte spelas: %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Fil: %1</translation>
    </message>
    <message>
        <source>Type the new name and press Enter; Escape keeps the old one.</source>
        <translation>Skriv det nya namnet och tryck Enter; Esc behåller det gamla.</translation>
    </message>
    <message>
        <source>No replay is chosen.</source>
        <translation>Ingen repris vald.</translation>
    </message>
    <message>
        <source>A replay needs a name.</source>
        <translation>En repris behöver ett namn.</translation>
    </message>
    <message>
        <source>A name cannot begin with a dot: the file would be hidden.</source>
        <translation>Ett namn kan inte börja med en punkt: filen skulle bli dold.</translation>
    </message>
    <message>
        <source>A name cannot hold a slash, a backslash or a control character.</source>
        <translation>Ett namn kan inte innehålla snedstreck, omvänt snedstreck eller styrtecken.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>Namnet är för långt.</translation>
    </message>
    <message>
        <source>There is already a file named %1.</source>
        <translation>Det finns redan en fil som heter %1.</translation>
    </message>
    <message>
        <source>The replay could not be renamed (%1).</source>
        <translation>Reprisen kunde inte byta namn (%1).</translation>
    </message>
    <message>
        <source>Delete the replay %1? It cannot be brought back.</source>
        <translation>Ta bort reprisen %1? Den går inte att få tillbaka.</translation>
    </message>
    <message>
        <source>Delete Replay</source>
        <translation>Ta bort repris</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behåll</translation>
    </message>
    <message>
        <source>%1 could not be deleted (%2).</source>
        <translation>%1 kunde inte tas bort (%2).</translation>
    </message>
    <message>
        <source>No file manager could be opened on %1.</source>
        <translation>Ingen filhanterare kunde öppnas på %1.</translation>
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
    <message>
        <source>Replays</source>
        <translation>Repriser</translation>
    </message>
</context>
<context>
    <name>frmSynchronization</name>
    <message>
        <source>Synchronizing Tests</source>
        <translation>Synkroniseringstest</translation>
    </message>
</context>
<context>
    <name>lobby</name>
    <message>
        <source>That is not a group key. A group key has sixteen letters and digits, such as K7M2-QX9P-AB3D-EF4G: your group&apos;s keeper gives it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That is not a broker&apos;s address. Type its host name or IP address, and its port after a colon when it is not 8883, such as broker.example.org:8883.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the group key your group&apos;s keeper gave, such as K7M2-QX9P-AB3D-EF4G.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>net::LanClient</name>
    <message>
        <source>nobody hosts a game there. Check the address and port, and that the host&apos;s game is open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no computer has that name. Check the address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the host closed the connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the network did not carry it. Check this computer&apos;s network connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the connection failed. Check the network and try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no answer within %1 s. Check the address, and that both computers are on one network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lost the connection to the host at %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not reach the host at %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>net::LanHost</name>
    <message>
        <source>Cannot host a game on port %1: another program uses it. Close that program and host again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot host a game on port %1: this computer does not allow it. Check its network settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>net::MatchSession</name>
    <message>
        <source>That code is not this game&apos;s. Ask the host for the code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The host did not answer within %1 s. Check the address and that the host&apos;s game is open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This match speaks network version %1 and the joiner version %2. Both computers need the same release of Brontix 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seat %1 is not waiting for that player. Rejoin under the name you played with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The match has started. Join the host&apos;s next match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The match is full. Join the host&apos;s next match</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>net::MqttCarrier</name>
    <message>
        <source>The broker does not let this game be followed. Ask the group&apos;s keeper to set it up with the game&apos;s own configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game could not set up its connection to the broker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the broker&apos;s certificate file %1. Check the file that BRONTIX2_BROKER_CA names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The broker at %1 is not one this game trusts: its certificate could not be checked. Check the address, and name the broker&apos;s CA certificate in BRONTIX2_BROKER_CA if your group&apos;s keeper made one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot reach the broker at %1. Check the address and port, your network connection, and that the broker is running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot find the broker %1. Check its address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The broker at %1 turned the group key away. Check the key your group&apos;s keeper gave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The broker at %1 turned the game away. Ask your group&apos;s keeper whether it takes players now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lost the connection to the broker at %1. Check your network connection, and that the broker is still running</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
