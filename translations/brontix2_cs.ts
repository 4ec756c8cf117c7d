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
    <message>
        <source>Rookie</source>
        <translation>Nováček</translation>
    </message>
    <message>
        <source>Gunner</source>
        <translation>Střelec</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Zkušený</translation>
    </message>
    <message>
        <source>Veteran</source>
        <translation>Veterán</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Eso</translation>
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
    <message>
        <source>Replay Ended</source>
        <translation>Konec záznamu</translation>
    </message>
    <message>
        <source>Watch Again</source>
        <translation>Znovu</translation>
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
    <name>frmReplays</name>
    <message>
        <source>Replays</source>
        <translation>Záznamy</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Hráči</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Hra</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Výsledek</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Délka</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Ukázat složku</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>%1, frag limit %2</source>
        <translation>%1, limit %2</translation>
    </message>
    <message>
        <source>2 vs 2</source>
        <translation>2 na 2</translation>
    </message>
    <message>
        <source>1 vs 1</source>
        <translation>1 na 1</translation>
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
        <translation>%1 proti %2</translation>
    </message>
    <message>
        <source> &amp; </source>
        <translation> &amp; </translation>
    </message>
    <message>
        <source>Cannot be played</source>
        <translation>Nelze přehrát</translation>
    </message>
    <message>
        <source>Not finished</source>
        <translation>Nedokončeno</translation>
    </message>
    <message>
        <source>Left at %1 - %2</source>
        <translation>Opuštěno při %1 - %2</translation>
    </message>
    <message>
        <source>%1 won %2 - %3</source>
        <translation>Vítěz: %1, %2 - %3</translation>
    </message>
    <message>
        <source>1 throw</source>
        <translation>1 hod</translation>
    </message>
    <message>
        <source>%1 throws</source>
        <translation>Hody: %1</translation>
    </message>
    <message>
        <source>%1, %2 min</source>
        <translation>%1, %2 min</translation>
    </message>
    <message>
        <source>Enter plays, F2 renames, Delete deletes, Escape closes.</source>
        <translation>Enter přehraje, F2 přejmenuje, Delete smaže, Esc zavře.</translation>
    </message>
    <message>
        <source>No replays yet. Every match played is recorded here.</source>
        <translation>Zatím žádné záznamy. Každý odehraný zápas se tu nahrává.</translation>
    </message>
    <message>
        <source>Cannot be played: %1</source>
        <translation>Nelze přehrát: %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Soubor: %1</translation>
    </message>
    <message>
        <source>Type the new name and press Enter; Escape keeps the old one.</source>
        <translation>Napište nový název a stiskněte Enter; Esc ponechá starý.</translation>
    </message>
    <message>
        <source>No replay is chosen.</source>
        <translation>Není vybrán žádný záznam.</translation>
    </message>
    <message>
        <source>A replay needs a name.</source>
        <translation>Záznam potřebuje název.</translation>
    </message>
    <message>
        <source>A name cannot begin with a dot: the file would be hidden.</source>
        <translation>Název nemůže začínat tečkou: soubor by byl skrytý.</translation>
    </message>
    <message>
        <source>A name cannot hold a slash, a backslash or a control character.</source>
        <translation>Název nesmí obsahovat lomítko, zpětné lomítko ani řídicí znak.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>Název je příliš dlouhý.</translation>
    </message>
    <message>
        <source>There is already a file named %1.</source>
        <translation>Soubor s názvem %1 už existuje.</translation>
    </message>
    <message>
        <source>The replay could not be renamed (%1).</source>
        <translation>Záznam nešlo přejmenovat (%1).</translation>
    </message>
    <message>
        <source>Delete the replay %1? It cannot be brought back.</source>
        <translation>Smazat záznam %1? Nepůjde vrátit zpět.</translation>
    </message>
    <message>
        <source>Delete Replay</source>
        <translation>Smazat záznam</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Ponechat</translation>
    </message>
    <message>
        <source>%1 could not be deleted (%2).</source>
        <translation>%1 nešlo smazat (%2).</translation>
    </message>
    <message>
        <source>No file manager could be opened on %1.</source>
        <translation>Na %1 nešel otevřít žádný správce souborů.</translation>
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
    <message>
        <source>Replays</source>
        <translation>Záznamy</translation>
    </message>
</context>
<context>
    <name>frmSynchronization</name>
    <message>
        <source>Synchronizing Tests</source>
        <translation>Test synchronizace</translation>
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
