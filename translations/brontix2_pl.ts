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
    <name>frmDropout</name>
    <message>
        <source>Kept for %1 s</source>
        <translation>Czeka jeszcze %1 s</translation>
    </message>
    <message>
        <source>Dropped Out</source>
        <translation>Rozłączony</translation>
    </message>
    <message>
        <source>%1&apos;s computer has dropped out.</source>
        <translation>Komputer gracza %1 się rozłączył.</translation>
    </message>
    <message>
        <source>Let the Computer Play</source>
        <translation>Niech gra komputer</translation>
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
        <translation>Klucz grupy</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>List this game for everyone in the group, so that they can join it without the code</source>
        <translation>Pokaż tę grę wszystkim w grupie, aby mogli dołączyć bez kodu</translation>
    </message>
    <message>
        <source>Connecting to the broker at %1</source>
        <translation>Łączenie z brokerem %1</translation>
    </message>
    <message>
        <source>Read this code out to the players who join:</source>
        <translation>Przeczytaj ten kod dołączającym:</translation>
    </message>
    <message>
        <source>Host a network game</source>
        <translation>Utwórz grę sieciową</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Broker</source>
        <translation>Broker</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Utwórz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Enter the broker&apos;s host name</source>
        <translation>Wpisz nazwę hosta brokera</translation>
    </message>
    <message>
        <source>Everyone is here: Start begins the match</source>
        <translation>Wszyscy są: Start rozpoczyna mecz</translation>
    </message>
    <message>
        <source>Waiting for the players to join</source>
        <translation>Czekanie na graczy</translation>
    </message>
</context>
<context>
    <name>frmJoin</name>
    <message>
        <source>Group key</source>
        <translation>Klucz grupy</translation>
    </message>
    <message>
        <source>Cannot hear the games on the local network. Type the host&apos;s address and the code instead</source>
        <translation>Nie słychać gier w sieci lokalnej. Wpisz zamiast tego adres hosta i kod</translation>
    </message>
    <message>
        <source>Cannot list the group&apos;s games: %1</source>
        <translation>Nie można pokazać gier grupy: %1</translation>
    </message>
    <message>
        <source>Games on the local network and the broker</source>
        <translation>Gry w sieci lokalnej i u brokera</translation>
    </message>
    <message>
        <source>Type the host&apos;s address, and its port after a colon if it has one, such as 192.168.1.20:47018</source>
        <translation>Wpisz adres hosta, a po dwukropku jego port, jeśli go ma, np. 192.168.1.20:47018</translation>
    </message>
    <message>
        <source>  (started)</source>
        <translation>  (trwa)</translation>
    </message>
    <message>
        <source>Join a network game</source>
        <translation>Dołącz do gry sieciowej</translation>
    </message>
    <message>
        <source>Games on the local network</source>
        <translation>Gry w sieci lokalnej</translation>
    </message>
    <message>
        <source>Invite code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Twoje imię</translation>
    </message>
    <message>
        <source>No characters found</source>
        <translation>Nie znaleziono postaci</translation>
    </message>
    <message>
        <source>That is not an invite code. A code has eight letters and digits, such as K7M2-QX9P.</source>
        <translation>To nie jest kod zaproszenia. Kod ma osiem liter i cyfr, np. K7M2-QX9P.</translation>
    </message>
    <message>
        <source>Enter a player name</source>
        <translation>Wpisz imię gracza</translation>
    </message>
    <message>
        <source>Enter the host&apos;s address, or choose a game from the list</source>
        <translation>Wpisz adres hosta lub wybierz grę z listy</translation>
    </message>
    <message>
        <source>Enter the broker&apos;s host name</source>
        <translation>Wpisz nazwę hosta brokera</translation>
    </message>
    <message>
        <source>Joining the game</source>
        <translation>Dołączanie do gry</translation>
    </message>
    <message>
        <source>Waiting for the host to start</source>
        <translation>Czekanie, aż host zacznie</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Dołącz</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Oglądaj</translation>
    </message>
    <message>
        <source>Watch the game without a seat</source>
        <translation>Oglądaj grę bez zajmowania miejsca</translation>
    </message>
    <message>
        <source>Asking the host to let us watch</source>
        <translation>Prośba do hosta o oglądanie</translation>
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
    <message numerus="yes">
        <source>%n throws</source>
        <translation>
            <numerusform>%n rzut</numerusform>
            <numerusform>%n rzuty</numerusform>
            <numerusform>%n rzutów</numerusform>
        </translation>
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
    <message>
        <source>Test completed in %1 ms, adjusted timers to %2</source>
        <translation>Test w %1 ms, zegary ustawione na %2</translation>
    </message>
</context>
<context>
    <name>lobby</name>
    <message>
        <source>That is not a group key. A group key has sixteen letters and digits, such as K7M2-QX9P-AB3D-EF4G: your group&apos;s keeper gives it</source>
        <translation>To nie jest klucz grupy. Klucz grupy ma szesnaście liter i cyfr, np. K7M2-QX9P-AB3D-EF4G: daje go opiekun twojej grupy</translation>
    </message>
    <message>
        <source>That is not a broker&apos;s address. Type its host name or IP address, and its port after a colon when it is not 8883, such as broker.example.org:8883.</source>
        <translation>To nie jest adres brokera. Wpisz jego nazwę hosta lub adres IP, a po dwukropku port, jeśli nie jest to 8883, np. broker.example.org:8883.</translation>
    </message>
    <message>
        <source>Enter the group key your group&apos;s keeper gave, such as K7M2-QX9P-AB3D-EF4G.</source>
        <translation>Wpisz klucz grupy od opiekuna twojej grupy, np. K7M2-QX9P-AB3D-EF4G.</translation>
    </message>
    <message>
        <source>That is no invite code: eight letters and digits, such as K7M2-QX9P</source>
        <translation>To nie jest kod zaproszenia: osiem liter i cyfr, np. K7M2-QX9P</translation>
    </message>
    <message>
        <source>Internet (broker)</source>
        <translation>Internet (broker)</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Sieć lokalna</translation>
    </message>
    <message>
        <source>open</source>
        <comment>a seat&apos;s state</comment>
        <translation>wolne</translation>
    </message>
    <message>
        <source>here</source>
        <comment>a seat&apos;s state</comment>
        <translation>tutaj</translation>
    </message>
    <message>
        <source>joined</source>
        <comment>a seat&apos;s state</comment>
        <translation>dołączył</translation>
    </message>
    <message>
        <source>dropped</source>
        <comment>a seat&apos;s state</comment>
        <translation>rozłączony</translation>
    </message>
    <message>
        <source>Network play is not available on this computer: %1</source>
        <translation>Gra sieciowa nie jest dostępna na tym komputerze: %1</translation>
    </message>
</context>
<context>
    <name>model::Battle</name>
    <message>
        <source>throw %1</source>
        <translation>rzut %1</translation>
    </message>
    <message>
        <source>a step that could not have happened there</source>
        <translation>krok, który nie mógł tam nastąpić</translation>
    </message>
    <message>
        <source>it ends in another state than it did when it was recorded</source>
        <translation>kończy się w innym stanie niż przy nagraniu</translation>
    </message>
    <message>
        <source>steps were left after its flight ended</source>
        <translation>po końcu lotu zostały kroki</translation>
    </message>
    <message>
        <source>a step waits for a pause that never came</source>
        <translation>krok czeka na pauzę, która nie nadeszła</translation>
    </message>
    <message>
        <source>its steps ran out before its flight ended</source>
        <translation>jego kroki skończyły się przed końcem lotu</translation>
    </message>
    <message>
        <source>the throw could not be made at that turn</source>
        <translation>rzutu nie dało się wykonać w tej turze</translation>
    </message>
    <message>
        <source>the start of the match</source>
        <translation>początek meczu</translation>
    </message>
    <message>
        <source>The recorded match departs from this game at %1: %2.</source>
        <translation>Nagranie odbiega od tej gry (%1): %2.</translation>
    </message>
</context>
<context>
    <name>net::LanClient</name>
    <message>
        <source>nobody hosts a game there. Check the address and port, and that the host&apos;s game is open</source>
        <translation>nikt tam nie prowadzi gry. Sprawdź adres i port oraz czy gra hosta jest otwarta</translation>
    </message>
    <message>
        <source>no computer has that name. Check the address</source>
        <translation>żaden komputer nie ma tej nazwy. Sprawdź adres</translation>
    </message>
    <message>
        <source>the host closed the connection</source>
        <translation>host zamknął połączenie</translation>
    </message>
    <message>
        <source>the network did not carry it. Check this computer&apos;s network connection</source>
        <translation>sieć jej nie przeniosła. Sprawdź połączenie sieciowe tego komputera</translation>
    </message>
    <message>
        <source>the connection failed. Check the network and try again</source>
        <translation>połączenie nie powiodło się. Sprawdź sieć i spróbuj ponownie</translation>
    </message>
    <message>
        <source>no answer within %1 s. Check the address, and that both computers are on one network</source>
        <translation>brak odpowiedzi w ciągu %1 s. Sprawdź adres oraz czy oba komputery są w jednej sieci</translation>
    </message>
    <message>
        <source>Lost the connection to the host at %1: %2</source>
        <translation>Utracono połączenie z hostem %1: %2</translation>
    </message>
    <message>
        <source>Could not reach the host at %1: %2</source>
        <translation>Nie można połączyć się z hostem %1: %2</translation>
    </message>
</context>
<context>
    <name>net::LanHost</name>
    <message>
        <source>Cannot host a game on port %1: another program uses it. Close that program and host again</source>
        <translation>Nie można utworzyć gry na porcie %1: używa go inny program. Zamknij ten program i utwórz grę ponownie</translation>
    </message>
    <message>
        <source>Cannot host a game on port %1: this computer does not allow it. Check its network settings</source>
        <translation>Nie można utworzyć gry na porcie %1: ten komputer na to nie pozwala. Sprawdź jego ustawienia sieci</translation>
    </message>
    <message>
        <source>it made way for a newer connection</source>
        <translation>ustąpiło miejsca nowszemu połączeniu</translation>
    </message>
    <message>
        <source>it closed the connection</source>
        <translation>zamknął połączenie</translation>
    </message>
    <message>
        <source>its connection broke</source>
        <translation>jego połączenie zerwało się</translation>
    </message>
    <message>
        <source>it stopped reading</source>
        <translation>przestał czytać</translation>
    </message>
</context>
<context>
    <name>net::MatchSession</name>
    <message>
        <source>That code is not this game&apos;s. Ask the host for the code</source>
        <translation>Ten kod nie należy do tej gry. Poproś hosta o kod</translation>
    </message>
    <message>
        <source>The host did not answer within %1 s. Check the address and that the host&apos;s game is open</source>
        <translation>Host nie odpowiedział w ciągu %1 s. Sprawdź adres i czy gra hosta jest otwarta</translation>
    </message>
    <message>
        <source>This match speaks network version %1 and the joiner version %2. Both computers need the same release of Brontix 2</source>
        <translation>Ten mecz używa wersji sieciowej %1, a dołączający wersji %2. Oba komputery potrzebują tego samego wydania Brontix 2</translation>
    </message>
    <message>
        <source>Seat %1 is not waiting for that player. Rejoin under the name you played with</source>
        <translation>Miejsce %1 nie czeka na tego gracza. Dołącz ponownie pod imieniem, pod którym grałeś</translation>
    </message>
    <message>
        <source>The match has started. Join the host&apos;s next match</source>
        <translation>Mecz już się zaczął. Dołącz do następnego meczu hosta</translation>
    </message>
    <message>
        <source>The match is full. Join the host&apos;s next match</source>
        <translation>Mecz jest pełny. Dołącz do następnego meczu hosta</translation>
    </message>
    <message>
        <source>The host turned us away: %1</source>
        <translation>Host nas odrzucił: %1</translation>
    </message>
    <message>
        <source>The game of seat %1 departed from the match at throw %2</source>
        <translation>Gra miejsca %1 odbiegła od meczu przy rzucie %2</translation>
    </message>
    <message>
        <source>The host gave us another seat than ours</source>
        <translation>Host dał nam inne miejsce niż nasze</translation>
    </message>
    <message>
        <source>The host&apos;s welcome lists no host</source>
        <translation>Powitanie hosta nie wymienia hosta</translation>
    </message>
    <message>
        <source>The host gave our seat to another connection</source>
        <translation>Host oddał nasze miejsce innemu połączeniu</translation>
    </message>
    <message>
        <source>The host left the match: the broker lost its connection</source>
        <translation>Host opuścił mecz: broker utracił jego połączenie</translation>
    </message>
    <message>
        <source>the broker lost its connection</source>
        <translation>broker utracił jego połączenie</translation>
    </message>
    <message>
        <source>The host lost our connection</source>
        <translation>Host utracił nasze połączenie</translation>
    </message>
    <message>
        <source>Our game departed from the match at throw %1</source>
        <translation>Nasza gra odbiegła od meczu przy rzucie %1</translation>
    </message>
    <message>
        <source>The host left the match</source>
        <translation>Host opuścił mecz</translation>
    </message>
    <message>
        <source>We left the match</source>
        <translation>Opuściliśmy mecz</translation>
    </message>
    <message>
        <source>The host stopped answering</source>
        <translation>Host przestał odpowiadać</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Miejsce %1</translation>
    </message>
    <message>
        <source>The host&apos;s computer plays the first player</source>
        <translation>Komputer hosta gra pierwszym graczem</translation>
    </message>
    <message>
        <source>The rejoiner holds more throws than the match has made</source>
        <translation>Powracający ma więcej rzutów, niż mecz wykonał</translation>
    </message>
    <message>
        <source>%1 was lost: %2</source>
        <translation>utracono gracza %1: %2</translation>
    </message>
    <message>
        <source>%1 left the match</source>
        <translation>%1 opuścił mecz</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 wyszedł</translation>
    </message>
    <message>
        <source>no word from it for %1 s</source>
        <translation>brak wieści od %1 s</translation>
    </message>
    <message>
        <source>its connection closed (%1)</source>
        <translation>jego połączenie zamknięto (%1)</translation>
    </message>
    <message>
        <source>This match speaks network version %1 and the spectator version %2. Both computers need the same release of Brontix 2</source>
        <translation>Ten mecz używa wersji sieciowej %1, a widz wersji %2. Oba komputery potrzebują tego samego wydania Brontix 2</translation>
    </message>
    <message>
        <source>The match has as many spectators as it takes (%1)</source>
        <translation>Mecz ma już tylu widzów, ilu przyjmuje (%1)</translation>
    </message>
    <message>
        <source>Too many spectators are arriving at once. Try again in a moment</source>
        <translation>Zbyt wielu widzów przychodzi naraz. Spróbuj ponownie za chwilę</translation>
    </message>
</context>
<context>
    <name>net::MqttCarrier</name>
    <message>
        <source>The broker does not let this game be followed. Ask the group&apos;s keeper to set it up with the game&apos;s own configuration</source>
        <translation>Broker nie pozwala śledzić tej gry. Poproś opiekuna grupy, by ustawił go według konfiguracji gry</translation>
    </message>
    <message>
        <source>The game could not set up its connection to the broker</source>
        <translation>Gra nie mogła przygotować połączenia z brokerem</translation>
    </message>
    <message>
        <source>Cannot read the broker&apos;s certificate file %1. Check the file that BRONTIX2_BROKER_CA names</source>
        <translation>Nie można odczytać pliku certyfikatu brokera %1. Sprawdź plik wskazany w BRONTIX2_BROKER_CA</translation>
    </message>
    <message>
        <source>The broker at %1 is not one this game trusts: its certificate could not be checked. Check the address, and name the broker&apos;s CA certificate in BRONTIX2_BROKER_CA if your group&apos;s keeper made one</source>
        <translation>Ta gra nie ufa brokerowi %1: nie można sprawdzić jego certyfikatu. Sprawdź adres i wskaż certyfikat CA brokera w BRONTIX2_BROKER_CA, jeśli opiekun twojej grupy go utworzył</translation>
    </message>
    <message>
        <source>Cannot reach the broker at %1. Check the address and port, your network connection, and that the broker is running</source>
        <translation>Nie można połączyć się z brokerem %1. Sprawdź adres i port, połączenie sieciowe oraz czy broker działa</translation>
    </message>
    <message>
        <source>Cannot find the broker %1. Check its address</source>
        <translation>Nie można znaleźć brokera %1. Sprawdź jego adres</translation>
    </message>
    <message>
        <source>The broker at %1 turned the group key away. Check the key your group&apos;s keeper gave</source>
        <translation>Broker %1 odrzucił klucz grupy. Sprawdź klucz od opiekuna twojej grupy</translation>
    </message>
    <message>
        <source>The broker at %1 turned the game away. Ask your group&apos;s keeper whether it takes players now</source>
        <translation>Broker %1 odrzucił grę. Zapytaj opiekuna twojej grupy, czy teraz przyjmuje graczy</translation>
    </message>
    <message>
        <source>Lost the connection to the broker at %1. Check your network connection, and that the broker is still running</source>
        <translation>Utracono połączenie z brokerem %1. Sprawdź połączenie sieciowe oraz czy broker nadal działa</translation>
    </message>
    <message>
        <source>the connection was lost</source>
        <translation>połączenie zostało utracone</translation>
    </message>
</context>
<context>
    <name>online::MatchLink</name>
    <message>
        <source>The match stopped: %1</source>
        <translation>Mecz został przerwany: %1</translation>
    </message>
    <message>
        <source>%1&apos;s game went out of step at throw %2: the match stopped.</source>
        <translation>Gra gracza %1 rozsynchronizowała się przy rzucie %2: mecz został przerwany.</translation>
    </message>
    <message>
        <source>This computer&apos;s game went out of step with %1&apos;s at throw %2 (%3): the match stopped.</source>
        <translation>Gra tego komputera rozsynchronizowała się z grą gracza %1 przy rzucie %2 (%3): mecz został przerwany.</translation>
    </message>
    <message>
        <source> Its records could not be saved.</source>
        <translation> Nie udało się zapisać jego zapisów.</translation>
    </message>
    <message>
        <source> Both games&apos; records are saved as replays in %1.</source>
        <translation> Zapisy obu gier zapisano jako powtórki w %1.</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Gracz %1</translation>
    </message>
    <message>
        <source>This computer does not have %1&apos;s character, %2: the match cannot be played here.</source>
        <translation>Ten komputer nie ma postaci gracza %1, %2: meczu nie można tu rozegrać.</translation>
    </message>
    <message>
        <source>the state after it differs</source>
        <translation>stan po nim się różni</translation>
    </message>
    <message>
        <source>it came while another throw was under way</source>
        <translation>przyszedł w trakcie innego rzutu</translation>
    </message>
</context>
<context>
    <name>online::NetworkGame</name>
    <message>
        <source>Player %1</source>
        <translation>Gracz %1</translation>
    </message>
</context>
<context>
    <name>replay</name>
    <message>
        <source>The file is too large to be a Brontix 2 replay (%1 MB; a replay is at most %2 MB).</source>
        <translation>Plik jest za duży na powtórkę Brontix 2 (%1 MB; powtórka ma najwyżej %2 MB).</translation>
    </message>
    <message>
        <source>The replay is damaged at line %1: %2.</source>
        <translation>Powtórka jest uszkodzona w wierszu %1: %2.</translation>
    </message>
    <message>
        <source>The replay file is cut off in line %1, before its first throw.</source>
        <translation>Plik powtórki urywa się w wierszu %1, przed pierwszym rzutem.</translation>
    </message>
    <message>
        <source>The replay file is cut off in line %1; the match is kept up to throw %2.</source>
        <translation>Plik powtórki urywa się w wierszu %1; mecz zachował się do rzutu %2.</translation>
    </message>
    <message>
        <source>The replay file could not be read to its end.</source>
        <translation>Nie udało się odczytać pliku powtórki do końca.</translation>
    </message>
    <message>
        <source>the line is longer than any replay line (%1 MB)</source>
        <translation>wiersz jest dłuższy niż każdy wiersz powtórki (%1 MB)</translation>
    </message>
    <message>
        <source>The replay file is cut off inside its first line.</source>
        <translation>Plik powtórki urywa się w pierwszym wierszu.</translation>
    </message>
    <message>
        <source>This file is not a Brontix 2 replay.</source>
        <translation>Ten plik nie jest powtórką Brontix 2.</translation>
    </message>
    <message>
        <source>The replay file is empty.</source>
        <translation>Plik powtórki jest pusty.</translation>
    </message>
    <message>
        <source>There is no replay file at %1.</source>
        <translation>Pod %1 nie ma pliku powtórki.</translation>
    </message>
    <message>
        <source>%1 is not a replay file.</source>
        <translation>%1 nie jest plikiem powtórki.</translation>
    </message>
    <message>
        <source>The replay file %1 could not be opened (%2).</source>
        <translation>Nie udało się otworzyć pliku powtórki %1 (%2).</translation>
    </message>
    <message>
        <source>The replay is damaged at its end: its result does not read.</source>
        <translation>Powtórka jest uszkodzona na końcu: jej wyniku nie da się odczytać.</translation>
    </message>
    <message>
        <source>The replay is damaged at its end.</source>
        <translation>Powtórka jest uszkodzona na końcu.</translation>
    </message>
    <message>
        <source>This is not a replay file.</source>
        <translation>To nie jest plik powtórki.</translation>
    </message>
    <message>
        <source>The file is too large to be a Brontix 2 replay.</source>
        <translation>Plik jest za duży na powtórkę Brontix 2.</translation>
    </message>
    <message>
        <source>The file could not be opened (%1).</source>
        <translation>Nie udało się otworzyć pliku (%1).</translation>
    </message>
    <message>
        <source>The replay is damaged at line 1: %1.</source>
        <translation>Powtórka jest uszkodzona w wierszu 1: %1.</translation>
    </message>
    <message>
        <source>the %1 is missing</source>
        <translation>brak pola „%1”</translation>
    </message>
    <message>
        <source>the %1 must be a whole number</source>
        <translation>pole „%1” musi być liczbą całkowitą</translation>
    </message>
    <message>
        <source>the %1 must be %2 to %3, not %4</source>
        <translation>pole „%1” musi mieć wartość od %2 do %3, a nie %4</translation>
    </message>
    <message>
        <source>the %1 must be a number</source>
        <translation>pole „%1” musi być liczbą</translation>
    </message>
    <message>
        <source>the %1 must be true or false</source>
        <translation>pole „%1” musi mieć wartość prawda lub fałsz</translation>
    </message>
    <message>
        <source>the %1 must be text</source>
        <translation>pole „%1” musi być tekstem</translation>
    </message>
    <message>
        <source>the %1 is longer than %2 characters</source>
        <translation>pole „%1” przekracza długość %2 znaków</translation>
    </message>
    <message>
        <source>the %1 must be %2 hex digits</source>
        <translation>pole „%1” musi mieć postać %2 cyfr szesnastkowych</translation>
    </message>
    <message>
        <source>the %1 must be a list</source>
        <translation>pole „%1” musi być listą</translation>
    </message>
    <message>
        <source>the %1 must hold %2 entries, not %3</source>
        <translation>pole „%1” musi mieć liczbę pozycji %2, a nie %3</translation>
    </message>
    <message>
        <source>the %1 must hold %2 to %3 entries, not %4</source>
        <translation>pole „%1” musi mieć od %2 do %3 pozycji, a nie %4</translation>
    </message>
    <message>
        <source>a player&apos;s entry is not an object</source>
        <translation>wpis gracza nie jest obiektem</translation>
    </message>
    <message>
        <source>player&apos;s name</source>
        <translation>imię gracza</translation>
    </message>
    <message>
        <source>player&apos;s character</source>
        <translation>postać gracza</translation>
    </message>
    <message>
        <source>player&apos;s computer level</source>
        <translation>poziom komputera gracza</translation>
    </message>
    <message>
        <source>a player has no name</source>
        <translation>gracz nie ma imienia</translation>
    </message>
    <message>
        <source>the character &quot;%1&quot; cannot be a character&apos;s name</source>
        <translation>„%1” nie może być nazwą postaci</translation>
    </message>
    <message>
        <source>the line is not a JSON object</source>
        <translation>wiersz nie jest obiektem JSON</translation>
    </message>
    <message>
        <source>it comes after the match&apos;s result</source>
        <translation>występuje po wyniku meczu</translation>
    </message>
    <message>
        <source>a second header</source>
        <translation>drugi nagłówek</translation>
    </message>
    <message>
        <source>the line is of a kind no replay holds</source>
        <translation>wiersz jest rodzaju, którego żadna powtórka nie zawiera</translation>
    </message>
    <message>
        <source>format</source>
        <translation>format</translation>
    </message>
    <message>
        <source>This replay was made by a newer version of Brontix 2; this version (%1) cannot read it.</source>
        <translation>Tę powtórkę zapisała nowsza wersja Brontix 2; ta wersja (%1) nie może jej odczytać.</translation>
    </message>
    <message>
        <source>This replay was made by a newer version of Brontix 2 (%1); this version (%2) cannot read it.</source>
        <translation>Tę powtórkę zapisała nowsza wersja Brontix 2 (%1); ta wersja (%2) nie może jej odczytać.</translation>
    </message>
    <message>
        <source>simulation version</source>
        <translation>wersja symulacji</translation>
    </message>
    <message>
        <source>This replay needs version %1 of the Brontix 2 simulation, and this version of the game plays version %2, so it cannot show that match.</source>
        <translation>Ta powtórka wymaga wersji %1 symulacji Brontix 2, a ta wersja gry działa w wersji %2, więc nie może pokazać tego meczu.</translation>
    </message>
    <message>
        <source>game version</source>
        <translation>wersja gry</translation>
    </message>
    <message>
        <source>seed</source>
        <translation>ziarno</translation>
    </message>
    <message>
        <source>starting wind</source>
        <translation>wiatr na początku</translation>
    </message>
    <message>
        <source>the match settings are missing</source>
        <translation>brak ustawień meczu</translation>
    </message>
    <message>
        <source>list of players</source>
        <translation>lista graczy</translation>
    </message>
    <message>
        <source>the steps before the first throw come after a throw</source>
        <translation>kroki sprzed pierwszego rzutu występują po rzucie</translation>
    </message>
    <message>
        <source>a second line of steps before the first throw</source>
        <translation>drugi wiersz kroków sprzed pierwszego rzutu</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>kroki</translation>
    </message>
    <message>
        <source>the steps before the first throw: %1</source>
        <translation>kroki sprzed pierwszego rzutu: %1</translation>
    </message>
    <message>
        <source>a throw after one that never ended</source>
        <translation>rzut po rzucie, który nigdy się nie skończył</translation>
    </message>
    <message>
        <source>the match holds more throws than a replay keeps (at most %1)</source>
        <translation>mecz ma więcej rzutów, niż mieści powtórka (najwyżej %1)</translation>
    </message>
    <message>
        <source>throw&apos;s number</source>
        <translation>numer rzutu</translation>
    </message>
    <message>
        <source>throw %1 comes where throw %2 should</source>
        <translation>rzut %1 występuje w miejscu rzutu %2</translation>
    </message>
    <message>
        <source>thrower</source>
        <translation>rzucający</translation>
    </message>
    <message>
        <source>projectile type</source>
        <translation>rodzaj pocisku</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>kąt</translation>
    </message>
    <message>
        <source>velocity</source>
        <translation>prędkość</translation>
    </message>
    <message>
        <source>the angle &quot;%1&quot; is not 1 to 3 digits</source>
        <translation>kąt „%1” nie ma od 1 do 3 cyfr</translation>
    </message>
    <message>
        <source>the velocity &quot;%1&quot; is not 1 to 3 digits</source>
        <translation>prędkość „%1” nie ma od 1 do 3 cyfr</translation>
    </message>
    <message>
        <source>throw&apos;s end</source>
        <translation>koniec rzutu</translation>
    </message>
    <message>
        <source>state fingerprint</source>
        <translation>odcisk stanu</translation>
    </message>
    <message>
        <source>throw %1: %2</source>
        <translation>rzut %1: %2</translation>
    </message>
    <message>
        <source>more steps where no throw has ended</source>
        <translation>dalsze kroki, choć żaden rzut się nie skończył</translation>
    </message>
    <message>
        <source>a second line of more steps after throw %1</source>
        <translation>drugi wiersz dalszych kroków po rzucie %1</translation>
    </message>
    <message>
        <source>throw that ended the round</source>
        <translation>rzut, który zakończył rundę</translation>
    </message>
    <message>
        <source>a round that ended with throw %1 comes after throw %2</source>
        <translation>runda zakończona rzutem %1 występuje po rzucie %2</translation>
    </message>
    <message>
        <source>a second round that ended with throw %1</source>
        <translation>druga runda zakończona rzutem %1</translation>
    </message>
    <message>
        <source>match&apos;s end</source>
        <translation>koniec meczu</translation>
    </message>
    <message>
        <source>rounds won</source>
        <translation>wygrane rundy</translation>
    </message>
    <message>
        <source>points</source>
        <translation>punkty</translation>
    </message>
    <message>
        <source>frags</source>
        <translation>fragi</translation>
    </message>
    <message>
        <source>the match is complete although no side won %1 rounds</source>
        <translation>mecz jest oznaczony jako pełny, choć żadna strona nie wygrała wymaganej liczby rund (%1)</translation>
    </message>
    <message>
        <source>the result counts %1 rounds where the replay ends %2</source>
        <translation>wynik liczy rundy: %1, a powtórka kończy ich: %2</translation>
    </message>
    <message>
        <source>the match is complete although its last throw never ended</source>
        <translation>mecz jest oznaczony jako pełny, choć jego ostatni rzut nigdy się nie skończył</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a step Brontix 2 records</source>
        <translation>„%1” nie jest krokiem, który zapisuje Brontix 2</translation>
    </message>
    <message>
        <source>it holds more steps than a throw can take (at most %1)</source>
        <translation>ma więcej kroków, niż może mieć rzut (najwyżej %1)</translation>
    </message>
    <message>
        <source>the match holds more steps than a replay keeps (at most %1)</source>
        <translation>mecz ma więcej kroków, niż mieści powtórka (najwyżej %1)</translation>
    </message>
    <message>
        <source>game type</source>
        <translation>rodzaj gry</translation>
    </message>
    <message>
        <source>time of day</source>
        <translation>pora dnia</translation>
    </message>
    <message>
        <source>frag limit</source>
        <translation>limit fragów</translation>
    </message>
    <message>
        <source>wind</source>
        <translation>wiatr</translation>
    </message>
    <message>
        <source>building height</source>
        <translation>wysokość budynków</translation>
    </message>
    <message>
        <source>wind gusts setting</source>
        <translation>ustawienie porywów</translation>
    </message>
    <message>
        <source>music setting</source>
        <translation>ustawienie muzyki</translation>
    </message>
    <message>
        <source>gravity</source>
        <translation>grawitacja</translation>
    </message>
</context>
<context>
    <name>screens::ChatBox</name>
    <message>
        <source>Say something to the others</source>
        <translation>Napisz coś do innych</translation>
    </message>
</context>
</TS>
