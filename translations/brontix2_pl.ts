<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>frmBrontix</name>
    <message>
        <source>Angle of the throw, in degrees</source>
        <translation>Kąt rzutu w stopniach</translation>
    </message>
    <message>
        <source>Speed of the throw</source>
        <translation>Prędkość rzutu</translation>
    </message>
    <message>
        <source>Which way the wind blows</source>
        <translation>Kierunek wiatru</translation>
    </message>
    <message>
        <source>Strength of the wind</source>
        <translation>Siła wiatru</translation>
    </message>
    <message>
        <source>Rounds a side must win to take the match</source>
        <translation>Rundy, które strona musi wygrać, by zwyciężyć w meczu</translation>
    </message>
    <message>
        <source>The round being played</source>
        <translation>Trwająca runda</translation>
    </message>
    <message>
        <source>Rounds won by the left side and by the right side</source>
        <translation>Rundy wygrane przez lewą i przez prawą stronę</translation>
    </message>
    <message>
        <source>Throw with this angle and velocity</source>
        <translation>Rzuć pod tym kątem i z tą prędkością</translation>
    </message>
    <message>
        <source>Brontix</source>
        <translation>Brontix</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>to</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Frags</source>
        <translation>Fragi</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Celność</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Gracz</translation>
    </message>
    <message>
        <source> Frag Limit</source>
        <translation> Limit</translation>
    </message>
    <message>
        <source> Round</source>
        <translation> Runda</translation>
    </message>
    <message>
        <source> Score:</source>
        <translation> Wynik</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Kąt</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Siła</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>Rzuć</translation>
    </message>
    <message>
        <source>The recording ends here.</source>
        <translation>Nagranie kończy się tutaj.</translation>
    </message>
    <message>
        <source>Brontix 2</source>
        <translation>Brontix 2</translation>
    </message>
    <message>
        <source>Replay paused</source>
        <translation>Powtórka wstrzymana</translation>
    </message>
    <message>
        <source>Replay %1x</source>
        <translation>Powtórka %1x</translation>
    </message>
    <message>
        <source>%1 - %2 - throw %3 of %4, round %5</source>
        <translation>%1 - %2 - rzut %3 z %4, runda %5</translation>
    </message>
    <message>
        <source>%1 - %2 pts</source>
        <translation>%1 - %2 pkt</translation>
    </message>
    <message>
        <source>%1 pps</source>
        <translation>%1 px/s</translation>
    </message>
    <message>
        <source>Rookie</source>
        <translation>Nowicjusz</translation>
    </message>
    <message>
        <source>Gunner</source>
        <translation>Kanonier</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Bywalec</translation>
    </message>
    <message>
        <source>Veteran</source>
        <translation>Weteran</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>As</translation>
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
        <translation>Twórcy gry Brontix</translation>
    </message>
    <message>
        <source>Credits Completed</source>
        <translation>Koniec napisów</translation>
    </message>
</context>
<context>
    <name>frmEndgame</name>
    <message>
        <source>Game Over</source>
        <translation>Koniec gry</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Wyjdź</translation>
    </message>
    <message>
        <source>Game Paused</source>
        <translation>Gra wstrzymana</translation>
    </message>
    <message>
        <source>Replay Paused</source>
        <translation>Powtórka: pauza</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Opuść</translation>
    </message>
    <message>
        <source>Thanks for Playing</source>
        <translation>Dzięki za grę</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Zagraj znów</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Od nowa</translation>
    </message>
    <message>
        <source>View Credits</source>
        <translation>Twórcy</translation>
    </message>
    <message>
        <source>Replay Ended</source>
        <translation>Koniec powtórki</translation>
    </message>
    <message>
        <source>Watch Again</source>
        <translation>Jeszcze raz</translation>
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
        <translation>Synchronizacja zegarów...</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Wczytywanie</translation>
    </message>
    <message>
        <source>Off edge???</source>
        <translation>Poza krawędzią???</translation>
    </message>
    <message>
        <source>Collision???</source>
        <translation>Kolizja???</translation>
    </message>
    <message>
        <source>Rendering Sky...</source>
        <translation>Rysowanie nieba...</translation>
    </message>
    <message>
        <source>Rendering Buildings...</source>
        <translation>Rysowanie budynków...</translation>
    </message>
    <message>
        <source>Rendering Player %1...</source>
        <translation>Rysowanie gracza %1...</translation>
    </message>
    <message>
        <source>Creating Wind...</source>
        <translation>Tworzenie wiatru...</translation>
    </message>
</context>
<context>
    <name>frmPlayer</name>
    <message>
        <source>Player %1</source>
        <translation>Gracz %1</translation>
    </message>
    <message>
        <source>Computer: Rookie</source>
        <translation>Komputer: Nowicjusz</translation>
    </message>
    <message>
        <source>Computer: Gunner</source>
        <translation>Komputer: Kanonier</translation>
    </message>
    <message>
        <source>Computer: Regular</source>
        <translation>Komputer: Bywalec</translation>
    </message>
    <message>
        <source>Computer: Veteran</source>
        <translation>Komputer: Weteran</translation>
    </message>
    <message>
        <source>Computer: Ace</source>
        <translation>Komputer: As</translation>
    </message>
    <message>
        <source>Another computer</source>
        <translation>Inny komputer</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Człowiek</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Gracz</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>No characters found</source>
        <translation>Nie znaleziono postaci</translation>
    </message>
    <message>
        <source>Enter a player name</source>
        <translation>Wpisz nazwę gracza</translation>
    </message>
    <message>
        <source>Brontix 2</source>
        <translation>Brontix 2</translation>
    </message>
    <message>
        <source>Computer %1</source>
        <translation>Komputer %1</translation>
    </message>
</context>
<context>
    <name>frmReplays</name>
    <message>
        <source>Replays</source>
        <translation>Powtórki</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Gracze</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gra</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Pokaż folder</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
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
        <translation>%1 kontra %2</translation>
    </message>
    <message>
        <source> &amp; </source>
        <translation> &amp; </translation>
    </message>
    <message>
        <source>Cannot be played</source>
        <translation>Nie do odtworzenia</translation>
    </message>
    <message>
        <source>Not finished</source>
        <translation>Nieukończona</translation>
    </message>
    <message>
        <source>Left at %1 - %2</source>
        <translation>Przerwana przy %1 - %2</translation>
    </message>
    <message>
        <source>%1 won %2 - %3</source>
        <translation>Wygrana: %1, %2 - %3</translation>
    </message>
    <message>
        <source>1 throw</source>
        <translation>1 rzut</translation>
    </message>
    <message>
        <source>%1 throws</source>
        <translation>Rzuty: %1</translation>
    </message>
    <message>
        <source>%1, %2 min</source>
        <translation>%1, %2 min</translation>
    </message>
    <message>
        <source>Enter plays, F2 renames, Delete deletes, Escape closes.</source>
        <translation>Enter odtwarza, F2 zmienia nazwę, Delete usuwa, Esc zamyka.</translation>
    </message>
    <message>
        <source>No replays yet. Every match played is recorded here.</source>
        <translation>Nie ma jeszcze powtórek. Każdy rozegrany mecz jest tu nagrywany.</translation>
    </message>
    <message>
        <source>Cannot be played: %1</source>
        <translation>Nie do odtworzenia: %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Plik: %1</translation>
    </message>
    <message>
        <source>Type the new name and press Enter; Escape keeps the old one.</source>
        <translation>Wpisz nową nazwę i naciśnij Enter; Esc zostawia starą.</translation>
    </message>
    <message>
        <source>No replay is chosen.</source>
        <translation>Nie wybrano powtórki.</translation>
    </message>
    <message>
        <source>A replay needs a name.</source>
        <translation>Powtórka musi mieć nazwę.</translation>
    </message>
    <message>
        <source>A name cannot begin with a dot: the file would be hidden.</source>
        <translation>Nazwa nie może zaczynać się od kropki: plik byłby ukryty.</translation>
    </message>
    <message>
        <source>A name cannot hold a slash, a backslash or a control character.</source>
        <translation>Nazwa nie może zawierać ukośnika, ukośnika wstecznego ani znaku sterującego.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>Nazwa jest za długa.</translation>
    </message>
    <message>
        <source>There is already a file named %1.</source>
        <translation>Plik o nazwie %1 już istnieje.</translation>
    </message>
    <message>
        <source>The replay could not be renamed (%1).</source>
        <translation>Nie udało się zmienić nazwy powtórki (%1).</translation>
    </message>
    <message>
        <source>Delete the replay %1? It cannot be brought back.</source>
        <translation>Usunąć powtórkę %1? Nie da się jej przywrócić.</translation>
    </message>
    <message>
        <source>Delete Replay</source>
        <translation>Usuń powtórkę</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Zostaw</translation>
    </message>
    <message>
        <source>%1 could not be deleted (%2).</source>
        <translation>Nie udało się usunąć %1 (%2).</translation>
    </message>
    <message>
        <source>No file manager could be opened on %1.</source>
        <translation>Nie udało się otworzyć menedżera plików w %1.</translation>
    </message>
</context>
<context>
    <name>frmSetup</name>
    <message>
        <source>Setup</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Gravity Level (0.5 - 20)</source>
        <translation>Grawitacja (0.5 - 20)</translation>
    </message>
    <message>
        <source>Game Type</source>
        <translation>Tryb gry</translation>
    </message>
    <message>
        <source>Time of Day</source>
        <translation>Pora dnia</translation>
    </message>
    <message>
        <source>Frag Limit</source>
        <translation>Limit fragów</translation>
    </message>
    <message>
        <source>Wind Extremity</source>
        <translation>Siła wiatru</translation>
    </message>
    <message>
        <source>Building Height</source>
        <translation>Budynki</translation>
    </message>
    <message>
        <source>  Wind Gusts</source>
        <translation>  Porywy</translation>
    </message>
    <message>
        <source>  Music</source>
        <translation>Muzyka</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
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
        <translation>Losowo</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dzień</translation>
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
        <translation>Brontix 2 - Powrót</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Wyjdź</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Graj</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Dołącz</translation>
    </message>
    <message>
        <source>Brontix 2</source>
        <translation>Brontix 2</translation>
    </message>
    <message>
        <source>Replays</source>
        <translation>Powtórki</translation>
    </message>
</context>
<context>
    <name>frmSynchronization</name>
    <message>
        <source>Synchronizing Tests</source>
        <translation>Test synchronizacji</translation>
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
