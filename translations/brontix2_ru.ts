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
    <message>
        <source>Brontix</source>
        <translation>Brontix</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Счёт:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Frags</source>
        <translation>Фраги</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Меткость</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source> Frag Limit</source>
        <translation> Лимит</translation>
    </message>
    <message>
        <source> Round</source>
        <translation> Раунд</translation>
    </message>
    <message>
        <source> Score:</source>
        <translation> Счёт:</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Сила</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>Бросок</translation>
    </message>
    <message>
        <source>The recording ends here.</source>
        <translation>Запись на этом заканчивается.</translation>
    </message>
    <message>
        <source>Brontix 2</source>
        <translation>Brontix 2</translation>
    </message>
    <message>
        <source>Replay paused</source>
        <translation>Повтор на паузе</translation>
    </message>
    <message>
        <source>Replay %1x</source>
        <translation>Повтор %1x</translation>
    </message>
    <message>
        <source>%1 - %2 - throw %3 of %4, round %5</source>
        <translation>%1 - %2 - бросок %3 из %4, раунд %5</translation>
    </message>
    <message>
        <source>%1 - %2 pts</source>
        <translation>%1 - %2 очк.</translation>
    </message>
    <message>
        <source>%1 pps</source>
        <translation>%1 пикс/с</translation>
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
    <name>frmLoading</name>
    <message>
        <source>Synchronizing Timers...</source>
        <translation>Синхронизация таймеров...</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Off edge???</source>
        <translation>За краем???</translation>
    </message>
    <message>
        <source>Collision???</source>
        <translation>Столкновение???</translation>
    </message>
    <message>
        <source>Rendering Sky...</source>
        <translation>Рисуем небо...</translation>
    </message>
    <message>
        <source>Rendering Buildings...</source>
        <translation>Рисуем здания...</translation>
    </message>
    <message>
        <source>Rendering Player %1...</source>
        <translation>Рисуем игрока %1...</translation>
    </message>
    <message>
        <source>Creating Wind...</source>
        <translation>Создаём ветер...</translation>
    </message>
</context>
<context>
    <name>frmPlayer</name>
    <message>
        <source>Player %1</source>
        <translation>Игрок %1</translation>
    </message>
    <message>
        <source>Computer: Rookie</source>
        <translation>Компьютер: Новичок</translation>
    </message>
    <message>
        <source>Computer: Gunner</source>
        <translation>Компьютер: Стрелок</translation>
    </message>
    <message>
        <source>Computer: Regular</source>
        <translation>Компьютер: Бывалый</translation>
    </message>
    <message>
        <source>Computer: Veteran</source>
        <translation>Компьютер: Ветеран</translation>
    </message>
    <message>
        <source>Computer: Ace</source>
        <translation>Компьютер: Ас</translation>
    </message>
    <message>
        <source>Another computer</source>
        <translation>Другой компьютер</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Человек</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Игрок</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>No characters found</source>
        <translation>Нет персонажей</translation>
    </message>
    <message>
        <source>Enter a player name</source>
        <translation>Введите имя игрока</translation>
    </message>
    <message>
        <source>Brontix 2</source>
        <translation>Brontix 2</translation>
    </message>
    <message>
        <source>Computer %1</source>
        <translation>Компьютер %1</translation>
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
<context>
    <name>frmSynchronization</name>
    <message>
        <source>Synchronizing Tests</source>
        <translation>Синхронизация</translation>
    </message>
</context>
</TS>
