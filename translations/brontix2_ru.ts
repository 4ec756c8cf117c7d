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
    <message>
        <source>Rookie</source>
        <translation>Новичок</translation>
    </message>
    <message>
        <source>Gunner</source>
        <translation>Стрелок</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Бывалый</translation>
    </message>
    <message>
        <source>Veteran</source>
        <translation>Ветеран</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Ас</translation>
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
    <message>
        <source>Replay Ended</source>
        <translation>Повтор окончен</translation>
    </message>
    <message>
        <source>Watch Again</source>
        <translation>Ещё раз</translation>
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
    <name>frmReplays</name>
    <message>
        <source>Replays</source>
        <translation>Повторы</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Игроки</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Игра</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Итог</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Смотреть</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Назвать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>%1, frag limit %2</source>
        <translation>%1, лимит %2</translation>
    </message>
    <message>
        <source>2 vs 2</source>
        <translation>2 на 2</translation>
    </message>
    <message>
        <source>1 vs 1</source>
        <translation>1 на 1</translation>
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
        <translation>%1 против %2</translation>
    </message>
    <message>
        <source> &amp; </source>
        <translation> &amp; </translation>
    </message>
    <message>
        <source>Cannot be played</source>
        <translation>Не воспроизводится</translation>
    </message>
    <message>
        <source>Not finished</source>
        <translation>Не окончен</translation>
    </message>
    <message>
        <source>Left at %1 - %2</source>
        <translation>Брошен при %1 - %2</translation>
    </message>
    <message>
        <source>%1 won %2 - %3</source>
        <translation>Победа: %1, %2 - %3</translation>
    </message>
    <message>
        <source>1 throw</source>
        <translation>1 бросок</translation>
    </message>
    <message>
        <source>%1 throws</source>
        <translation>Бросков: %1</translation>
    </message>
    <message>
        <source>%1, %2 min</source>
        <translation>%1, %2 мин</translation>
    </message>
    <message>
        <source>Enter plays, F2 renames, Delete deletes, Escape closes.</source>
        <translation>Enter — смотреть, F2 — переименовать, Delete — удалить, Esc — закрыть.</translation>
    </message>
    <message>
        <source>No replays yet. Every match played is recorded here.</source>
        <translation>Повторов пока нет. Каждый сыгранный матч записывается сюда.</translation>
    </message>
    <message>
        <source>Cannot be played: %1</source>
        <translation>Не воспроизводится: %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Файл: %1</translation>
    </message>
    <message>
        <source>Type the new name and press Enter; Escape keeps the old one.</source>
        <translation>Введите новое имя и нажмите Enter; Esc оставит прежнее.</translation>
    </message>
    <message>
        <source>No replay is chosen.</source>
        <translation>Повтор не выбран.</translation>
    </message>
    <message>
        <source>A replay needs a name.</source>
        <translation>У повтора должно быть имя.</translation>
    </message>
    <message>
        <source>A name cannot begin with a dot: the file would be hidden.</source>
        <translation>Имя не может начинаться с точки: файл стал бы скрытым.</translation>
    </message>
    <message>
        <source>A name cannot hold a slash, a backslash or a control character.</source>
        <translation>Имя не может содержать косую черту, обратную косую черту или управляющий символ.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>Имя слишком длинное.</translation>
    </message>
    <message>
        <source>There is already a file named %1.</source>
        <translation>Файл с именем %1 уже есть.</translation>
    </message>
    <message>
        <source>The replay could not be renamed (%1).</source>
        <translation>Не удалось переименовать повтор (%1).</translation>
    </message>
    <message>
        <source>Delete the replay %1? It cannot be brought back.</source>
        <translation>Удалить повтор %1? Его нельзя будет вернуть.</translation>
    </message>
    <message>
        <source>Delete Replay</source>
        <translation>Удалить повтор</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Оставить</translation>
    </message>
    <message>
        <source>%1 could not be deleted (%2).</source>
        <translation>Не удалось удалить %1 (%2).</translation>
    </message>
    <message>
        <source>No file manager could be opened on %1.</source>
        <translation>Не удалось открыть файловый менеджер для %1.</translation>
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
    <message>
        <source>Replays</source>
        <translation>Повторы</translation>
    </message>
</context>
<context>
    <name>frmSynchronization</name>
    <message>
        <source>Synchronizing Tests</source>
        <translation>Синхронизация</translation>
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
