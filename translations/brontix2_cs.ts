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
    <name>frmDropout</name>
    <message>
        <source>Kept for %1 s</source>
        <translation>Drženo ještě %1 s</translation>
    </message>
    <message>
        <source>Dropped Out</source>
        <translation>Odpojen</translation>
    </message>
    <message>
        <source>%1&apos;s computer has dropped out.</source>
        <translation>Počítač hráče %1 se odpojil.</translation>
    </message>
    <message>
        <source>Let the Computer Play</source>
        <translation>Ať hraje počítač</translation>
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
        <translation>Klíč skup.</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>Nabízet</translation>
    </message>
    <message>
        <source>List this game for everyone in the group, so that they can join it without the code</source>
        <translation>Nabídnout tuto hru všem ve skupině, aby se mohli připojit bez kódu</translation>
    </message>
    <message>
        <source>Connecting to the broker at %1</source>
        <translation>Připojování k brokeru %1</translation>
    </message>
    <message>
        <source>Read this code out to the players who join:</source>
        <translation>Přečtěte tento kód těm, kdo se připojí:</translation>
    </message>
    <message>
        <source>Host a network game</source>
        <translation>Hostovat síťovou hru</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Síť</translation>
    </message>
    <message>
        <source>Broker</source>
        <translation>Broker</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hostovat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Začít</translation>
    </message>
    <message>
        <source>Enter the broker&apos;s host name</source>
        <translation>Zadejte název hostitele brokeru</translation>
    </message>
    <message>
        <source>Everyone is here: Start begins the match</source>
        <translation>Všichni jsou tu: Začít spustí zápas</translation>
    </message>
    <message>
        <source>Waiting for the players to join</source>
        <translation>Čeká se na hráče</translation>
    </message>
</context>
<context>
    <name>frmJoin</name>
    <message>
        <source>Group key</source>
        <translation>Klíč skupiny</translation>
    </message>
    <message>
        <source>Cannot hear the games on the local network. Type the host&apos;s address and the code instead</source>
        <translation>Hry v místní síti nejsou slyšet. Zadejte místo toho adresu hostitele a kód</translation>
    </message>
    <message>
        <source>Cannot list the group&apos;s games: %1</source>
        <translation>Hry skupiny nelze vypsat: %1</translation>
    </message>
    <message>
        <source>Games on the local network and the broker</source>
        <translation>Hry v místní síti a u brokeru</translation>
    </message>
    <message>
        <source>Type the host&apos;s address, and its port after a colon if it has one, such as 192.168.1.20:47018</source>
        <translation>Zadejte adresu hostitele a za dvojtečkou jeho port, pokud nějaký má, například 192.168.1.20:47018</translation>
    </message>
    <message>
        <source>  (started)</source>
        <translation>  (běží)</translation>
    </message>
    <message>
        <source>Join a network game</source>
        <translation>Připojit se k síťové hře</translation>
    </message>
    <message>
        <source>Games on the local network</source>
        <translation>Hry v místní síti</translation>
    </message>
    <message>
        <source>Invite code</source>
        <translation>Kód</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Vaše jméno</translation>
    </message>
    <message>
        <source>No characters found</source>
        <translation>Postavy nenalezeny</translation>
    </message>
    <message>
        <source>That is not an invite code. A code has eight letters and digits, such as K7M2-QX9P.</source>
        <translation>To není kód pozvánky. Kód má osm písmen a číslic, například K7M2-QX9P.</translation>
    </message>
    <message>
        <source>Enter a player name</source>
        <translation>Zadejte jméno hráče</translation>
    </message>
    <message>
        <source>Enter the host&apos;s address, or choose a game from the list</source>
        <translation>Zadejte adresu hostitele nebo vyberte hru ze seznamu</translation>
    </message>
    <message>
        <source>Enter the broker&apos;s host name</source>
        <translation>Zadejte název hostitele brokeru</translation>
    </message>
    <message>
        <source>Joining the game</source>
        <translation>Připojování ke hře</translation>
    </message>
    <message>
        <source>Waiting for the host to start</source>
        <translation>Čeká se, až hostitel začne</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Síť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Připojit</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Sledovat</translation>
    </message>
    <message>
        <source>Watch the game without a seat</source>
        <translation>Sledovat hru bez místa</translation>
    </message>
    <message>
        <source>Asking the host to let us watch</source>
        <translation>Žádáme hostitele, ať nás nechá sledovat</translation>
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
    <message numerus="yes">
        <source>%n throws</source>
        <translation>
            <numerusform>%n hod</numerusform>
            <numerusform>%n hody</numerusform>
            <numerusform>%n hodů</numerusform>
        </translation>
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
    <message>
        <source>Test completed in %1 ms, adjusted timers to %2</source>
        <translation>Test hotov za %1 ms, časovače na %2</translation>
    </message>
</context>
<context>
    <name>lobby</name>
    <message>
        <source>That is not a group key. A group key has sixteen letters and digits, such as K7M2-QX9P-AB3D-EF4G: your group&apos;s keeper gives it</source>
        <translation>To není klíč skupiny. Klíč skupiny má šestnáct písmen a číslic, například K7M2-QX9P-AB3D-EF4G: dává ho správce vaší skupiny</translation>
    </message>
    <message>
        <source>That is not a broker&apos;s address. Type its host name or IP address, and its port after a colon when it is not 8883, such as broker.example.org:8883.</source>
        <translation>To není adresa brokeru. Zadejte jeho název hostitele nebo IP adresu a za dvojtečkou port, pokud není 8883, například broker.example.org:8883.</translation>
    </message>
    <message>
        <source>Enter the group key your group&apos;s keeper gave, such as K7M2-QX9P-AB3D-EF4G.</source>
        <translation>Zadejte klíč skupiny, který dal správce vaší skupiny, například K7M2-QX9P-AB3D-EF4G.</translation>
    </message>
    <message>
        <source>That is no invite code: eight letters and digits, such as K7M2-QX9P</source>
        <translation>To není kód pozvánky: osm písmen a číslic, například K7M2-QX9P</translation>
    </message>
    <message>
        <source>Internet (broker)</source>
        <translation>Internet (broker)</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Místní síť</translation>
    </message>
    <message>
        <source>open</source>
        <comment>a seat&apos;s state</comment>
        <translation>volné</translation>
    </message>
    <message>
        <source>here</source>
        <comment>a seat&apos;s state</comment>
        <translation>zde</translation>
    </message>
    <message>
        <source>joined</source>
        <comment>a seat&apos;s state</comment>
        <translation>připojen</translation>
    </message>
    <message>
        <source>dropped</source>
        <comment>a seat&apos;s state</comment>
        <translation>odpojen</translation>
    </message>
    <message>
        <source>Network play is not available on this computer: %1</source>
        <translation>Síťová hra není na tomto počítači k dispozici: %1</translation>
    </message>
</context>
<context>
    <name>model::Battle</name>
    <message>
        <source>throw %1</source>
        <translation>hod %1</translation>
    </message>
    <message>
        <source>a step that could not have happened there</source>
        <translation>krok, který tam nemohl nastat</translation>
    </message>
    <message>
        <source>it ends in another state than it did when it was recorded</source>
        <translation>končí v jiném stavu než při nahrávání</translation>
    </message>
    <message>
        <source>steps were left after its flight ended</source>
        <translation>po konci letu zbyly kroky</translation>
    </message>
    <message>
        <source>a step waits for a pause that never came</source>
        <translation>krok čeká na pauzu, která nepřišla</translation>
    </message>
    <message>
        <source>its steps ran out before its flight ended</source>
        <translation>jeho kroky došly před koncem letu</translation>
    </message>
    <message>
        <source>the throw could not be made at that turn</source>
        <translation>hod nešlo v tom tahu provést</translation>
    </message>
    <message>
        <source>the start of the match</source>
        <translation>začátek zápasu</translation>
    </message>
    <message>
        <source>The recorded match departs from this game at %1: %2.</source>
        <translation>Záznam se od této hry odchyluje (%1): %2.</translation>
    </message>
</context>
<context>
    <name>net::LanClient</name>
    <message>
        <source>nobody hosts a game there. Check the address and port, and that the host&apos;s game is open</source>
        <translation>nikdo tam nehostuje hru. Zkontrolujte adresu a port a zda je hra hostitele otevřená</translation>
    </message>
    <message>
        <source>no computer has that name. Check the address</source>
        <translation>žádný počítač nemá tento název. Zkontrolujte adresu</translation>
    </message>
    <message>
        <source>the host closed the connection</source>
        <translation>hostitel ukončil spojení</translation>
    </message>
    <message>
        <source>the network did not carry it. Check this computer&apos;s network connection</source>
        <translation>síť ho nepřenesla. Zkontrolujte síťové připojení tohoto počítače</translation>
    </message>
    <message>
        <source>the connection failed. Check the network and try again</source>
        <translation>spojení selhalo. Zkontrolujte síť a zkuste to znovu</translation>
    </message>
    <message>
        <source>no answer within %1 s. Check the address, and that both computers are on one network</source>
        <translation>žádná odpověď do %1 s. Zkontrolujte adresu a zda jsou oba počítače v jedné síti</translation>
    </message>
    <message>
        <source>Lost the connection to the host at %1: %2</source>
        <translation>Spojení s hostitelem %1 se ztratilo: %2</translation>
    </message>
    <message>
        <source>Could not reach the host at %1: %2</source>
        <translation>Hostitele %1 nelze zastihnout: %2</translation>
    </message>
</context>
<context>
    <name>net::LanHost</name>
    <message>
        <source>Cannot host a game on port %1: another program uses it. Close that program and host again</source>
        <translation>Hru nelze hostovat na portu %1: používá ho jiný program. Zavřete ten program a hostujte znovu</translation>
    </message>
    <message>
        <source>Cannot host a game on port %1: this computer does not allow it. Check its network settings</source>
        <translation>Hru nelze hostovat na portu %1: tento počítač to nedovolí. Zkontrolujte jeho nastavení sítě</translation>
    </message>
    <message>
        <source>it made way for a newer connection</source>
        <translation>uvolnilo místo novějšímu spojení</translation>
    </message>
    <message>
        <source>it closed the connection</source>
        <translation>ukončil spojení</translation>
    </message>
    <message>
        <source>its connection broke</source>
        <translation>jeho spojení se přerušilo</translation>
    </message>
    <message>
        <source>it stopped reading</source>
        <translation>přestal číst</translation>
    </message>
</context>
<context>
    <name>net::MatchSession</name>
    <message>
        <source>That code is not this game&apos;s. Ask the host for the code</source>
        <translation>Tento kód nepatří k této hře. Požádejte hostitele o kód</translation>
    </message>
    <message>
        <source>The host did not answer within %1 s. Check the address and that the host&apos;s game is open</source>
        <translation>Hostitel neodpověděl do %1 s. Zkontrolujte adresu a zda je hra hostitele otevřená</translation>
    </message>
    <message>
        <source>This match speaks network version %1 and the joiner version %2. Both computers need the same release of Brontix 2</source>
        <translation>Tento zápas mluví síťovou verzí %1 a připojující se verzí %2. Oba počítače potřebují stejné vydání Brontix 2</translation>
    </message>
    <message>
        <source>Seat %1 is not waiting for that player. Rejoin under the name you played with</source>
        <translation>Místo %1 na tohoto hráče nečeká. Připojte se znovu pod jménem, se kterým jste hráli</translation>
    </message>
    <message>
        <source>The match has started. Join the host&apos;s next match</source>
        <translation>Zápas už začal. Připojte se k dalšímu zápasu hostitele</translation>
    </message>
    <message>
        <source>The match is full. Join the host&apos;s next match</source>
        <translation>Zápas je plný. Připojte se k dalšímu zápasu hostitele</translation>
    </message>
    <message>
        <source>The host turned us away: %1</source>
        <translation>Hostitel nás odmítl: %1</translation>
    </message>
    <message>
        <source>The game of seat %1 departed from the match at throw %2</source>
        <translation>Hra místa %1 se odchýlila od zápasu u hodu %2</translation>
    </message>
    <message>
        <source>The host gave us another seat than ours</source>
        <translation>Hostitel nám dal jiné místo než naše</translation>
    </message>
    <message>
        <source>The host&apos;s welcome lists no host</source>
        <translation>Uvítání hostitele neuvádí žádného hostitele</translation>
    </message>
    <message>
        <source>The host gave our seat to another connection</source>
        <translation>Hostitel dal naše místo jinému spojení</translation>
    </message>
    <message>
        <source>The host left the match: the broker lost its connection</source>
        <translation>Hostitel opustil zápas: broker ztratil jeho spojení</translation>
    </message>
    <message>
        <source>the broker lost its connection</source>
        <translation>broker ztratil jeho spojení</translation>
    </message>
    <message>
        <source>The host lost our connection</source>
        <translation>Hostitel ztratil naše spojení</translation>
    </message>
    <message>
        <source>Our game departed from the match at throw %1</source>
        <translation>Naše hra se odchýlila od zápasu u hodu %1</translation>
    </message>
    <message>
        <source>The host left the match</source>
        <translation>Hostitel opustil zápas</translation>
    </message>
    <message>
        <source>We left the match</source>
        <translation>Opustili jsme zápas</translation>
    </message>
    <message>
        <source>The host stopped answering</source>
        <translation>Hostitel přestal odpovídat</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Místo %1</translation>
    </message>
    <message>
        <source>The host&apos;s computer plays the first player</source>
        <translation>Počítač hostitele hraje za prvního hráče</translation>
    </message>
    <message>
        <source>The rejoiner holds more throws than the match has made</source>
        <translation>Vracející se má víc hodů, než zápas udělal</translation>
    </message>
    <message>
        <source>%1 was lost: %2</source>
        <translation>hráč %1 se ztratil: %2</translation>
    </message>
    <message>
        <source>%1 left the match</source>
        <translation>%1 opustil zápas</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 odešel</translation>
    </message>
    <message>
        <source>no word from it for %1 s</source>
        <translation>žádná zpráva už %1 s</translation>
    </message>
    <message>
        <source>its connection closed (%1)</source>
        <translation>spojení se uzavřelo (%1)</translation>
    </message>
    <message>
        <source>This match speaks network version %1 and the spectator version %2. Both computers need the same release of Brontix 2</source>
        <translation>Tento zápas mluví síťovou verzí %1 a divák verzí %2. Oba počítače potřebují stejné vydání Brontix 2</translation>
    </message>
    <message>
        <source>The match has as many spectators as it takes (%1)</source>
        <translation>Zápas už má tolik diváků, kolik přijme (%1)</translation>
    </message>
    <message>
        <source>Too many spectators are arriving at once. Try again in a moment</source>
        <translation>Přichází příliš mnoho diváků najednou. Zkuste to za chvíli znovu</translation>
    </message>
</context>
<context>
    <name>net::MqttCarrier</name>
    <message>
        <source>The broker does not let this game be followed. Ask the group&apos;s keeper to set it up with the game&apos;s own configuration</source>
        <translation>Broker nedovolí tuto hru sledovat. Požádejte správce skupiny, ať ho nastaví podle konfigurace hry</translation>
    </message>
    <message>
        <source>The game could not set up its connection to the broker</source>
        <translation>Hra nemohla připravit spojení s brokerem</translation>
    </message>
    <message>
        <source>Cannot read the broker&apos;s certificate file %1. Check the file that BRONTIX2_BROKER_CA names</source>
        <translation>Soubor certifikátu brokeru %1 nelze přečíst. Zkontrolujte soubor, který uvádí BRONTIX2_BROKER_CA</translation>
    </message>
    <message>
        <source>The broker at %1 is not one this game trusts: its certificate could not be checked. Check the address, and name the broker&apos;s CA certificate in BRONTIX2_BROKER_CA if your group&apos;s keeper made one</source>
        <translation>Tato hra brokeru %1 nedůvěřuje: jeho certifikát nešlo ověřit. Zkontrolujte adresu a uveďte CA certifikát brokeru v BRONTIX2_BROKER_CA, pokud ho správce vaší skupiny vytvořil</translation>
    </message>
    <message>
        <source>Cannot reach the broker at %1. Check the address and port, your network connection, and that the broker is running</source>
        <translation>Broker %1 nelze zastihnout. Zkontrolujte adresu a port, své síťové připojení a zda broker běží</translation>
    </message>
    <message>
        <source>Cannot find the broker %1. Check its address</source>
        <translation>Broker %1 nelze najít. Zkontrolujte jeho adresu</translation>
    </message>
    <message>
        <source>The broker at %1 turned the group key away. Check the key your group&apos;s keeper gave</source>
        <translation>Broker %1 odmítl klíč skupiny. Zkontrolujte klíč, který dal správce vaší skupiny</translation>
    </message>
    <message>
        <source>The broker at %1 turned the game away. Ask your group&apos;s keeper whether it takes players now</source>
        <translation>Broker %1 hru odmítl. Zeptejte se správce vaší skupiny, zda teď přijímá hráče</translation>
    </message>
    <message>
        <source>Lost the connection to the broker at %1. Check your network connection, and that the broker is still running</source>
        <translation>Spojení s brokerem %1 se ztratilo. Zkontrolujte své síťové připojení a zda broker stále běží</translation>
    </message>
    <message>
        <source>the connection was lost</source>
        <translation>spojení se ztratilo</translation>
    </message>
</context>
<context>
    <name>online::MatchLink</name>
    <message>
        <source>The match stopped: %1</source>
        <translation>Zápas se zastavil: %1</translation>
    </message>
    <message>
        <source>%1&apos;s game went out of step at throw %2: the match stopped.</source>
        <translation>Hra hráče %1 se rozešla u hodu %2: zápas se zastavil.</translation>
    </message>
    <message>
        <source>This computer&apos;s game went out of step with %1&apos;s at throw %2 (%3): the match stopped.</source>
        <translation>Hra tohoto počítače se rozešla s hrou hráče %1 u hodu %2 (%3): zápas se zastavil.</translation>
    </message>
    <message>
        <source> Its records could not be saved.</source>
        <translation> Jeho záznamy nešlo uložit.</translation>
    </message>
    <message>
        <source> Both games&apos; records are saved as replays in %1.</source>
        <translation> Záznamy obou her jsou uloženy v %1.</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Hráč %1</translation>
    </message>
    <message>
        <source>This computer does not have %1&apos;s character, %2: the match cannot be played here.</source>
        <translation>Tento počítač nemá postavu hráče %1, %2: zápas zde nelze hrát.</translation>
    </message>
    <message>
        <source>the state after it differs</source>
        <translation>stav po něm se liší</translation>
    </message>
    <message>
        <source>it came while another throw was under way</source>
        <translation>přišel během jiného hodu</translation>
    </message>
</context>
<context>
    <name>online::NetworkGame</name>
    <message>
        <source>Player %1</source>
        <translation>Hráč %1</translation>
    </message>
</context>
<context>
    <name>replay</name>
    <message>
        <source>The file is too large to be a Brontix 2 replay (%1 MB; a replay is at most %2 MB).</source>
        <translation>Soubor je příliš velký na záznam Brontix 2 (%1 MB; záznam má nejvýše %2 MB).</translation>
    </message>
    <message>
        <source>The replay is damaged at line %1: %2.</source>
        <translation>Záznam je poškozen na řádku %1: %2.</translation>
    </message>
    <message>
        <source>The replay file is cut off in line %1, before its first throw.</source>
        <translation>Soubor záznamu končí na řádku %1, před prvním hodem.</translation>
    </message>
    <message>
        <source>The replay file is cut off in line %1; the match is kept up to throw %2.</source>
        <translation>Soubor záznamu končí na řádku %1; zápas je zachován do hodu %2.</translation>
    </message>
    <message>
        <source>The replay file could not be read to its end.</source>
        <translation>Soubor záznamu nešlo přečíst do konce.</translation>
    </message>
    <message>
        <source>the line is longer than any replay line (%1 MB)</source>
        <translation>řádek je delší než jakýkoli řádek záznamu (%1 MB)</translation>
    </message>
    <message>
        <source>The replay file is cut off inside its first line.</source>
        <translation>Soubor záznamu končí uvnitř prvního řádku.</translation>
    </message>
    <message>
        <source>This file is not a Brontix 2 replay.</source>
        <translation>Tento soubor není záznam Brontix 2.</translation>
    </message>
    <message>
        <source>The replay file is empty.</source>
        <translation>Soubor záznamu je prázdný.</translation>
    </message>
    <message>
        <source>There is no replay file at %1.</source>
        <translation>V %1 není žádný soubor záznamu.</translation>
    </message>
    <message>
        <source>%1 is not a replay file.</source>
        <translation>%1 není soubor záznamu.</translation>
    </message>
    <message>
        <source>The replay file %1 could not be opened (%2).</source>
        <translation>Soubor záznamu %1 nešlo otevřít (%2).</translation>
    </message>
    <message>
        <source>The replay is damaged at its end: its result does not read.</source>
        <translation>Záznam je poškozen na konci: jeho výsledek nejde přečíst.</translation>
    </message>
    <message>
        <source>The replay is damaged at its end.</source>
        <translation>Záznam je poškozen na konci.</translation>
    </message>
    <message>
        <source>This is not a replay file.</source>
        <translation>Toto není soubor záznamu.</translation>
    </message>
    <message>
        <source>The file is too large to be a Brontix 2 replay.</source>
        <translation>Soubor je příliš velký na záznam Brontix 2.</translation>
    </message>
    <message>
        <source>The file could not be opened (%1).</source>
        <translation>Soubor nešlo otevřít (%1).</translation>
    </message>
    <message>
        <source>The replay is damaged at line 1: %1.</source>
        <translation>Záznam je poškozen na řádku 1: %1.</translation>
    </message>
    <message>
        <source>the %1 is missing</source>
        <translation>chybí pole „%1“</translation>
    </message>
    <message>
        <source>the %1 must be a whole number</source>
        <translation>pole „%1“ musí být celé číslo</translation>
    </message>
    <message>
        <source>the %1 must be %2 to %3, not %4</source>
        <translation>pole „%1“ musí být od %2 do %3, ne %4</translation>
    </message>
    <message>
        <source>the %1 must be a number</source>
        <translation>pole „%1“ musí být číslo</translation>
    </message>
    <message>
        <source>the %1 must be true or false</source>
        <translation>pole „%1“ musí být pravda, nebo nepravda</translation>
    </message>
    <message>
        <source>the %1 must be text</source>
        <translation>pole „%1“ musí být text</translation>
    </message>
    <message>
        <source>the %1 is longer than %2 characters</source>
        <translation>pole „%1“ je delší, než dovoluje mez %2 znaků</translation>
    </message>
    <message>
        <source>the %1 must be %2 hex digits</source>
        <translation>pole „%1“ musí mít podobu %2 šestnáctkových číslic</translation>
    </message>
    <message>
        <source>the %1 must be a list</source>
        <translation>pole „%1“ musí být seznam</translation>
    </message>
    <message>
        <source>the %1 must hold %2 entries, not %3</source>
        <translation>pole „%1“ musí mít počet položek %2, ne %3</translation>
    </message>
    <message>
        <source>the %1 must hold %2 to %3 entries, not %4</source>
        <translation>pole „%1“ musí mít počet položek od %2 do %3, ne %4</translation>
    </message>
    <message>
        <source>a player&apos;s entry is not an object</source>
        <translation>záznam hráče není objekt</translation>
    </message>
    <message>
        <source>player&apos;s name</source>
        <translation>jméno hráče</translation>
    </message>
    <message>
        <source>player&apos;s character</source>
        <translation>postava hráče</translation>
    </message>
    <message>
        <source>player&apos;s computer level</source>
        <translation>úroveň počítače hráče</translation>
    </message>
    <message>
        <source>a player has no name</source>
        <translation>hráč nemá jméno</translation>
    </message>
    <message>
        <source>the character &quot;%1&quot; cannot be a character&apos;s name</source>
        <translation>„%1“ nemůže být jméno postavy</translation>
    </message>
    <message>
        <source>the line is not a JSON object</source>
        <translation>řádek není objekt JSON</translation>
    </message>
    <message>
        <source>it comes after the match&apos;s result</source>
        <translation>stojí až za výsledkem zápasu</translation>
    </message>
    <message>
        <source>a second header</source>
        <translation>druhá hlavička</translation>
    </message>
    <message>
        <source>the line is of a kind no replay holds</source>
        <translation>řádek je druhu, který žádný záznam neobsahuje</translation>
    </message>
    <message>
        <source>format</source>
        <translation>formát</translation>
    </message>
    <message>
        <source>This replay was made by a newer version of Brontix 2; this version (%1) cannot read it.</source>
        <translation>Tento záznam vytvořila novější verze Brontix 2; tato verze (%1) ho nedokáže přečíst.</translation>
    </message>
    <message>
        <source>This replay was made by a newer version of Brontix 2 (%1); this version (%2) cannot read it.</source>
        <translation>Tento záznam vytvořila novější verze Brontix 2 (%1); tato verze (%2) ho nedokáže přečíst.</translation>
    </message>
    <message>
        <source>simulation version</source>
        <translation>verze simulace</translation>
    </message>
    <message>
        <source>This replay needs version %1 of the Brontix 2 simulation, and this version of the game plays version %2, so it cannot show that match.</source>
        <translation>Tento záznam potřebuje verzi %1 simulace Brontix 2 a tato verze hry hraje verzi %2, takže ten zápas nemůže ukázat.</translation>
    </message>
    <message>
        <source>game version</source>
        <translation>verze hry</translation>
    </message>
    <message>
        <source>seed</source>
        <translation>semínko</translation>
    </message>
    <message>
        <source>starting wind</source>
        <translation>vítr na začátku</translation>
    </message>
    <message>
        <source>the match settings are missing</source>
        <translation>chybí nastavení zápasu</translation>
    </message>
    <message>
        <source>list of players</source>
        <translation>seznam hráčů</translation>
    </message>
    <message>
        <source>the steps before the first throw come after a throw</source>
        <translation>kroky před prvním hodem stojí až za hodem</translation>
    </message>
    <message>
        <source>a second line of steps before the first throw</source>
        <translation>druhý řádek kroků před prvním hodem</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>kroky</translation>
    </message>
    <message>
        <source>the steps before the first throw: %1</source>
        <translation>kroky před prvním hodem: %1</translation>
    </message>
    <message>
        <source>a throw after one that never ended</source>
        <translation>hod po hodu, který nikdy neskončil</translation>
    </message>
    <message>
        <source>the match holds more throws than a replay keeps (at most %1)</source>
        <translation>zápas má víc hodů, než záznam pojme (nejvýš %1)</translation>
    </message>
    <message>
        <source>throw&apos;s number</source>
        <translation>číslo hodu</translation>
    </message>
    <message>
        <source>throw %1 comes where throw %2 should</source>
        <translation>hod %1 stojí tam, kde má být hod %2</translation>
    </message>
    <message>
        <source>thrower</source>
        <translation>házející</translation>
    </message>
    <message>
        <source>projectile type</source>
        <translation>druh střely</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>úhel</translation>
    </message>
    <message>
        <source>velocity</source>
        <translation>rychlost</translation>
    </message>
    <message>
        <source>the angle &quot;%1&quot; is not 1 to 3 digits</source>
        <translation>úhel „%1“ nemá 1 až 3 číslice</translation>
    </message>
    <message>
        <source>the velocity &quot;%1&quot; is not 1 to 3 digits</source>
        <translation>rychlost „%1“ nemá 1 až 3 číslice</translation>
    </message>
    <message>
        <source>throw&apos;s end</source>
        <translation>konec hodu</translation>
    </message>
    <message>
        <source>state fingerprint</source>
        <translation>otisk stavu</translation>
    </message>
    <message>
        <source>throw %1: %2</source>
        <translation>hod %1: %2</translation>
    </message>
    <message>
        <source>more steps where no throw has ended</source>
        <translation>další kroky, kde žádný hod neskončil</translation>
    </message>
    <message>
        <source>a second line of more steps after throw %1</source>
        <translation>druhý řádek dalších kroků po hodu %1</translation>
    </message>
    <message>
        <source>throw that ended the round</source>
        <translation>hod, který ukončil kolo</translation>
    </message>
    <message>
        <source>a round that ended with throw %1 comes after throw %2</source>
        <translation>kolo ukončené hodem %1 stojí až za hodem %2</translation>
    </message>
    <message>
        <source>a second round that ended with throw %1</source>
        <translation>druhé kolo ukončené hodem %1</translation>
    </message>
    <message>
        <source>match&apos;s end</source>
        <translation>konec zápasu</translation>
    </message>
    <message>
        <source>rounds won</source>
        <translation>vyhraná kola</translation>
    </message>
    <message>
        <source>points</source>
        <translation>body</translation>
    </message>
    <message>
        <source>frags</source>
        <translation>fragy</translation>
    </message>
    <message>
        <source>the match is complete although no side won %1 rounds</source>
        <translation>zápas je označen jako úplný, ač žádná strana nevyhrála potřebný počet kol (%1)</translation>
    </message>
    <message>
        <source>the result counts %1 rounds where the replay ends %2</source>
        <translation>výsledek počítá kola: %1, ale záznam jich končí: %2</translation>
    </message>
    <message>
        <source>the match is complete although its last throw never ended</source>
        <translation>zápas je označen jako úplný, ač jeho poslední hod nikdy neskončil</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a step Brontix 2 records</source>
        <translation>„%1“ není krok, který Brontix 2 zaznamenává</translation>
    </message>
    <message>
        <source>it holds more steps than a throw can take (at most %1)</source>
        <translation>má víc kroků, než hod může mít (nejvýš %1)</translation>
    </message>
    <message>
        <source>the match holds more steps than a replay keeps (at most %1)</source>
        <translation>zápas má víc kroků, než záznam pojme (nejvýš %1)</translation>
    </message>
    <message>
        <source>game type</source>
        <translation>druh hry</translation>
    </message>
    <message>
        <source>time of day</source>
        <translation>denní doba</translation>
    </message>
    <message>
        <source>frag limit</source>
        <translation>limit fragů</translation>
    </message>
    <message>
        <source>wind</source>
        <translation>vítr</translation>
    </message>
    <message>
        <source>building height</source>
        <translation>výška budov</translation>
    </message>
    <message>
        <source>wind gusts setting</source>
        <translation>nastavení poryvů</translation>
    </message>
    <message>
        <source>music setting</source>
        <translation>nastavení hudby</translation>
    </message>
    <message>
        <source>gravity</source>
        <translation>gravitace</translation>
    </message>
</context>
<context>
    <name>screens::ChatBox</name>
    <message>
        <source>Say something to the others</source>
        <translation>Napište něco ostatním</translation>
    </message>
</context>
</TS>
