<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>frmBrontix</name>
    <message>
        <source>Angle of the throw, in degrees</source>
        <translation>Угол броска в градусах</translation>
    </message>
    <message>
        <source>Speed of the throw</source>
        <translation>Скорость броска</translation>
    </message>
    <message>
        <source>Which way the wind blows</source>
        <translation>Куда дует ветер</translation>
    </message>
    <message>
        <source>Strength of the wind</source>
        <translation>Сила ветра</translation>
    </message>
    <message>
        <source>Rounds a side must win to take the match</source>
        <translation>Раунды, которые стороне нужно выиграть, чтобы взять матч</translation>
    </message>
    <message>
        <source>The round being played</source>
        <translation>Текущий раунд</translation>
    </message>
    <message>
        <source>Rounds won by the left side and by the right side</source>
        <translation>Раунды, выигранные левой и правой стороной</translation>
    </message>
    <message>
        <source>Throw with this angle and velocity</source>
        <translation>Бросить с этим углом и скоростью</translation>
    </message>
</context>
<context>
    <name>frmCredits</name>
    <message>
        <source>Brontix Credits</source>
        <translation>Титры Brontix</translation>
    </message>
    <message>
        <source>Credits Completed</source>
        <translation>Титры окончены</translation>
    </message>
</context>
<context>
    <name>frmEndgame</name>
    <message>
        <source>Game Over</source>
        <translation>Игра окончена</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Game Paused</source>
        <translation>Игра на паузе</translation>
    </message>
    <message>
        <source>Replay Paused</source>
        <translation>Повтор на паузе</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Покинуть</translation>
    </message>
    <message>
        <source>Thanks for Playing</source>
        <translation>Спасибо за игру</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Ещё раз</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Заново</translation>
    </message>
    <message>
        <source>View Credits</source>
        <translation>Титры</translation>
    </message>
</context>
<context>
    <name>frmSetup</name>
    <message>
        <source>Setup</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Gravity Level (0.5 - 20)</source>
        <translation>Гравитация (0.5 - 20)</translation>
    </message>
    <message>
        <source>Game Type</source>
        <translation>Режим игры</translation>
    </message>
    <message>
        <source>Time of Day</source>
        <translation>Время суток</translation>
    </message>
    <message>
        <source>Frag Limit</source>
        <translation>Лимит фрагов</translation>
    </message>
    <message>
        <source>Wind Extremity</source>
        <translation>Сила ветра</translation>
    </message>
    <message>
        <source>Building Height</source>
        <translation>Высота зданий</translation>
    </message>
    <message>
        <source>  Wind Gusts</source>
        <translation>  Порывы</translation>
    </message>
    <message>
        <source>  Music</source>
        <translation>Музыка</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>1 vs 1</source>
        <translation>1 на 1</translation>
    </message>
    <message>
        <source>2 vs 2</source>
        <translation>2 на 2</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Случайно</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Ночь</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Brontix 2 - The Return</source>
        <translation>Brontix 2 - Возвращение</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Играть</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Brontix 2</source>
        <translation>Brontix 2</translation>
    </message>
</context>
</TS>
