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
    <name>frmDropout</name>
    <message>
        <source>Kept for %1 s</source>
        <translation>Hålls i %1 s</translation>
    </message>
    <message>
        <source>Dropped Out</source>
        <translation>Bortkopplad</translation>
    </message>
    <message>
        <source>%1&apos;s computer has dropped out.</source>
        <translation>%1s dator har kopplats bort.</translation>
    </message>
    <message>
        <source>Let the Computer Play</source>
        <translation>Låt datorn spela</translation>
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
        <translation>Gruppnyckel</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>List this game for everyone in the group, so that they can join it without the code</source>
        <translation>Visa spelet för alla i gruppen, så att de kan ansluta utan koden</translation>
    </message>
    <message>
        <source>Connecting to the broker at %1</source>
        <translation>Ansluter till mäklaren %1</translation>
    </message>
    <message>
        <source>Read this code out to the players who join:</source>
        <translation>Läs upp koden för dem som ansluter:</translation>
    </message>
    <message>
        <source>Host a network game</source>
        <translation>Starta nätverksspel</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Väg</translation>
    </message>
    <message>
        <source>Broker</source>
        <translation>Mäklare</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Starta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starta</translation>
    </message>
    <message>
        <source>Enter the broker&apos;s host name</source>
        <translation>Skriv mäklarens värdnamn</translation>
    </message>
    <message>
        <source>Everyone is here: Start begins the match</source>
        <translation>Alla är här: Starta börjar matchen</translation>
    </message>
    <message>
        <source>Waiting for the players to join</source>
        <translation>Väntar på spelarna</translation>
    </message>
</context>
<context>
    <name>frmJoin</name>
    <message>
        <source>Group key</source>
        <translation>Gruppnyckel</translation>
    </message>
    <message>
        <source>Cannot hear the games on the local network. Type the host&apos;s address and the code instead</source>
        <translation>Hör inte spelen på det lokala nätet. Skriv värdens adress och koden i stället</translation>
    </message>
    <message>
        <source>Cannot list the group&apos;s games: %1</source>
        <translation>Kan inte visa gruppens spel: %1</translation>
    </message>
    <message>
        <source>Games on the local network and the broker</source>
        <translation>Spel på lokala nätet och hos mäklaren</translation>
    </message>
    <message>
        <source>Type the host&apos;s address, and its port after a colon if it has one, such as 192.168.1.20:47018</source>
        <translation>Skriv värdens adress, och porten efter ett kolon om den har en, till exempel 192.168.1.20:47018</translation>
    </message>
    <message>
        <source>  (started)</source>
        <translation>  (startad)</translation>
    </message>
    <message>
        <source>Join a network game</source>
        <translation>Anslut till nätverksspel</translation>
    </message>
    <message>
        <source>Games on the local network</source>
        <translation>Spel på det lokala nätet</translation>
    </message>
    <message>
        <source>Invite code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ditt namn</translation>
    </message>
    <message>
        <source>No characters found</source>
        <translation>Inga figurer hittades</translation>
    </message>
    <message>
        <source>That is not an invite code. A code has eight letters and digits, such as K7M2-QX9P.</source>
        <translation>Det är ingen inbjudningskod. En kod har åtta bokstäver och siffror, till exempel K7M2-QX9P.</translation>
    </message>
    <message>
        <source>Enter a player name</source>
        <translation>Skriv ett spelarnamn</translation>
    </message>
    <message>
        <source>Enter the host&apos;s address, or choose a game from the list</source>
        <translation>Skriv värdens adress eller välj ett spel i listan</translation>
    </message>
    <message>
        <source>Enter the broker&apos;s host name</source>
        <translation>Skriv mäklarens värdnamn</translation>
    </message>
    <message>
        <source>Joining the game</source>
        <translation>Ansluter till spelet</translation>
    </message>
    <message>
        <source>Waiting for the host to start</source>
        <translation>Väntar på att värden startar</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Väg</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Anslut</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Titta</translation>
    </message>
    <message>
        <source>Watch the game without a seat</source>
        <translation>Titta på spelet utan en plats</translation>
    </message>
    <message>
        <source>Asking the host to let us watch</source>
        <translation>Frågar värden om vi får titta</translation>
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
    <message numerus="yes">
        <source>%n throws</source>
        <translation>
            <numerusform>%n kast</numerusform>
            <numerusform>%n kast</numerusform>
        </translation>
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
    <message>
        <source>Test completed in %1 ms, adjusted timers to %2</source>
        <translation>Test klart på %1 ms, timrar satta till %2</translation>
    </message>
</context>
<context>
    <name>lobby</name>
    <message>
        <source>That is not a group key. A group key has sixteen letters and digits, such as K7M2-QX9P-AB3D-EF4G: your group&apos;s keeper gives it</source>
        <translation>Det är ingen gruppnyckel. En gruppnyckel har sexton bokstäver och siffror, till exempel K7M2-QX9P-AB3D-EF4G: din grupps förvaltare ger den</translation>
    </message>
    <message>
        <source>That is not a broker&apos;s address. Type its host name or IP address, and its port after a colon when it is not 8883, such as broker.example.org:8883.</source>
        <translation>Det är ingen mäklares adress. Skriv dess värdnamn eller IP-adress, och porten efter ett kolon om den inte är 8883, till exempel broker.example.org:8883.</translation>
    </message>
    <message>
        <source>Enter the group key your group&apos;s keeper gave, such as K7M2-QX9P-AB3D-EF4G.</source>
        <translation>Skriv gruppnyckeln som din grupps förvaltare gav, till exempel K7M2-QX9P-AB3D-EF4G.</translation>
    </message>
    <message>
        <source>That is no invite code: eight letters and digits, such as K7M2-QX9P</source>
        <translation>Det är ingen inbjudningskod: åtta bokstäver och siffror, till exempel K7M2-QX9P</translation>
    </message>
    <message>
        <source>Internet (broker)</source>
        <translation>Internet (mäklare)</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Lokalt nät</translation>
    </message>
    <message>
        <source>open</source>
        <comment>a seat&apos;s state</comment>
        <translation>ledig</translation>
    </message>
    <message>
        <source>here</source>
        <comment>a seat&apos;s state</comment>
        <translation>här</translation>
    </message>
    <message>
        <source>joined</source>
        <comment>a seat&apos;s state</comment>
        <translation>ansluten</translation>
    </message>
    <message>
        <source>dropped</source>
        <comment>a seat&apos;s state</comment>
        <translation>bortkopplad</translation>
    </message>
    <message>
        <source>Network play is not available on this computer: %1</source>
        <translation>Nätverksspel finns inte på den här datorn: %1</translation>
    </message>
</context>
<context>
    <name>model::Battle</name>
    <message>
        <source>throw %1</source>
        <translation>kast %1</translation>
    </message>
    <message>
        <source>a step that could not have happened there</source>
        <translation>ett steg som inte kunde ske där</translation>
    </message>
    <message>
        <source>it ends in another state than it did when it was recorded</source>
        <translation>det slutar i ett annat läge än när det spelades in</translation>
    </message>
    <message>
        <source>steps were left after its flight ended</source>
        <translation>steg blev kvar efter att flygningen slutat</translation>
    </message>
    <message>
        <source>a step waits for a pause that never came</source>
        <translation>ett steg väntar på en paus som aldrig kom</translation>
    </message>
    <message>
        <source>its steps ran out before its flight ended</source>
        <translation>stegen tog slut innan flygningen slutade</translation>
    </message>
    <message>
        <source>the throw could not be made at that turn</source>
        <translation>kastet kunde inte göras i den turen</translation>
    </message>
    <message>
        <source>the start of the match</source>
        <translation>matchens början</translation>
    </message>
    <message>
        <source>The recorded match departs from this game at %1: %2.</source>
        <translation>Inspelningen avviker från det här spelet (%1): %2.</translation>
    </message>
</context>
<context>
    <name>net::LanClient</name>
    <message>
        <source>nobody hosts a game there. Check the address and port, and that the host&apos;s game is open</source>
        <translation>ingen har ett spel där. Kontrollera adressen och porten, och att värdens spel är öppet</translation>
    </message>
    <message>
        <source>no computer has that name. Check the address</source>
        <translation>ingen dator har det namnet. Kontrollera adressen</translation>
    </message>
    <message>
        <source>the host closed the connection</source>
        <translation>värden stängde anslutningen</translation>
    </message>
    <message>
        <source>the network did not carry it. Check this computer&apos;s network connection</source>
        <translation>nätet förde inte fram den. Kontrollera datorns nätverksanslutning</translation>
    </message>
    <message>
        <source>the connection failed. Check the network and try again</source>
        <translation>anslutningen misslyckades. Kontrollera nätet och försök igen</translation>
    </message>
    <message>
        <source>no answer within %1 s. Check the address, and that both computers are on one network</source>
        <translation>inget svar inom %1 s. Kontrollera adressen, och att båda datorerna är på samma nät</translation>
    </message>
    <message>
        <source>Lost the connection to the host at %1: %2</source>
        <translation>Förlorade anslutningen till värden %1: %2</translation>
    </message>
    <message>
        <source>Could not reach the host at %1: %2</source>
        <translation>Kunde inte nå värden %1: %2</translation>
    </message>
</context>
<context>
    <name>net::LanHost</name>
    <message>
        <source>Cannot host a game on port %1: another program uses it. Close that program and host again</source>
        <translation>Kan inte starta spel på port %1: ett annat program använder den. Stäng det programmet och starta igen</translation>
    </message>
    <message>
        <source>Cannot host a game on port %1: this computer does not allow it. Check its network settings</source>
        <translation>Kan inte starta spel på port %1: datorn tillåter det inte. Kontrollera dess nätverksinställningar</translation>
    </message>
    <message>
        <source>it made way for a newer connection</source>
        <translation>den gav plats åt en nyare anslutning</translation>
    </message>
    <message>
        <source>it closed the connection</source>
        <translation>den stängde anslutningen</translation>
    </message>
    <message>
        <source>its connection broke</source>
        <translation>dess anslutning bröts</translation>
    </message>
    <message>
        <source>it stopped reading</source>
        <translation>den slutade läsa</translation>
    </message>
</context>
<context>
    <name>net::MatchSession</name>
    <message>
        <source>That code is not this game&apos;s. Ask the host for the code</source>
        <translation>Koden hör inte till det här spelet. Be värden om koden</translation>
    </message>
    <message>
        <source>The host did not answer within %1 s. Check the address and that the host&apos;s game is open</source>
        <translation>Värden svarade inte inom %1 s. Kontrollera adressen och att värdens spel är öppet</translation>
    </message>
    <message>
        <source>This match speaks network version %1 and the joiner version %2. Both computers need the same release of Brontix 2</source>
        <translation>Matchen talar nätverksversion %1 och den som ansluter version %2. Båda datorerna behöver samma utgåva av Brontix 2</translation>
    </message>
    <message>
        <source>Seat %1 is not waiting for that player. Rejoin under the name you played with</source>
        <translation>Plats %1 väntar inte på den spelaren. Anslut igen med namnet du spelade med</translation>
    </message>
    <message>
        <source>The match has started. Join the host&apos;s next match</source>
        <translation>Matchen har börjat. Anslut till värdens nästa match</translation>
    </message>
    <message>
        <source>The match is full. Join the host&apos;s next match</source>
        <translation>Matchen är full. Anslut till värdens nästa match</translation>
    </message>
    <message>
        <source>The host turned us away: %1</source>
        <translation>Värden avvisade oss: %1</translation>
    </message>
    <message>
        <source>The game of seat %1 departed from the match at throw %2</source>
        <translation>Spelet på plats %1 avvek från matchen vid kast %2</translation>
    </message>
    <message>
        <source>The host gave us another seat than ours</source>
        <translation>Värden gav oss en annan plats än vår</translation>
    </message>
    <message>
        <source>The host&apos;s welcome lists no host</source>
        <translation>Värdens välkomst nämner ingen värd</translation>
    </message>
    <message>
        <source>The host gave our seat to another connection</source>
        <translation>Värden gav vår plats till en annan anslutning</translation>
    </message>
    <message>
        <source>The host left the match: the broker lost its connection</source>
        <translation>Värden lämnade matchen: mäklaren förlorade dess anslutning</translation>
    </message>
    <message>
        <source>the broker lost its connection</source>
        <translation>mäklaren förlorade dess anslutning</translation>
    </message>
    <message>
        <source>The host lost our connection</source>
        <translation>Värden förlorade vår anslutning</translation>
    </message>
    <message>
        <source>Our game departed from the match at throw %1</source>
        <translation>Vårt spel avvek från matchen vid kast %1</translation>
    </message>
    <message>
        <source>The host left the match</source>
        <translation>Värden lämnade matchen</translation>
    </message>
    <message>
        <source>We left the match</source>
        <translation>Vi lämnade matchen</translation>
    </message>
    <message>
        <source>The host stopped answering</source>
        <translation>Värden slutade svara</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Plats %1</translation>
    </message>
    <message>
        <source>The host&apos;s computer plays the first player</source>
        <translation>Värdens dator spelar den första spelaren</translation>
    </message>
    <message>
        <source>The rejoiner holds more throws than the match has made</source>
        <translation>Den som återansluter har fler kast än matchen har gjort</translation>
    </message>
    <message>
        <source>%1 was lost: %2</source>
        <translation>%1 förlorades: %2</translation>
    </message>
    <message>
        <source>%1 left the match</source>
        <translation>%1 lämnade matchen</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 gick</translation>
    </message>
    <message>
        <source>no word from it for %1 s</source>
        <translation>inget hörts på %1 s</translation>
    </message>
    <message>
        <source>its connection closed (%1)</source>
        <translation>anslutningen stängdes (%1)</translation>
    </message>
    <message>
        <source>This match speaks network version %1 and the spectator version %2. Both computers need the same release of Brontix 2</source>
        <translation>Matchen talar nätverksversion %1 och åskådaren version %2. Båda datorerna behöver samma utgåva av Brontix 2</translation>
    </message>
    <message>
        <source>The match has as many spectators as it takes (%1)</source>
        <translation>Matchen har redan så många åskådare som den tar emot (%1)</translation>
    </message>
    <message>
        <source>Too many spectators are arriving at once. Try again in a moment</source>
        <translation>För många åskådare kommer på en gång. Försök igen om en stund</translation>
    </message>
</context>
<context>
    <name>net::MqttCarrier</name>
    <message>
        <source>The broker does not let this game be followed. Ask the group&apos;s keeper to set it up with the game&apos;s own configuration</source>
        <translation>Mäklaren låter inte spelet följas. Be gruppens förvaltare ställa in den med spelets egen konfiguration</translation>
    </message>
    <message>
        <source>The game could not set up its connection to the broker</source>
        <translation>Spelet kunde inte ordna sin anslutning till mäklaren</translation>
    </message>
    <message>
        <source>Cannot read the broker&apos;s certificate file %1. Check the file that BRONTIX2_BROKER_CA names</source>
        <translation>Kan inte läsa mäklarens certifikatfil %1. Kontrollera filen som BRONTIX2_BROKER_CA anger</translation>
    </message>
    <message>
        <source>The broker at %1 is not one this game trusts: its certificate could not be checked. Check the address, and name the broker&apos;s CA certificate in BRONTIX2_BROKER_CA if your group&apos;s keeper made one</source>
        <translation>Spelet litar inte på mäklaren %1: dess certifikat kunde inte kontrolleras. Kontrollera adressen, och ange mäklarens CA-certifikat i BRONTIX2_BROKER_CA om din grupps förvaltare har gjort ett</translation>
    </message>
    <message>
        <source>Cannot reach the broker at %1. Check the address and port, your network connection, and that the broker is running</source>
        <translation>Kan inte nå mäklaren %1. Kontrollera adressen och porten, din nätverksanslutning, och att mäklaren körs</translation>
    </message>
    <message>
        <source>Cannot find the broker %1. Check its address</source>
        <translation>Hittar inte mäklaren %1. Kontrollera adressen</translation>
    </message>
    <message>
        <source>The broker at %1 turned the group key away. Check the key your group&apos;s keeper gave</source>
        <translation>Mäklaren %1 avvisade gruppnyckeln. Kontrollera nyckeln som din grupps förvaltare gav</translation>
    </message>
    <message>
        <source>The broker at %1 turned the game away. Ask your group&apos;s keeper whether it takes players now</source>
        <translation>Mäklaren %1 avvisade spelet. Fråga din grupps förvaltare om den tar emot spelare nu</translation>
    </message>
    <message>
        <source>Lost the connection to the broker at %1. Check your network connection, and that the broker is still running</source>
        <translation>Förlorade anslutningen till mäklaren %1. Kontrollera din nätverksanslutning, och att mäklaren fortfarande körs</translation>
    </message>
    <message>
        <source>the connection was lost</source>
        <translation>anslutningen förlorades</translation>
    </message>
</context>
<context>
    <name>online::MatchLink</name>
    <message>
        <source>The match stopped: %1</source>
        <translation>Matchen stoppade: %1</translation>
    </message>
    <message>
        <source>%1&apos;s game went out of step at throw %2: the match stopped.</source>
        <translation>%1s spel kom ur takt vid kast %2: matchen stoppade.</translation>
    </message>
    <message>
        <source>This computer&apos;s game went out of step with %1&apos;s at throw %2 (%3): the match stopped.</source>
        <translation>Datorns spel kom ur takt med %1s vid kast %2 (%3): matchen stoppade.</translation>
    </message>
    <message>
        <source> Its records could not be saved.</source>
        <translation> Dess inspelningar kunde inte sparas.</translation>
    </message>
    <message>
        <source> Both games&apos; records are saved as replays in %1.</source>
        <translation> Båda spelens inspelningar är sparade som repriser i %1.</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spelare %1</translation>
    </message>
    <message>
        <source>This computer does not have %1&apos;s character, %2: the match cannot be played here.</source>
        <translation>Datorn har inte %1s figur, %2: matchen kan inte spelas här.</translation>
    </message>
    <message>
        <source>the state after it differs</source>
        <translation>läget efter det skiljer sig</translation>
    </message>
    <message>
        <source>it came while another throw was under way</source>
        <translation>det kom medan ett annat kast pågick</translation>
    </message>
</context>
<context>
    <name>online::NetworkGame</name>
    <message>
        <source>Player %1</source>
        <translation>Spelare %1</translation>
    </message>
</context>
<context>
    <name>replay</name>
    <message>
        <source>The file is too large to be a Brontix 2 replay (%1 MB; a replay is at most %2 MB).</source>
        <translation>Filen är för stor för att vara en repris av Brontix 2 (%1 MB; en repris är högst %2 MB).</translation>
    </message>
    <message>
        <source>The replay is damaged at line %1: %2.</source>
        <translation>Reprisen är skadad på rad %1: %2.</translation>
    </message>
    <message>
        <source>The replay file is cut off in line %1, before its first throw.</source>
        <translation>Reprisfilen slutar tvärt på rad %1, före första kastet.</translation>
    </message>
    <message>
        <source>The replay file is cut off in line %1; the match is kept up to throw %2.</source>
        <translation>Reprisfilen slutar tvärt på rad %1; matchen finns kvar till kast %2.</translation>
    </message>
    <message>
        <source>The replay file could not be read to its end.</source>
        <translation>Reprisfilen kunde inte läsas till slutet.</translation>
    </message>
    <message>
        <source>the line is longer than any replay line (%1 MB)</source>
        <translation>raden är längre än någon reprisrad (%1 MB)</translation>
    </message>
    <message>
        <source>The replay file is cut off inside its first line.</source>
        <translation>Reprisfilen slutar tvärt i första raden.</translation>
    </message>
    <message>
        <source>This file is not a Brontix 2 replay.</source>
        <translation>Filen är ingen repris av Brontix 2.</translation>
    </message>
    <message>
        <source>The replay file is empty.</source>
        <translation>Reprisfilen är tom.</translation>
    </message>
    <message>
        <source>There is no replay file at %1.</source>
        <translation>Det finns ingen reprisfil på %1.</translation>
    </message>
    <message>
        <source>%1 is not a replay file.</source>
        <translation>%1 är ingen reprisfil.</translation>
    </message>
    <message>
        <source>The replay file %1 could not be opened (%2).</source>
        <translation>Reprisfilen %1 kunde inte öppnas (%2).</translation>
    </message>
    <message>
        <source>The replay is damaged at its end: its result does not read.</source>
        <translation>Reprisen är skadad i slutet: resultatet går inte att läsa.</translation>
    </message>
    <message>
        <source>The replay is damaged at its end.</source>
        <translation>Reprisen är skadad i slutet.</translation>
    </message>
    <message>
        <source>This is not a replay file.</source>
        <translation>Det här är ingen reprisfil.</translation>
    </message>
    <message>
        <source>The file is too large to be a Brontix 2 replay.</source>
        <translation>Filen är för stor för att vara en repris av Brontix 2.</translation>
    </message>
    <message>
        <source>The file could not be opened (%1).</source>
        <translation>Filen kunde inte öppnas (%1).</translation>
    </message>
    <message>
        <source>The replay is damaged at line 1: %1.</source>
        <translation>Reprisen är skadad på rad 1: %1.</translation>
    </message>
    <message>
        <source>the %1 is missing</source>
        <translation>fältet ”%1” saknas</translation>
    </message>
    <message>
        <source>the %1 must be a whole number</source>
        <translation>fältet ”%1” måste vara ett heltal</translation>
    </message>
    <message>
        <source>the %1 must be %2 to %3, not %4</source>
        <translation>fältet ”%1” måste vara %2 till %3, inte %4</translation>
    </message>
    <message>
        <source>the %1 must be a number</source>
        <translation>fältet ”%1” måste vara ett tal</translation>
    </message>
    <message>
        <source>the %1 must be true or false</source>
        <translation>fältet ”%1” måste vara sant eller falskt</translation>
    </message>
    <message>
        <source>the %1 must be text</source>
        <translation>fältet ”%1” måste vara text</translation>
    </message>
    <message>
        <source>the %1 is longer than %2 characters</source>
        <translation>fältet ”%1” är längre än %2 tecken</translation>
    </message>
    <message>
        <source>the %1 must be %2 hex digits</source>
        <translation>fältet ”%1” måste vara %2 hexadecimala siffror</translation>
    </message>
    <message>
        <source>the %1 must be a list</source>
        <translation>fältet ”%1” måste vara en lista</translation>
    </message>
    <message>
        <source>the %1 must hold %2 entries, not %3</source>
        <translation>fältet ”%1” måste ha %2 poster, inte %3</translation>
    </message>
    <message>
        <source>the %1 must hold %2 to %3 entries, not %4</source>
        <translation>fältet ”%1” måste ha %2 till %3 poster, inte %4</translation>
    </message>
    <message>
        <source>a player&apos;s entry is not an object</source>
        <translation>en spelares post är inget objekt</translation>
    </message>
    <message>
        <source>player&apos;s name</source>
        <translation>spelarens namn</translation>
    </message>
    <message>
        <source>player&apos;s character</source>
        <translation>spelarens figur</translation>
    </message>
    <message>
        <source>player&apos;s computer level</source>
        <translation>spelarens datornivå</translation>
    </message>
    <message>
        <source>a player has no name</source>
        <translation>en spelare saknar namn</translation>
    </message>
    <message>
        <source>the character &quot;%1&quot; cannot be a character&apos;s name</source>
        <translation>”%1” kan inte vara namnet på en figur</translation>
    </message>
    <message>
        <source>the line is not a JSON object</source>
        <translation>raden är inget JSON-objekt</translation>
    </message>
    <message>
        <source>it comes after the match&apos;s result</source>
        <translation>den kommer efter matchens resultat</translation>
    </message>
    <message>
        <source>a second header</source>
        <translation>ett andra huvud</translation>
    </message>
    <message>
        <source>the line is of a kind no replay holds</source>
        <translation>raden är av ett slag som ingen repris innehåller</translation>
    </message>
    <message>
        <source>format</source>
        <translation>format</translation>
    </message>
    <message>
        <source>This replay was made by a newer version of Brontix 2; this version (%1) cannot read it.</source>
        <translation>Reprisen gjordes av en nyare version av Brontix 2; den här versionen (%1) kan inte läsa den.</translation>
    </message>
    <message>
        <source>This replay was made by a newer version of Brontix 2 (%1); this version (%2) cannot read it.</source>
        <translation>Reprisen gjordes av en nyare version av Brontix 2 (%1); den här versionen (%2) kan inte läsa den.</translation>
    </message>
    <message>
        <source>simulation version</source>
        <translation>simuleringens version</translation>
    </message>
    <message>
        <source>This replay needs version %1 of the Brontix 2 simulation, and this version of the game plays version %2, so it cannot show that match.</source>
        <translation>Reprisen kräver version %1 av simuleringen i Brontix 2, och den här versionen av spelet spelar version %2, så den kan inte visa matchen.</translation>
    </message>
    <message>
        <source>game version</source>
        <translation>spelets version</translation>
    </message>
    <message>
        <source>seed</source>
        <translation>frö</translation>
    </message>
    <message>
        <source>starting wind</source>
        <translation>vind i början</translation>
    </message>
    <message>
        <source>the match settings are missing</source>
        <translation>matchens inställningar saknas</translation>
    </message>
    <message>
        <source>list of players</source>
        <translation>lista över spelare</translation>
    </message>
    <message>
        <source>the steps before the first throw come after a throw</source>
        <translation>stegen före första kastet kommer efter ett kast</translation>
    </message>
    <message>
        <source>a second line of steps before the first throw</source>
        <translation>en andra rad med steg före första kastet</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>steg</translation>
    </message>
    <message>
        <source>the steps before the first throw: %1</source>
        <translation>stegen före första kastet: %1</translation>
    </message>
    <message>
        <source>a throw after one that never ended</source>
        <translation>ett kast efter ett som aldrig tog slut</translation>
    </message>
    <message>
        <source>the match holds more throws than a replay keeps (at most %1)</source>
        <translation>matchen har fler kast än en repris rymmer (högst %1)</translation>
    </message>
    <message>
        <source>throw&apos;s number</source>
        <translation>kastets nummer</translation>
    </message>
    <message>
        <source>throw %1 comes where throw %2 should</source>
        <translation>kast %1 kommer där kast %2 borde</translation>
    </message>
    <message>
        <source>thrower</source>
        <translation>kastare</translation>
    </message>
    <message>
        <source>projectile type</source>
        <translation>projektiltyp</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>vinkel</translation>
    </message>
    <message>
        <source>velocity</source>
        <translation>hastighet</translation>
    </message>
    <message>
        <source>the angle &quot;%1&quot; is not 1 to 3 digits</source>
        <translation>vinkeln ”%1” har inte 1 till 3 siffror</translation>
    </message>
    <message>
        <source>the velocity &quot;%1&quot; is not 1 to 3 digits</source>
        <translation>hastigheten ”%1” har inte 1 till 3 siffror</translation>
    </message>
    <message>
        <source>throw&apos;s end</source>
        <translation>kastets slut</translation>
    </message>
    <message>
        <source>state fingerprint</source>
        <translation>tillståndets fingeravtryck</translation>
    </message>
    <message>
        <source>throw %1: %2</source>
        <translation>kast %1: %2</translation>
    </message>
    <message>
        <source>more steps where no throw has ended</source>
        <translation>fler steg där inget kast har tagit slut</translation>
    </message>
    <message>
        <source>a second line of more steps after throw %1</source>
        <translation>en andra rad med fler steg efter kast %1</translation>
    </message>
    <message>
        <source>throw that ended the round</source>
        <translation>kast som avslutade ronden</translation>
    </message>
    <message>
        <source>a round that ended with throw %1 comes after throw %2</source>
        <translation>en rond som slutade med kast %1 kommer efter kast %2</translation>
    </message>
    <message>
        <source>a second round that ended with throw %1</source>
        <translation>en andra rond som slutade med kast %1</translation>
    </message>
    <message>
        <source>match&apos;s end</source>
        <translation>matchens slut</translation>
    </message>
    <message>
        <source>rounds won</source>
        <translation>vunna ronder</translation>
    </message>
    <message>
        <source>points</source>
        <translation>poäng</translation>
    </message>
    <message>
        <source>frags</source>
        <translation>frags</translation>
    </message>
    <message>
        <source>the match is complete although no side won %1 rounds</source>
        <translation>matchen anges som avslutad fast ingen sida vann %1 ronder</translation>
    </message>
    <message>
        <source>the result counts %1 rounds where the replay ends %2</source>
        <translation>resultatet räknar %1 ronder där reprisen avslutar %2</translation>
    </message>
    <message>
        <source>the match is complete although its last throw never ended</source>
        <translation>matchen anges som avslutad fast dess sista kast aldrig tog slut</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a step Brontix 2 records</source>
        <translation>”%1” är inget steg som Brontix 2 spelar in</translation>
    </message>
    <message>
        <source>it holds more steps than a throw can take (at most %1)</source>
        <translation>det har fler steg än ett kast kan ta (högst %1)</translation>
    </message>
    <message>
        <source>the match holds more steps than a replay keeps (at most %1)</source>
        <translation>matchen har fler steg än en repris rymmer (högst %1)</translation>
    </message>
    <message>
        <source>game type</source>
        <translation>speltyp</translation>
    </message>
    <message>
        <source>time of day</source>
        <translation>tid på dygnet</translation>
    </message>
    <message>
        <source>frag limit</source>
        <translation>fraggräns</translation>
    </message>
    <message>
        <source>wind</source>
        <translation>vind</translation>
    </message>
    <message>
        <source>building height</source>
        <translation>byggnadshöjd</translation>
    </message>
    <message>
        <source>wind gusts setting</source>
        <translation>inställning för vindbyar</translation>
    </message>
    <message>
        <source>music setting</source>
        <translation>inställning för musik</translation>
    </message>
    <message>
        <source>gravity</source>
        <translation>gravitation</translation>
    </message>
</context>
<context>
    <name>screens::ChatBox</name>
    <message>
        <source>Say something to the others</source>
        <translation>Säg något till de andra</translation>
    </message>
</context>
</TS>
