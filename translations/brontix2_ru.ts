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
    <name>frmDropout</name>
    <message>
        <source>Kept for %1 s</source>
        <translation>Ждём ещё %1 с</translation>
    </message>
    <message>
        <source>Dropped Out</source>
        <translation>Отключился</translation>
    </message>
    <message>
        <source>%1&apos;s computer has dropped out.</source>
        <translation>Компьютер игрока %1 отключился.</translation>
    </message>
    <message>
        <source>Let the Computer Play</source>
        <translation>Пусть играет компьютер</translation>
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
        <translation>Ключ</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>List this game for everyone in the group, so that they can join it without the code</source>
        <translation>Показать эту игру всей группе, чтобы войти можно было без кода</translation>
    </message>
    <message>
        <source>Connecting to the broker at %1</source>
        <translation>Подключение к брокеру %1</translation>
    </message>
    <message>
        <source>Read this code out to the players who join:</source>
        <translation>Продиктуйте этот код тем, кто входит:</translation>
    </message>
    <message>
        <source>Host a network game</source>
        <translation>Создать сетевую игру</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Broker</source>
        <translation>Брокер</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Enter the broker&apos;s host name</source>
        <translation>Введите имя хоста брокера</translation>
    </message>
    <message>
        <source>Everyone is here: Start begins the match</source>
        <translation>Все на месте: «Начать» запускает матч</translation>
    </message>
    <message>
        <source>Waiting for the players to join</source>
        <translation>Ожидание игроков</translation>
    </message>
</context>
<context>
    <name>frmJoin</name>
    <message>
        <source>Group key</source>
        <translation>Ключ группы</translation>
    </message>
    <message>
        <source>Cannot hear the games on the local network. Type the host&apos;s address and the code instead</source>
        <translation>Не слышно игр в локальной сети. Введите адрес хоста и код вручную</translation>
    </message>
    <message>
        <source>Cannot list the group&apos;s games: %1</source>
        <translation>Не удаётся показать игры группы: %1</translation>
    </message>
    <message>
        <source>Games on the local network and the broker</source>
        <translation>Игры в локальной сети и у брокера</translation>
    </message>
    <message>
        <source>Type the host&apos;s address, and its port after a colon if it has one, such as 192.168.1.20:47018</source>
        <translation>Введите адрес хоста и, если есть, порт после двоеточия, например 192.168.1.20:47018</translation>
    </message>
    <message>
        <source>  (started)</source>
        <translation>  (идёт)</translation>
    </message>
    <message>
        <source>Join a network game</source>
        <translation>Войти в сетевую игру</translation>
    </message>
    <message>
        <source>Games on the local network</source>
        <translation>Игры в локальной сети</translation>
    </message>
    <message>
        <source>Invite code</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ваше имя</translation>
    </message>
    <message>
        <source>No characters found</source>
        <translation>Нет персонажей</translation>
    </message>
    <message>
        <source>That is not an invite code. A code has eight letters and digits, such as K7M2-QX9P.</source>
        <translation>Это не код приглашения. В коде восемь букв и цифр, например K7M2-QX9P.</translation>
    </message>
    <message>
        <source>Enter a player name</source>
        <translation>Введите имя игрока</translation>
    </message>
    <message>
        <source>Enter the host&apos;s address, or choose a game from the list</source>
        <translation>Введите адрес хоста или выберите игру из списка</translation>
    </message>
    <message>
        <source>Enter the broker&apos;s host name</source>
        <translation>Введите имя хоста брокера</translation>
    </message>
    <message>
        <source>Joining the game</source>
        <translation>Вход в игру</translation>
    </message>
    <message>
        <source>Waiting for the host to start</source>
        <translation>Ждём, когда хост начнёт</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Смотреть</translation>
    </message>
    <message>
        <source>Watch the game without a seat</source>
        <translation>Смотреть игру без места</translation>
    </message>
    <message>
        <source>Asking the host to let us watch</source>
        <translation>Просим хоста разрешить смотреть</translation>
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
    <message numerus="yes">
        <source>%n throws</source>
        <translation>
            <numerusform>%n бросок</numerusform>
            <numerusform>%n броска</numerusform>
            <numerusform>%n бросков</numerusform>
        </translation>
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
    <message>
        <source>Test completed in %1 ms, adjusted timers to %2</source>
        <translation>Тест за %1 мс, таймеры на %2</translation>
    </message>
</context>
<context>
    <name>lobby</name>
    <message>
        <source>That is not a group key. A group key has sixteen letters and digits, such as K7M2-QX9P-AB3D-EF4G: your group&apos;s keeper gives it</source>
        <translation>Это не ключ группы. В ключе группы шестнадцать букв и цифр, например K7M2-QX9P-AB3D-EF4G: его даёт хранитель вашей группы</translation>
    </message>
    <message>
        <source>That is not a broker&apos;s address. Type its host name or IP address, and its port after a colon when it is not 8883, such as broker.example.org:8883.</source>
        <translation>Это не адрес брокера. Введите имя хоста или IP-адрес и порт после двоеточия, если он не 8883, например broker.example.org:8883.</translation>
    </message>
    <message>
        <source>Enter the group key your group&apos;s keeper gave, such as K7M2-QX9P-AB3D-EF4G.</source>
        <translation>Введите ключ группы, который дал хранитель вашей группы, например K7M2-QX9P-AB3D-EF4G.</translation>
    </message>
    <message>
        <source>That is no invite code: eight letters and digits, such as K7M2-QX9P</source>
        <translation>Это не код приглашения: восемь букв и цифр, например K7M2-QX9P</translation>
    </message>
    <message>
        <source>Internet (broker)</source>
        <translation>Интернет (брокер)</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Локальная сеть</translation>
    </message>
    <message>
        <source>open</source>
        <comment>a seat&apos;s state</comment>
        <translation>свободно</translation>
    </message>
    <message>
        <source>here</source>
        <comment>a seat&apos;s state</comment>
        <translation>здесь</translation>
    </message>
    <message>
        <source>joined</source>
        <comment>a seat&apos;s state</comment>
        <translation>вошёл</translation>
    </message>
    <message>
        <source>dropped</source>
        <comment>a seat&apos;s state</comment>
        <translation>отключён</translation>
    </message>
    <message>
        <source>Network play is not available on this computer: %1</source>
        <translation>Сетевая игра недоступна на этом компьютере: %1</translation>
    </message>
</context>
<context>
    <name>model::Battle</name>
    <message>
        <source>throw %1</source>
        <translation>бросок %1</translation>
    </message>
    <message>
        <source>a step that could not have happened there</source>
        <translation>шаг, которого там не могло быть</translation>
    </message>
    <message>
        <source>it ends in another state than it did when it was recorded</source>
        <translation>он заканчивается в другом состоянии, чем при записи</translation>
    </message>
    <message>
        <source>steps were left after its flight ended</source>
        <translation>после конца полёта остались шаги</translation>
    </message>
    <message>
        <source>a step waits for a pause that never came</source>
        <translation>шаг ждёт паузы, которой не было</translation>
    </message>
    <message>
        <source>its steps ran out before its flight ended</source>
        <translation>шаги кончились раньше конца полёта</translation>
    </message>
    <message>
        <source>the throw could not be made at that turn</source>
        <translation>бросок нельзя было сделать в этот ход</translation>
    </message>
    <message>
        <source>the start of the match</source>
        <translation>начало матча</translation>
    </message>
    <message>
        <source>The recorded match departs from this game at %1: %2.</source>
        <translation>Запись расходится с этой игрой (%1): %2.</translation>
    </message>
</context>
<context>
    <name>net::LanClient</name>
    <message>
        <source>nobody hosts a game there. Check the address and port, and that the host&apos;s game is open</source>
        <translation>там никто не создал игру. Проверьте адрес и порт и открыта ли игра у хоста</translation>
    </message>
    <message>
        <source>no computer has that name. Check the address</source>
        <translation>нет компьютера с таким именем. Проверьте адрес</translation>
    </message>
    <message>
        <source>the host closed the connection</source>
        <translation>хост закрыл соединение</translation>
    </message>
    <message>
        <source>the network did not carry it. Check this computer&apos;s network connection</source>
        <translation>сеть не передала данные. Проверьте сетевое подключение этого компьютера</translation>
    </message>
    <message>
        <source>the connection failed. Check the network and try again</source>
        <translation>соединение не удалось. Проверьте сеть и попробуйте снова</translation>
    </message>
    <message>
        <source>no answer within %1 s. Check the address, and that both computers are on one network</source>
        <translation>нет ответа за %1 с. Проверьте адрес и что оба компьютера в одной сети</translation>
    </message>
    <message>
        <source>Lost the connection to the host at %1: %2</source>
        <translation>Потеряно соединение с хостом %1: %2</translation>
    </message>
    <message>
        <source>Could not reach the host at %1: %2</source>
        <translation>Не удалось связаться с хостом %1: %2</translation>
    </message>
</context>
<context>
    <name>net::LanHost</name>
    <message>
        <source>Cannot host a game on port %1: another program uses it. Close that program and host again</source>
        <translation>Нельзя создать игру на порту %1: его занимает другая программа. Закройте её и создайте игру снова</translation>
    </message>
    <message>
        <source>Cannot host a game on port %1: this computer does not allow it. Check its network settings</source>
        <translation>Нельзя создать игру на порту %1: этот компьютер не разрешает. Проверьте его сетевые настройки</translation>
    </message>
    <message>
        <source>it made way for a newer connection</source>
        <translation>оно уступило место более новому соединению</translation>
    </message>
    <message>
        <source>it closed the connection</source>
        <translation>он закрыл соединение</translation>
    </message>
    <message>
        <source>its connection broke</source>
        <translation>его соединение оборвалось</translation>
    </message>
    <message>
        <source>it stopped reading</source>
        <translation>он перестал читать</translation>
    </message>
</context>
<context>
    <name>net::MatchSession</name>
    <message>
        <source>That code is not this game&apos;s. Ask the host for the code</source>
        <translation>Этот код не от этой игры. Спросите код у хоста</translation>
    </message>
    <message>
        <source>The host did not answer within %1 s. Check the address and that the host&apos;s game is open</source>
        <translation>Хост не ответил за %1 с. Проверьте адрес и открыта ли игра у хоста</translation>
    </message>
    <message>
        <source>This match speaks network version %1 and the joiner version %2. Both computers need the same release of Brontix 2</source>
        <translation>Этот матч использует сетевую версию %1, а входящий — версию %2. На обоих компьютерах нужен один выпуск Brontix 2</translation>
    </message>
    <message>
        <source>Seat %1 is not waiting for that player. Rejoin under the name you played with</source>
        <translation>Место %1 ждёт не этого игрока. Войдите снова под именем, с которым играли</translation>
    </message>
    <message>
        <source>The match has started. Join the host&apos;s next match</source>
        <translation>Матч уже начался. Войдите в следующий матч хоста</translation>
    </message>
    <message>
        <source>The match is full. Join the host&apos;s next match</source>
        <translation>Матч заполнен. Войдите в следующий матч хоста</translation>
    </message>
    <message>
        <source>The host turned us away: %1</source>
        <translation>Хост нам отказал: %1</translation>
    </message>
    <message>
        <source>The game of seat %1 departed from the match at throw %2</source>
        <translation>Игра места %1 разошлась с матчем на броске %2</translation>
    </message>
    <message>
        <source>The host gave us another seat than ours</source>
        <translation>Хост дал нам не наше место</translation>
    </message>
    <message>
        <source>The host&apos;s welcome lists no host</source>
        <translation>В приветствии хоста нет хоста</translation>
    </message>
    <message>
        <source>The host gave our seat to another connection</source>
        <translation>Хост отдал наше место другому соединению</translation>
    </message>
    <message>
        <source>The host left the match: the broker lost its connection</source>
        <translation>Хост покинул матч: брокер потерял его соединение</translation>
    </message>
    <message>
        <source>the broker lost its connection</source>
        <translation>брокер потерял его соединение</translation>
    </message>
    <message>
        <source>The host lost our connection</source>
        <translation>Хост потерял наше соединение</translation>
    </message>
    <message>
        <source>Our game departed from the match at throw %1</source>
        <translation>Наша игра разошлась с матчем на броске %1</translation>
    </message>
    <message>
        <source>The host left the match</source>
        <translation>Хост покинул матч</translation>
    </message>
    <message>
        <source>We left the match</source>
        <translation>Мы покинули матч</translation>
    </message>
    <message>
        <source>The host stopped answering</source>
        <translation>Хост перестал отвечать</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Место %1</translation>
    </message>
    <message>
        <source>The host&apos;s computer plays the first player</source>
        <translation>Компьютер хоста играет за первого игрока</translation>
    </message>
    <message>
        <source>The rejoiner holds more throws than the match has made</source>
        <translation>У вернувшегося больше бросков, чем сделано в матче</translation>
    </message>
    <message>
        <source>%1 was lost: %2</source>
        <translation>%1 потерян: %2</translation>
    </message>
    <message>
        <source>%1 left the match</source>
        <translation>%1 покинул матч</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 ушёл</translation>
    </message>
    <message>
        <source>no word from it for %1 s</source>
        <translation>нет вестей уже %1 с</translation>
    </message>
    <message>
        <source>its connection closed (%1)</source>
        <translation>соединение закрылось (%1)</translation>
    </message>
    <message>
        <source>This match speaks network version %1 and the spectator version %2. Both computers need the same release of Brontix 2</source>
        <translation>Этот матч использует сетевую версию %1, а зритель — версию %2. На обоих компьютерах нужен один выпуск Brontix 2</translation>
    </message>
    <message>
        <source>The match has as many spectators as it takes (%1)</source>
        <translation>В матче уже столько зрителей, сколько он принимает (%1)</translation>
    </message>
    <message>
        <source>Too many spectators are arriving at once. Try again in a moment</source>
        <translation>Слишком много зрителей входят сразу. Попробуйте снова через минуту</translation>
    </message>
</context>
<context>
    <name>net::MqttCarrier</name>
    <message>
        <source>The broker does not let this game be followed. Ask the group&apos;s keeper to set it up with the game&apos;s own configuration</source>
        <translation>Брокер не даёт следить за этой игрой. Попросите хранителя группы настроить его по конфигурации игры</translation>
    </message>
    <message>
        <source>The game could not set up its connection to the broker</source>
        <translation>Игре не удалось настроить соединение с брокером</translation>
    </message>
    <message>
        <source>Cannot read the broker&apos;s certificate file %1. Check the file that BRONTIX2_BROKER_CA names</source>
        <translation>Не удаётся прочитать файл сертификата брокера %1. Проверьте файл, указанный в BRONTIX2_BROKER_CA</translation>
    </message>
    <message>
        <source>The broker at %1 is not one this game trusts: its certificate could not be checked. Check the address, and name the broker&apos;s CA certificate in BRONTIX2_BROKER_CA if your group&apos;s keeper made one</source>
        <translation>Эта игра не доверяет брокеру %1: его сертификат не удалось проверить. Проверьте адрес и укажите CA-сертификат брокера в BRONTIX2_BROKER_CA, если хранитель вашей группы его создал</translation>
    </message>
    <message>
        <source>Cannot reach the broker at %1. Check the address and port, your network connection, and that the broker is running</source>
        <translation>Не удаётся связаться с брокером %1. Проверьте адрес и порт, сетевое подключение и работает ли брокер</translation>
    </message>
    <message>
        <source>Cannot find the broker %1. Check its address</source>
        <translation>Не найден брокер %1. Проверьте его адрес</translation>
    </message>
    <message>
        <source>The broker at %1 turned the group key away. Check the key your group&apos;s keeper gave</source>
        <translation>Брокер %1 не принял ключ группы. Проверьте ключ, который дал хранитель вашей группы</translation>
    </message>
    <message>
        <source>The broker at %1 turned the game away. Ask your group&apos;s keeper whether it takes players now</source>
        <translation>Брокер %1 не принял игру. Спросите хранителя вашей группы, принимает ли он сейчас игроков</translation>
    </message>
    <message>
        <source>Lost the connection to the broker at %1. Check your network connection, and that the broker is still running</source>
        <translation>Потеряно соединение с брокером %1. Проверьте сетевое подключение и работает ли ещё брокер</translation>
    </message>
    <message>
        <source>the connection was lost</source>
        <translation>соединение потеряно</translation>
    </message>
</context>
<context>
    <name>online::MatchLink</name>
    <message>
        <source>The match stopped: %1</source>
        <translation>Матч остановлен: %1</translation>
    </message>
    <message>
        <source>%1&apos;s game went out of step at throw %2: the match stopped.</source>
        <translation>Игра игрока %1 рассинхронизировалась на броске %2: матч остановлен.</translation>
    </message>
    <message>
        <source>This computer&apos;s game went out of step with %1&apos;s at throw %2 (%3): the match stopped.</source>
        <translation>Игра этого компьютера разошлась с игрой игрока %1 на броске %2 (%3): матч остановлен.</translation>
    </message>
    <message>
        <source> Its records could not be saved.</source>
        <translation> Записи сохранить не удалось.</translation>
    </message>
    <message>
        <source> Both games&apos; records are saved as replays in %1.</source>
        <translation> Записи обеих игр сохранены как повторы в %1.</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Игрок %1</translation>
    </message>
    <message>
        <source>This computer does not have %1&apos;s character, %2: the match cannot be played here.</source>
        <translation>На этом компьютере нет персонажа игрока %1, %2: матч здесь сыграть нельзя.</translation>
    </message>
    <message>
        <source>the state after it differs</source>
        <translation>состояние после него отличается</translation>
    </message>
    <message>
        <source>it came while another throw was under way</source>
        <translation>он пришёл во время другого броска</translation>
    </message>
</context>
<context>
    <name>online::NetworkGame</name>
    <message>
        <source>Player %1</source>
        <translation>Игрок %1</translation>
    </message>
</context>
<context>
    <name>replay</name>
    <message>
        <source>The file is too large to be a Brontix 2 replay (%1 MB; a replay is at most %2 MB).</source>
        <translation>Файл слишком велик для повтора Brontix 2 (%1 МБ; повтор не больше %2 МБ).</translation>
    </message>
    <message>
        <source>The replay is damaged at line %1: %2.</source>
        <translation>Повтор повреждён в строке %1: %2.</translation>
    </message>
    <message>
        <source>The replay file is cut off in line %1, before its first throw.</source>
        <translation>Файл повтора обрывается в строке %1, до первого броска.</translation>
    </message>
    <message>
        <source>The replay file is cut off in line %1; the match is kept up to throw %2.</source>
        <translation>Файл повтора обрывается в строке %1; матч сохранён до броска %2.</translation>
    </message>
    <message>
        <source>The replay file could not be read to its end.</source>
        <translation>Файл повтора не удалось прочитать до конца.</translation>
    </message>
    <message>
        <source>the line is longer than any replay line (%1 MB)</source>
        <translation>строка длиннее любой строки повтора (%1 МБ)</translation>
    </message>
    <message>
        <source>The replay file is cut off inside its first line.</source>
        <translation>Файл повтора обрывается в первой строке.</translation>
    </message>
    <message>
        <source>This file is not a Brontix 2 replay.</source>
        <translation>Этот файл — не повтор Brontix 2.</translation>
    </message>
    <message>
        <source>The replay file is empty.</source>
        <translation>Файл повтора пуст.</translation>
    </message>
    <message>
        <source>There is no replay file at %1.</source>
        <translation>По пути %1 нет файла повтора.</translation>
    </message>
    <message>
        <source>%1 is not a replay file.</source>
        <translation>%1 — не файл повтора.</translation>
    </message>
    <message>
        <source>The replay file %1 could not be opened (%2).</source>
        <translation>Не удалось открыть файл повтора %1 (%2).</translation>
    </message>
    <message>
        <source>The replay is damaged at its end: its result does not read.</source>
        <translation>Повтор повреждён в конце: его результат не читается.</translation>
    </message>
    <message>
        <source>The replay is damaged at its end.</source>
        <translation>Повтор повреждён в конце.</translation>
    </message>
    <message>
        <source>This is not a replay file.</source>
        <translation>Это не файл повтора.</translation>
    </message>
    <message>
        <source>The file is too large to be a Brontix 2 replay.</source>
        <translation>Файл слишком велик для повтора Brontix 2.</translation>
    </message>
    <message>
        <source>The file could not be opened (%1).</source>
        <translation>Не удалось открыть файл (%1).</translation>
    </message>
    <message>
        <source>The replay is damaged at line 1: %1.</source>
        <translation>Повтор повреждён в строке 1: %1.</translation>
    </message>
    <message>
        <source>the %1 is missing</source>
        <translation>нет поля «%1»</translation>
    </message>
    <message>
        <source>the %1 must be a whole number</source>
        <translation>поле «%1» должно быть целым числом</translation>
    </message>
    <message>
        <source>the %1 must be %2 to %3, not %4</source>
        <translation>поле «%1» должно быть от %2 до %3, а не %4</translation>
    </message>
    <message>
        <source>the %1 must be a number</source>
        <translation>поле «%1» должно быть числом</translation>
    </message>
    <message>
        <source>the %1 must be true or false</source>
        <translation>поле «%1» должно быть «да» или «нет»</translation>
    </message>
    <message>
        <source>the %1 must be text</source>
        <translation>поле «%1» должно быть текстом</translation>
    </message>
    <message>
        <source>the %1 is longer than %2 characters</source>
        <translation>поле «%1» длиннее допустимого (предел в знаках: %2)</translation>
    </message>
    <message>
        <source>the %1 must be %2 hex digits</source>
        <translation>поле «%1» должно состоять из шестнадцатеричных цифр (их должно быть %2)</translation>
    </message>
    <message>
        <source>the %1 must be a list</source>
        <translation>поле «%1» должно быть списком</translation>
    </message>
    <message>
        <source>the %1 must hold %2 entries, not %3</source>
        <translation>в поле «%1» должно быть элементов: %2, а не %3</translation>
    </message>
    <message>
        <source>the %1 must hold %2 to %3 entries, not %4</source>
        <translation>в поле «%1» должно быть элементов: от %2 до %3, а не %4</translation>
    </message>
    <message>
        <source>a player&apos;s entry is not an object</source>
        <translation>запись игрока — не объект</translation>
    </message>
    <message>
        <source>player&apos;s name</source>
        <translation>имя игрока</translation>
    </message>
    <message>
        <source>player&apos;s character</source>
        <translation>персонаж игрока</translation>
    </message>
    <message>
        <source>player&apos;s computer level</source>
        <translation>уровень компьютера игрока</translation>
    </message>
    <message>
        <source>a player has no name</source>
        <translation>у игрока нет имени</translation>
    </message>
    <message>
        <source>the character &quot;%1&quot; cannot be a character&apos;s name</source>
        <translation>«%1» не может быть именем персонажа</translation>
    </message>
    <message>
        <source>the line is not a JSON object</source>
        <translation>строка — не объект JSON</translation>
    </message>
    <message>
        <source>it comes after the match&apos;s result</source>
        <translation>она идёт после итога матча</translation>
    </message>
    <message>
        <source>a second header</source>
        <translation>второй заголовок</translation>
    </message>
    <message>
        <source>the line is of a kind no replay holds</source>
        <translation>строка такого вида, какого нет ни в одном повторе</translation>
    </message>
    <message>
        <source>format</source>
        <translation>формат</translation>
    </message>
    <message>
        <source>This replay was made by a newer version of Brontix 2; this version (%1) cannot read it.</source>
        <translation>Этот повтор записан более новой версией Brontix 2; эта версия (%1) не может его прочитать.</translation>
    </message>
    <message>
        <source>This replay was made by a newer version of Brontix 2 (%1); this version (%2) cannot read it.</source>
        <translation>Этот повтор записан более новой версией Brontix 2 (%1); эта версия (%2) не может его прочитать.</translation>
    </message>
    <message>
        <source>simulation version</source>
        <translation>версия симуляции</translation>
    </message>
    <message>
        <source>This replay needs version %1 of the Brontix 2 simulation, and this version of the game plays version %2, so it cannot show that match.</source>
        <translation>Этому повтору нужна версия %1 симуляции Brontix 2, а эта версия игры работает с версией %2, поэтому показать тот матч она не может.</translation>
    </message>
    <message>
        <source>game version</source>
        <translation>версия игры</translation>
    </message>
    <message>
        <source>seed</source>
        <translation>зерно</translation>
    </message>
    <message>
        <source>starting wind</source>
        <translation>начальный ветер</translation>
    </message>
    <message>
        <source>the match settings are missing</source>
        <translation>нет настроек матча</translation>
    </message>
    <message>
        <source>list of players</source>
        <translation>список игроков</translation>
    </message>
    <message>
        <source>the steps before the first throw come after a throw</source>
        <translation>шаги до первого броска идут после броска</translation>
    </message>
    <message>
        <source>a second line of steps before the first throw</source>
        <translation>вторая строка шагов до первого броска</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>шаги</translation>
    </message>
    <message>
        <source>the steps before the first throw: %1</source>
        <translation>шаги до первого броска: %1</translation>
    </message>
    <message>
        <source>a throw after one that never ended</source>
        <translation>бросок после броска, который так и не закончился</translation>
    </message>
    <message>
        <source>the match holds more throws than a replay keeps (at most %1)</source>
        <translation>в матче больше бросков, чем вмещает повтор (не более %1)</translation>
    </message>
    <message>
        <source>throw&apos;s number</source>
        <translation>номер броска</translation>
    </message>
    <message>
        <source>throw %1 comes where throw %2 should</source>
        <translation>бросок %1 стоит на месте броска %2</translation>
    </message>
    <message>
        <source>thrower</source>
        <translation>бросающий</translation>
    </message>
    <message>
        <source>projectile type</source>
        <translation>тип снаряда</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>угол</translation>
    </message>
    <message>
        <source>velocity</source>
        <translation>скорость</translation>
    </message>
    <message>
        <source>the angle &quot;%1&quot; is not 1 to 3 digits</source>
        <translation>в угле «%1» не от 1 до 3 цифр</translation>
    </message>
    <message>
        <source>the velocity &quot;%1&quot; is not 1 to 3 digits</source>
        <translation>в скорости «%1» не от 1 до 3 цифр</translation>
    </message>
    <message>
        <source>throw&apos;s end</source>
        <translation>конец броска</translation>
    </message>
    <message>
        <source>state fingerprint</source>
        <translation>отпечаток состояния</translation>
    </message>
    <message>
        <source>throw %1: %2</source>
        <translation>бросок %1: %2</translation>
    </message>
    <message>
        <source>more steps where no throw has ended</source>
        <translation>ещё шаги, когда ни один бросок не закончился</translation>
    </message>
    <message>
        <source>a second line of more steps after throw %1</source>
        <translation>вторая строка дополнительных шагов после броска %1</translation>
    </message>
    <message>
        <source>throw that ended the round</source>
        <translation>бросок, закончивший раунд</translation>
    </message>
    <message>
        <source>a round that ended with throw %1 comes after throw %2</source>
        <translation>раунд, закончившийся броском %1, идёт после броска %2</translation>
    </message>
    <message>
        <source>a second round that ended with throw %1</source>
        <translation>второй раунд, закончившийся броском %1</translation>
    </message>
    <message>
        <source>match&apos;s end</source>
        <translation>конец матча</translation>
    </message>
    <message>
        <source>rounds won</source>
        <translation>выигранные раунды</translation>
    </message>
    <message>
        <source>points</source>
        <translation>очки</translation>
    </message>
    <message>
        <source>frags</source>
        <translation>фраги</translation>
    </message>
    <message>
        <source>the match is complete although no side won %1 rounds</source>
        <translation>матч отмечен как завершённый, хотя ни одна сторона не выиграла нужного числа раундов (%1)</translation>
    </message>
    <message>
        <source>the result counts %1 rounds where the replay ends %2</source>
        <translation>в итоге раундов: %1, а в повторе их закончилось: %2</translation>
    </message>
    <message>
        <source>the match is complete although its last throw never ended</source>
        <translation>матч отмечен как завершённый, хотя его последний бросок так и не закончился</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a step Brontix 2 records</source>
        <translation>«%1» — не шаг, который записывает Brontix 2</translation>
    </message>
    <message>
        <source>it holds more steps than a throw can take (at most %1)</source>
        <translation>в нём больше шагов, чем может быть у броска (не более %1)</translation>
    </message>
    <message>
        <source>the match holds more steps than a replay keeps (at most %1)</source>
        <translation>в матче больше шагов, чем вмещает повтор (не более %1)</translation>
    </message>
    <message>
        <source>game type</source>
        <translation>тип игры</translation>
    </message>
    <message>
        <source>time of day</source>
        <translation>время суток</translation>
    </message>
    <message>
        <source>frag limit</source>
        <translation>лимит фрагов</translation>
    </message>
    <message>
        <source>wind</source>
        <translation>ветер</translation>
    </message>
    <message>
        <source>building height</source>
        <translation>высота зданий</translation>
    </message>
    <message>
        <source>wind gusts setting</source>
        <translation>настройка порывов</translation>
    </message>
    <message>
        <source>music setting</source>
        <translation>настройка музыки</translation>
    </message>
    <message>
        <source>gravity</source>
        <translation>гравитация</translation>
    </message>
</context>
<context>
    <name>screens::ChatBox</name>
    <message>
        <source>Say something to the others</source>
        <translation>Скажите что-нибудь остальным</translation>
    </message>
</context>
</TS>
