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
</TS>
