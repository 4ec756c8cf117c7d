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
</context>
<context>
    <name>frmSynchronization</name>
    <message>
        <source>Synchronizing Tests</source>
        <translation>Test synchronizacji</translation>
    </message>
</context>
</TS>
