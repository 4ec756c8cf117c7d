<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>frmBrontix</name>
    <message>
        <source>Angle of the throw, in degrees</source>
        <translation>Ángulo del lanzamiento, en grados</translation>
    </message>
    <message>
        <source>Speed of the throw</source>
        <translation>Velocidad del lanzamiento</translation>
    </message>
    <message>
        <source>Which way the wind blows</source>
        <translation>Hacia dónde sopla el viento</translation>
    </message>
    <message>
        <source>Strength of the wind</source>
        <translation>Fuerza del viento</translation>
    </message>
    <message>
        <source>Rounds a side must win to take the match</source>
        <translation>Rondas que un bando debe ganar para llevarse la partida</translation>
    </message>
    <message>
        <source>The round being played</source>
        <translation>La ronda en juego</translation>
    </message>
    <message>
        <source>Rounds won by the left side and by the right side</source>
        <translation>Rondas ganadas por el bando izquierdo y por el derecho</translation>
    </message>
    <message>
        <source>Throw with this angle and velocity</source>
        <translation>Lanzar con este ángulo y esta velocidad</translation>
    </message>
    <message>
        <source>Brontix</source>
        <translation>Brontix</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Final:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Frags</source>
        <translation>Frags</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source> Frag Limit</source>
        <translation> Límite</translation>
    </message>
    <message>
        <source> Round</source>
        <translation> Ronda</translation>
    </message>
    <message>
        <source> Score:</source>
        <translation> Total</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Alza</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Fuerza</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>Lanzar</translation>
    </message>
    <message>
        <source>The recording ends here.</source>
        <translation>La grabación termina aquí.</translation>
    </message>
    <message>
        <source>Brontix 2</source>
        <translation>Brontix 2</translation>
    </message>
    <message>
        <source>Replay paused</source>
        <translation>Repetición en pausa</translation>
    </message>
    <message>
        <source>Replay %1x</source>
        <translation>Repetición %1x</translation>
    </message>
    <message>
        <source>%1 - %2 - throw %3 of %4, round %5</source>
        <translation>%1 - %2 - lanzamiento %3 de %4, ronda %5</translation>
    </message>
    <message>
        <source>%1 - %2 pts</source>
        <translation>%1 - %2 pts</translation>
    </message>
    <message>
        <source>%1 pps</source>
        <translation>%1 px/s</translation>
    </message>
    <message>
        <source>Rookie</source>
        <translation>Novato</translation>
    </message>
    <message>
        <source>Gunner</source>
        <translation>Artillero</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Regular</translation>
    </message>
    <message>
        <source>Veteran</source>
        <translation>Veterano</translation>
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
        <translation>Créditos de Brontix</translation>
    </message>
    <message>
        <source>Credits Completed</source>
        <translation>Fin de los créditos</translation>
    </message>
</context>
<context>
    <name>frmDropout</name>
    <message>
        <source>Kept for %1 s</source>
        <translation>Se guarda %1 s</translation>
    </message>
    <message>
        <source>Dropped Out</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>%1&apos;s computer has dropped out.</source>
        <translation>El ordenador de %1 se ha desconectado.</translation>
    </message>
    <message>
        <source>Let the Computer Play</source>
        <translation>Que juegue la CPU</translation>
    </message>
</context>
<context>
    <name>frmEndgame</name>
    <message>
        <source>Game Over</source>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Game Paused</source>
        <translation>Partida en pausa</translation>
    </message>
    <message>
        <source>Replay Paused</source>
        <translation>Repetición en pausa</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Abandonar</translation>
    </message>
    <message>
        <source>Thanks for Playing</source>
        <translation>Gracias por jugar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Revancha</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>View Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Replay Ended</source>
        <translation>Repetición: fin</translation>
    </message>
    <message>
        <source>Watch Again</source>
        <translation>Ver otra vez</translation>
    </message>
</context>
<context>
    <name>frmHost</name>
    <message>
        <source>Group key</source>
        <translation>Clave grupo</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>Listar</translation>
    </message>
    <message>
        <source>List this game for everyone in the group, so that they can join it without the code</source>
        <translation>Mostrar esta partida a todo el grupo, para que puedan unirse sin el código</translation>
    </message>
    <message>
        <source>Connecting to the broker at %1</source>
        <translation>Conectando con el broker %1</translation>
    </message>
    <message>
        <source>Read this code out to the players who join:</source>
        <translation>Lee este código a quienes se unan:</translation>
    </message>
    <message>
        <source>Host a network game</source>
        <translation>Crear partida en red</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Broker</source>
        <translation>Broker</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Enter the broker&apos;s host name</source>
        <translation>Escribe el nombre de host del broker</translation>
    </message>
    <message>
        <source>Everyone is here: Start begins the match</source>
        <translation>Ya están todos: Empezar inicia la partida</translation>
    </message>
    <message>
        <source>Waiting for the players to join</source>
        <translation>Esperando a los jugadores</translation>
    </message>
</context>
<context>
    <name>frmJoin</name>
    <message>
        <source>Group key</source>
        <translation>Clave de grupo</translation>
    </message>
    <message>
        <source>Cannot hear the games on the local network. Type the host&apos;s address and the code instead</source>
        <translation>No se oyen las partidas de la red local. Escribe en su lugar la dirección del anfitrión y el código</translation>
    </message>
    <message>
        <source>Cannot list the group&apos;s games: %1</source>
        <translation>No se pueden listar las partidas del grupo: %1</translation>
    </message>
    <message>
        <source>Games on the local network and the broker</source>
        <translation>Partidas en la red local y el broker</translation>
    </message>
    <message>
        <source>Type the host&apos;s address, and its port after a colon if it has one, such as 192.168.1.20:47018</source>
        <translation>Escribe la dirección del anfitrión, y su puerto tras dos puntos si lo tiene, como 192.168.1.20:47018</translation>
    </message>
    <message>
        <source>  (started)</source>
        <translation>  (empezada)</translation>
    </message>
    <message>
        <source>Join a network game</source>
        <translation>Unirse a partida en red</translation>
    </message>
    <message>
        <source>Games on the local network</source>
        <translation>Partidas en la red local</translation>
    </message>
    <message>
        <source>Invite code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>No characters found</source>
        <translation>No hay personajes</translation>
    </message>
    <message>
        <source>That is not an invite code. A code has eight letters and digits, such as K7M2-QX9P.</source>
        <translation>Eso no es un código de invitación. Un código tiene ocho letras y cifras, como K7M2-QX9P.</translation>
    </message>
    <message>
        <source>Enter a player name</source>
        <translation>Escribe un nombre de jugador</translation>
    </message>
    <message>
        <source>Enter the host&apos;s address, or choose a game from the list</source>
        <translation>Escribe la dirección del anfitrión o elige una partida de la lista</translation>
    </message>
    <message>
        <source>Enter the broker&apos;s host name</source>
        <translation>Escribe el nombre de host del broker</translation>
    </message>
    <message>
        <source>Joining the game</source>
        <translation>Uniéndose a la partida</translation>
    </message>
    <message>
        <source>Waiting for the host to start</source>
        <translation>Esperando a que empiece el anfitrión</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Mirar</translation>
    </message>
    <message>
        <source>Watch the game without a seat</source>
        <translation>Mirar la partida sin ocupar un puesto</translation>
    </message>
    <message>
        <source>Asking the host to let us watch</source>
        <translation>Pidiendo al anfitrión que nos deje mirar</translation>
    </message>
</context>
<context>
    <name>frmLoading</name>
    <message>
        <source>Synchronizing Timers...</source>
        <translation>Sincronizando temporizadores...</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>Off edge???</source>
        <translation>Fuera del borde???</translation>
    </message>
    <message>
        <source>Collision???</source>
        <translation>Colisión???</translation>
    </message>
    <message>
        <source>Rendering Sky...</source>
        <translation>Dibujando el cielo...</translation>
    </message>
    <message>
        <source>Rendering Buildings...</source>
        <translation>Dibujando los edificios...</translation>
    </message>
    <message>
        <source>Rendering Player %1...</source>
        <translation>Dibujando al jugador %1...</translation>
    </message>
    <message>
        <source>Creating Wind...</source>
        <translation>Creando el viento...</translation>
    </message>
</context>
<context>
    <name>frmPlayer</name>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
    <message>
        <source>Computer: Rookie</source>
        <translation>CPU: Novato</translation>
    </message>
    <message>
        <source>Computer: Gunner</source>
        <translation>CPU: Artillero</translation>
    </message>
    <message>
        <source>Computer: Regular</source>
        <translation>CPU: Regular</translation>
    </message>
    <message>
        <source>Computer: Veteran</source>
        <translation>CPU: Veterano</translation>
    </message>
    <message>
        <source>Computer: Ace</source>
        <translation>CPU: As</translation>
    </message>
    <message>
        <source>Another computer</source>
        <translation>Otra máquina</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Persona</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>No characters found</source>
        <translation>No hay personajes</translation>
    </message>
    <message>
        <source>Enter a player name</source>
        <translation>Escribe un nombre de jugador</translation>
    </message>
    <message>
        <source>Brontix 2</source>
        <translation>Brontix 2</translation>
    </message>
    <message>
        <source>Computer %1</source>
        <translation>CPU %1</translation>
    </message>
</context>
<context>
    <name>frmReplays</name>
    <message>
        <source>Replays</source>
        <translation>Repeticiones</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1, frag limit %2</source>
        <translation>%1, %2 frags</translation>
    </message>
    <message>
        <source>2 vs 2</source>
        <translation>2 contra 2</translation>
    </message>
    <message>
        <source>1 vs 1</source>
        <translation>1 contra 1</translation>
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
        <translation>%1 contra %2</translation>
    </message>
    <message>
        <source> &amp; </source>
        <translation> &amp; </translation>
    </message>
    <message>
        <source>Cannot be played</source>
        <translation>No se puede ver</translation>
    </message>
    <message>
        <source>Not finished</source>
        <translation>Sin terminar</translation>
    </message>
    <message>
        <source>Left at %1 - %2</source>
        <translation>Abandonada en %1 - %2</translation>
    </message>
    <message>
        <source>%1 won %2 - %3</source>
        <translation>%1 ganó %2 - %3</translation>
    </message>
    <message>
        <source>1 throw</source>
        <translation>1 lanzamiento</translation>
    </message>
    <message>
        <source>%1, %2 min</source>
        <translation>%1, %2 min</translation>
    </message>
    <message>
        <source>Enter plays, F2 renames, Delete deletes, Escape closes.</source>
        <translation>Intro reproduce, F2 renombra, Supr borra, Esc cierra.</translation>
    </message>
    <message>
        <source>No replays yet. Every match played is recorded here.</source>
        <translation>Aún no hay repeticiones. Cada partida jugada se graba aquí.</translation>
    </message>
    <message>
        <source>Cannot be played: %1</source>
        <translation>No se puede ver: %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <source>Type the new name and press Enter; Escape keeps the old one.</source>
        <translation>Escribe el nuevo nombre y pulsa Intro; Esc conserva el anterior.</translation>
    </message>
    <message>
        <source>No replay is chosen.</source>
        <translation>No hay ninguna repetición elegida.</translation>
    </message>
    <message>
        <source>A replay needs a name.</source>
        <translation>Una repetición necesita un nombre.</translation>
    </message>
    <message>
        <source>A name cannot begin with a dot: the file would be hidden.</source>
        <translation>Un nombre no puede empezar por un punto: el archivo quedaría oculto.</translation>
    </message>
    <message>
        <source>A name cannot hold a slash, a backslash or a control character.</source>
        <translation>Un nombre no puede contener una barra, una barra invertida ni un carácter de control.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>El nombre es demasiado largo.</translation>
    </message>
    <message>
        <source>There is already a file named %1.</source>
        <translation>Ya hay un archivo llamado %1.</translation>
    </message>
    <message>
        <source>The replay could not be renamed (%1).</source>
        <translation>No se pudo renombrar la repetición (%1).</translation>
    </message>
    <message>
        <source>Delete the replay %1? It cannot be brought back.</source>
        <translation>¿Borrar la repetición %1? No se podrá recuperar.</translation>
    </message>
    <message>
        <source>Delete Replay</source>
        <translation>Borrar repetición</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>%1 could not be deleted (%2).</source>
        <translation>No se pudo borrar %1 (%2).</translation>
    </message>
    <message>
        <source>No file manager could be opened on %1.</source>
        <translation>No se pudo abrir ningún gestor de archivos en %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n throws</source>
        <translation>
            <numerusform>%n lanzamiento</numerusform>
            <numerusform>%n lanzamientos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmSetup</name>
    <message>
        <source>Setup</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Gravity Level (0.5 - 20)</source>
        <translation>Gravedad (0.5 - 20)</translation>
    </message>
    <message>
        <source>Game Type</source>
        <translation>Modo de juego</translation>
    </message>
    <message>
        <source>Time of Day</source>
        <translation>Hora del día</translation>
    </message>
    <message>
        <source>Frag Limit</source>
        <translation>Límite de frags</translation>
    </message>
    <message>
        <source>Wind Extremity</source>
        <translation>Viento máximo</translation>
    </message>
    <message>
        <source>Building Height</source>
        <translation>Edificios</translation>
    </message>
    <message>
        <source>  Wind Gusts</source>
        <translation>  Ráfagas</translation>
    </message>
    <message>
        <source>  Music</source>
        <translation> Música</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>1 vs 1</source>
        <translation>1 contra 1</translation>
    </message>
    <message>
        <source>2 vs 2</source>
        <translation>2 contra 2</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Al azar</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Noche</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Brontix 2 - The Return</source>
        <translation>Brontix 2 - El Regreso</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>Brontix 2</source>
        <translation>Brontix 2</translation>
    </message>
    <message>
        <source>Replays</source>
        <translation>Replays</translation>
    </message>
</context>
<context>
    <name>frmSynchronization</name>
    <message>
        <source>Synchronizing Tests</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>Test completed in %1 ms, adjusted timers to %2</source>
        <translation>Prueba hecha en %1 ms, relojes a %2</translation>
    </message>
</context>
<context>
    <name>lobby</name>
    <message>
        <source>That is not a group key. A group key has sixteen letters and digits, such as K7M2-QX9P-AB3D-EF4G: your group&apos;s keeper gives it</source>
        <translation>Eso no es una clave de grupo. Una clave de grupo tiene dieciséis letras y cifras, como K7M2-QX9P-AB3D-EF4G: te la da el responsable de tu grupo</translation>
    </message>
    <message>
        <source>That is not a broker&apos;s address. Type its host name or IP address, and its port after a colon when it is not 8883, such as broker.example.org:8883.</source>
        <translation>Esa no es la dirección de un broker. Escribe su nombre de host o su dirección IP, y su puerto tras dos puntos si no es 8883, como broker.example.org:8883.</translation>
    </message>
    <message>
        <source>Enter the group key your group&apos;s keeper gave, such as K7M2-QX9P-AB3D-EF4G.</source>
        <translation>Escribe la clave de grupo que te dio el responsable de tu grupo, como K7M2-QX9P-AB3D-EF4G.</translation>
    </message>
    <message>
        <source>That is no invite code: eight letters and digits, such as K7M2-QX9P</source>
        <translation>Eso no es un código de invitación: ocho letras y cifras, como K7M2-QX9P</translation>
    </message>
    <message>
        <source>Internet (broker)</source>
        <translation>Internet (broker)</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Red local</translation>
    </message>
    <message>
        <source>open</source>
        <comment>a seat&apos;s state</comment>
        <translation>libre</translation>
    </message>
    <message>
        <source>here</source>
        <comment>a seat&apos;s state</comment>
        <translation>aquí</translation>
    </message>
    <message>
        <source>joined</source>
        <comment>a seat&apos;s state</comment>
        <translation>unido</translation>
    </message>
    <message>
        <source>dropped</source>
        <comment>a seat&apos;s state</comment>
        <translation>caído</translation>
    </message>
    <message>
        <source>Network play is not available on this computer: %1</source>
        <translation>El juego en red no está disponible en este ordenador: %1</translation>
    </message>
</context>
<context>
    <name>model::Battle</name>
    <message>
        <source>throw %1</source>
        <translation>lanzamiento %1</translation>
    </message>
    <message>
        <source>a step that could not have happened there</source>
        <translation>un paso que no pudo ocurrir ahí</translation>
    </message>
    <message>
        <source>it ends in another state than it did when it was recorded</source>
        <translation>termina en otro estado que cuando se grabó</translation>
    </message>
    <message>
        <source>steps were left after its flight ended</source>
        <translation>quedaron pasos tras acabar el vuelo</translation>
    </message>
    <message>
        <source>a step waits for a pause that never came</source>
        <translation>un paso espera una pausa que nunca llegó</translation>
    </message>
    <message>
        <source>its steps ran out before its flight ended</source>
        <translation>sus pasos se acabaron antes del fin del vuelo</translation>
    </message>
    <message>
        <source>the throw could not be made at that turn</source>
        <translation>el lanzamiento no se podía hacer en ese turno</translation>
    </message>
    <message>
        <source>the start of the match</source>
        <translation>inicio de la partida</translation>
    </message>
    <message>
        <source>The recorded match departs from this game at %1: %2.</source>
        <translation>La grabación se aparta de este juego (%1): %2.</translation>
    </message>
</context>
<context>
    <name>net::LanClient</name>
    <message>
        <source>nobody hosts a game there. Check the address and port, and that the host&apos;s game is open</source>
        <translation>nadie crea una partida ahí. Comprueba la dirección y el puerto, y que el juego del anfitrión esté abierto</translation>
    </message>
    <message>
        <source>no computer has that name. Check the address</source>
        <translation>ningún ordenador tiene ese nombre. Comprueba la dirección</translation>
    </message>
    <message>
        <source>the host closed the connection</source>
        <translation>el anfitrión cerró la conexión</translation>
    </message>
    <message>
        <source>the network did not carry it. Check this computer&apos;s network connection</source>
        <translation>la red no la transmitió. Comprueba la conexión de red de este ordenador</translation>
    </message>
    <message>
        <source>the connection failed. Check the network and try again</source>
        <translation>la conexión falló. Comprueba la red e inténtalo de nuevo</translation>
    </message>
    <message>
        <source>no answer within %1 s. Check the address, and that both computers are on one network</source>
        <translation>sin respuesta en %1 s. Comprueba la dirección, y que ambos ordenadores estén en la misma red</translation>
    </message>
    <message>
        <source>Lost the connection to the host at %1: %2</source>
        <translation>Se perdió la conexión con el anfitrión %1: %2</translation>
    </message>
    <message>
        <source>Could not reach the host at %1: %2</source>
        <translation>No se pudo contactar con el anfitrión %1: %2</translation>
    </message>
</context>
<context>
    <name>net::LanHost</name>
    <message>
        <source>Cannot host a game on port %1: another program uses it. Close that program and host again</source>
        <translation>No se puede crear la partida en el puerto %1: otro programa lo usa. Cierra ese programa y vuelve a crearla</translation>
    </message>
    <message>
        <source>Cannot host a game on port %1: this computer does not allow it. Check its network settings</source>
        <translation>No se puede crear la partida en el puerto %1: este ordenador no lo permite. Comprueba su configuración de red</translation>
    </message>
    <message>
        <source>it made way for a newer connection</source>
        <translation>dejó su sitio a una conexión más nueva</translation>
    </message>
    <message>
        <source>it closed the connection</source>
        <translation>cerró la conexión</translation>
    </message>
    <message>
        <source>its connection broke</source>
        <translation>su conexión se cortó</translation>
    </message>
    <message>
        <source>it stopped reading</source>
        <translation>dejó de leer</translation>
    </message>
</context>
<context>
    <name>net::MatchSession</name>
    <message>
        <source>That code is not this game&apos;s. Ask the host for the code</source>
        <translation>Ese código no es de esta partida. Pide el código al anfitrión</translation>
    </message>
    <message>
        <source>The host did not answer within %1 s. Check the address and that the host&apos;s game is open</source>
        <translation>El anfitrión no respondió en %1 s. Comprueba la dirección y que el juego del anfitrión esté abierto</translation>
    </message>
    <message>
        <source>This match speaks network version %1 and the joiner version %2. Both computers need the same release of Brontix 2</source>
        <translation>Esta partida usa la versión de red %1 y quien se une la %2. Ambos ordenadores necesitan la misma versión de Brontix 2</translation>
    </message>
    <message>
        <source>Seat %1 is not waiting for that player. Rejoin under the name you played with</source>
        <translation>El puesto %1 no espera a ese jugador. Vuelve con el nombre con el que jugabas</translation>
    </message>
    <message>
        <source>The match has started. Join the host&apos;s next match</source>
        <translation>La partida ya empezó. Únete a la siguiente partida del anfitrión</translation>
    </message>
    <message>
        <source>The match is full. Join the host&apos;s next match</source>
        <translation>La partida está llena. Únete a la siguiente partida del anfitrión</translation>
    </message>
    <message>
        <source>The host turned us away: %1</source>
        <translation>El anfitrión nos rechazó: %1</translation>
    </message>
    <message>
        <source>The game of seat %1 departed from the match at throw %2</source>
        <translation>El juego del puesto %1 se desvió de la partida en el lanzamiento %2</translation>
    </message>
    <message>
        <source>The host gave us another seat than ours</source>
        <translation>El anfitrión nos dio otro puesto que el nuestro</translation>
    </message>
    <message>
        <source>The host&apos;s welcome lists no host</source>
        <translation>La bienvenida del anfitrión no incluye anfitrión</translation>
    </message>
    <message>
        <source>The host gave our seat to another connection</source>
        <translation>El anfitrión dio nuestro puesto a otra conexión</translation>
    </message>
    <message>
        <source>The host left the match: the broker lost its connection</source>
        <translation>El anfitrión dejó la partida: el broker perdió su conexión</translation>
    </message>
    <message>
        <source>the broker lost its connection</source>
        <translation>el broker perdió su conexión</translation>
    </message>
    <message>
        <source>The host lost our connection</source>
        <translation>El anfitrión perdió nuestra conexión</translation>
    </message>
    <message>
        <source>Our game departed from the match at throw %1</source>
        <translation>Nuestro juego se desvió de la partida en el lanzamiento %1</translation>
    </message>
    <message>
        <source>The host left the match</source>
        <translation>El anfitrión dejó la partida</translation>
    </message>
    <message>
        <source>We left the match</source>
        <translation>Dejamos la partida</translation>
    </message>
    <message>
        <source>The host stopped answering</source>
        <translation>El anfitrión dejó de responder</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Puesto %1</translation>
    </message>
    <message>
        <source>The host&apos;s computer plays the first player</source>
        <translation>El ordenador del anfitrión juega el primer jugador</translation>
    </message>
    <message>
        <source>The rejoiner holds more throws than the match has made</source>
        <translation>Quien vuelve tiene más lanzamientos de los que hizo la partida</translation>
    </message>
    <message>
        <source>%1 was lost: %2</source>
        <translation>%1 se perdió: %2</translation>
    </message>
    <message>
        <source>%1 left the match</source>
        <translation>%1 dejó la partida</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 se fue</translation>
    </message>
    <message>
        <source>no word from it for %1 s</source>
        <translation>sin noticias desde hace %1 s</translation>
    </message>
    <message>
        <source>its connection closed (%1)</source>
        <translation>su conexión se cerró (%1)</translation>
    </message>
    <message>
        <source>This match speaks network version %1 and the spectator version %2. Both computers need the same release of Brontix 2</source>
        <translation>Esta partida usa la versión de red %1 y el espectador la %2. Ambos ordenadores necesitan la misma versión de Brontix 2</translation>
    </message>
    <message>
        <source>The match has as many spectators as it takes (%1)</source>
        <translation>La partida ya tiene todos los espectadores que admite (%1)</translation>
    </message>
    <message>
        <source>Too many spectators are arriving at once. Try again in a moment</source>
        <translation>Llegan demasiados espectadores a la vez. Inténtalo de nuevo en un momento</translation>
    </message>
</context>
<context>
    <name>net::MqttCarrier</name>
    <message>
        <source>The broker does not let this game be followed. Ask the group&apos;s keeper to set it up with the game&apos;s own configuration</source>
        <translation>El broker no deja seguir esta partida. Pide al responsable del grupo que lo configure con la configuración del juego</translation>
    </message>
    <message>
        <source>The game could not set up its connection to the broker</source>
        <translation>El juego no pudo preparar su conexión con el broker</translation>
    </message>
    <message>
        <source>Cannot read the broker&apos;s certificate file %1. Check the file that BRONTIX2_BROKER_CA names</source>
        <translation>No se puede leer el archivo de certificado del broker %1. Comprueba el archivo que indica BRONTIX2_BROKER_CA</translation>
    </message>
    <message>
        <source>The broker at %1 is not one this game trusts: its certificate could not be checked. Check the address, and name the broker&apos;s CA certificate in BRONTIX2_BROKER_CA if your group&apos;s keeper made one</source>
        <translation>Este juego no confía en el broker %1: no se pudo comprobar su certificado. Comprueba la dirección, e indica el certificado CA del broker en BRONTIX2_BROKER_CA si el responsable de tu grupo creó uno</translation>
    </message>
    <message>
        <source>Cannot reach the broker at %1. Check the address and port, your network connection, and that the broker is running</source>
        <translation>No se puede contactar con el broker %1. Comprueba la dirección y el puerto, tu conexión de red, y que el broker esté funcionando</translation>
    </message>
    <message>
        <source>Cannot find the broker %1. Check its address</source>
        <translation>No se encuentra el broker %1. Comprueba su dirección</translation>
    </message>
    <message>
        <source>The broker at %1 turned the group key away. Check the key your group&apos;s keeper gave</source>
        <translation>El broker %1 rechazó la clave de grupo. Comprueba la clave que te dio el responsable de tu grupo</translation>
    </message>
    <message>
        <source>The broker at %1 turned the game away. Ask your group&apos;s keeper whether it takes players now</source>
        <translation>El broker %1 rechazó el juego. Pregunta al responsable de tu grupo si ahora admite jugadores</translation>
    </message>
    <message>
        <source>Lost the connection to the broker at %1. Check your network connection, and that the broker is still running</source>
        <translation>Se perdió la conexión con el broker %1. Comprueba tu conexión de red, y que el broker siga funcionando</translation>
    </message>
    <message>
        <source>the connection was lost</source>
        <translation>se perdió la conexión</translation>
    </message>
</context>
<context>
    <name>online::MatchLink</name>
    <message>
        <source>The match stopped: %1</source>
        <translation>La partida se detuvo: %1</translation>
    </message>
    <message>
        <source>%1&apos;s game went out of step at throw %2: the match stopped.</source>
        <translation>El juego de %1 se desincronizó en el lanzamiento %2: la partida se detuvo.</translation>
    </message>
    <message>
        <source>This computer&apos;s game went out of step with %1&apos;s at throw %2 (%3): the match stopped.</source>
        <translation>El juego de este ordenador se desincronizó del de %1 en el lanzamiento %2 (%3): la partida se detuvo.</translation>
    </message>
    <message>
        <source> Its records could not be saved.</source>
        <translation> No se pudieron guardar sus registros.</translation>
    </message>
    <message>
        <source> Both games&apos; records are saved as replays in %1.</source>
        <translation> Los registros de ambos juegos se guardaron como repeticiones en %1.</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
    <message>
        <source>This computer does not have %1&apos;s character, %2: the match cannot be played here.</source>
        <translation>Este ordenador no tiene el personaje de %1, %2: la partida no se puede jugar aquí.</translation>
    </message>
    <message>
        <source>the state after it differs</source>
        <translation>el estado posterior difiere</translation>
    </message>
    <message>
        <source>it came while another throw was under way</source>
        <translation>llegó mientras otro lanzamiento estaba en curso</translation>
    </message>
</context>
<context>
    <name>online::NetworkGame</name>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
</context>
<context>
    <name>replay</name>
    <message>
        <source>The file is too large to be a Brontix 2 replay (%1 MB; a replay is at most %2 MB).</source>
        <translation>El archivo es demasiado grande para ser una repetición de Brontix 2 (%1 MB; una repetición tiene como mucho %2 MB).</translation>
    </message>
    <message>
        <source>The replay is damaged at line %1: %2.</source>
        <translation>La repetición está dañada en la línea %1: %2.</translation>
    </message>
    <message>
        <source>The replay file is cut off in line %1, before its first throw.</source>
        <translation>El archivo de repetición se corta en la línea %1, antes de su primer lanzamiento.</translation>
    </message>
    <message>
        <source>The replay file is cut off in line %1; the match is kept up to throw %2.</source>
        <translation>El archivo de repetición se corta en la línea %1; la partida se conserva hasta el lanzamiento %2.</translation>
    </message>
    <message>
        <source>The replay file could not be read to its end.</source>
        <translation>No se pudo leer el archivo de repetición hasta el final.</translation>
    </message>
    <message>
        <source>the line is longer than any replay line (%1 MB)</source>
        <translation>la línea es más larga que cualquier línea de repetición (%1 MB)</translation>
    </message>
    <message>
        <source>The replay file is cut off inside its first line.</source>
        <translation>El archivo de repetición se corta dentro de su primera línea.</translation>
    </message>
    <message>
        <source>This file is not a Brontix 2 replay.</source>
        <translation>Este archivo no es una repetición de Brontix 2.</translation>
    </message>
    <message>
        <source>The replay file is empty.</source>
        <translation>El archivo de repetición está vacío.</translation>
    </message>
    <message>
        <source>There is no replay file at %1.</source>
        <translation>No hay archivo de repetición en %1.</translation>
    </message>
    <message>
        <source>%1 is not a replay file.</source>
        <translation>%1 no es un archivo de repetición.</translation>
    </message>
    <message>
        <source>The replay file %1 could not be opened (%2).</source>
        <translation>No se pudo abrir el archivo de repetición %1 (%2).</translation>
    </message>
    <message>
        <source>The replay is damaged at its end: its result does not read.</source>
        <translation>La repetición está dañada al final: su resultado no se puede leer.</translation>
    </message>
    <message>
        <source>The replay is damaged at its end.</source>
        <translation>La repetición está dañada al final.</translation>
    </message>
    <message>
        <source>This is not a replay file.</source>
        <translation>Esto no es un archivo de repetición.</translation>
    </message>
    <message>
        <source>The file is too large to be a Brontix 2 replay.</source>
        <translation>El archivo es demasiado grande para ser una repetición de Brontix 2.</translation>
    </message>
    <message>
        <source>The file could not be opened (%1).</source>
        <translation>No se pudo abrir el archivo (%1).</translation>
    </message>
    <message>
        <source>The replay is damaged at line 1: %1.</source>
        <translation>La repetición está dañada en la línea 1: %1.</translation>
    </message>
    <message>
        <source>the %1 is missing</source>
        <translation>falta el campo «%1»</translation>
    </message>
    <message>
        <source>the %1 must be a whole number</source>
        <translation>el campo «%1» debe ser un número entero</translation>
    </message>
    <message>
        <source>the %1 must be %2 to %3, not %4</source>
        <translation>el campo «%1» debe ir de %2 a %3, no %4</translation>
    </message>
    <message>
        <source>the %1 must be a number</source>
        <translation>el campo «%1» debe ser un número</translation>
    </message>
    <message>
        <source>the %1 must be true or false</source>
        <translation>el campo «%1» debe ser verdadero o falso</translation>
    </message>
    <message>
        <source>the %1 must be text</source>
        <translation>el campo «%1» debe ser un texto</translation>
    </message>
    <message>
        <source>the %1 is longer than %2 characters</source>
        <translation>el campo «%1» pasa de %2 caracteres</translation>
    </message>
    <message>
        <source>the %1 must be %2 hex digits</source>
        <translation>el campo «%1» debe tener %2 cifras hexadecimales</translation>
    </message>
    <message>
        <source>the %1 must be a list</source>
        <translation>el campo «%1» debe ser una lista</translation>
    </message>
    <message>
        <source>the %1 must hold %2 entries, not %3</source>
        <translation>el campo «%1» debe tener %2 entradas, no %3</translation>
    </message>
    <message>
        <source>the %1 must hold %2 to %3 entries, not %4</source>
        <translation>el campo «%1» debe tener de %2 a %3 entradas, no %4</translation>
    </message>
    <message>
        <source>a player&apos;s entry is not an object</source>
        <translation>la entrada de un jugador no es un objeto</translation>
    </message>
    <message>
        <source>player&apos;s name</source>
        <translation>nombre del jugador</translation>
    </message>
    <message>
        <source>player&apos;s character</source>
        <translation>personaje del jugador</translation>
    </message>
    <message>
        <source>player&apos;s computer level</source>
        <translation>nivel de computadora del jugador</translation>
    </message>
    <message>
        <source>a player has no name</source>
        <translation>un jugador no tiene nombre</translation>
    </message>
    <message>
        <source>the character &quot;%1&quot; cannot be a character&apos;s name</source>
        <translation>«%1» no puede ser el nombre de un personaje</translation>
    </message>
    <message>
        <source>the line is not a JSON object</source>
        <translation>la línea no es un objeto JSON</translation>
    </message>
    <message>
        <source>it comes after the match&apos;s result</source>
        <translation>viene después del resultado de la partida</translation>
    </message>
    <message>
        <source>a second header</source>
        <translation>una segunda cabecera</translation>
    </message>
    <message>
        <source>the line is of a kind no replay holds</source>
        <translation>la línea es de un tipo que ninguna repetición contiene</translation>
    </message>
    <message>
        <source>format</source>
        <translation>formato</translation>
    </message>
    <message>
        <source>This replay was made by a newer version of Brontix 2; this version (%1) cannot read it.</source>
        <translation>Esta repetición la hizo una versión más nueva de Brontix 2; esta versión (%1) no puede leerla.</translation>
    </message>
    <message>
        <source>This replay was made by a newer version of Brontix 2 (%1); this version (%2) cannot read it.</source>
        <translation>Esta repetición la hizo una versión más nueva de Brontix 2 (%1); esta versión (%2) no puede leerla.</translation>
    </message>
    <message>
        <source>simulation version</source>
        <translation>versión de la simulación</translation>
    </message>
    <message>
        <source>This replay needs version %1 of the Brontix 2 simulation, and this version of the game plays version %2, so it cannot show that match.</source>
        <translation>Esta repetición necesita la versión %1 de la simulación de Brontix 2, y esta versión del juego usa la versión %2, así que no puede mostrar esa partida.</translation>
    </message>
    <message>
        <source>game version</source>
        <translation>versión del juego</translation>
    </message>
    <message>
        <source>seed</source>
        <translation>semilla</translation>
    </message>
    <message>
        <source>starting wind</source>
        <translation>viento inicial</translation>
    </message>
    <message>
        <source>the match settings are missing</source>
        <translation>faltan los ajustes de la partida</translation>
    </message>
    <message>
        <source>list of players</source>
        <translation>lista de jugadores</translation>
    </message>
    <message>
        <source>the steps before the first throw come after a throw</source>
        <translation>los pasos previos al primer lanzamiento vienen después de un lanzamiento</translation>
    </message>
    <message>
        <source>a second line of steps before the first throw</source>
        <translation>una segunda línea de pasos previos al primer lanzamiento</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>pasos</translation>
    </message>
    <message>
        <source>the steps before the first throw: %1</source>
        <translation>los pasos previos al primer lanzamiento: %1</translation>
    </message>
    <message>
        <source>a throw after one that never ended</source>
        <translation>un lanzamiento tras otro que nunca terminó</translation>
    </message>
    <message>
        <source>the match holds more throws than a replay keeps (at most %1)</source>
        <translation>la partida tiene más lanzamientos de los que guarda una repetición (como mucho %1)</translation>
    </message>
    <message>
        <source>throw&apos;s number</source>
        <translation>número del lanzamiento</translation>
    </message>
    <message>
        <source>throw %1 comes where throw %2 should</source>
        <translation>el lanzamiento %1 viene donde debería ir el lanzamiento %2</translation>
    </message>
    <message>
        <source>thrower</source>
        <translation>lanzador</translation>
    </message>
    <message>
        <source>projectile type</source>
        <translation>tipo de proyectil</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>ángulo</translation>
    </message>
    <message>
        <source>velocity</source>
        <translation>velocidad</translation>
    </message>
    <message>
        <source>the angle &quot;%1&quot; is not 1 to 3 digits</source>
        <translation>el ángulo «%1» no tiene de 1 a 3 cifras</translation>
    </message>
    <message>
        <source>the velocity &quot;%1&quot; is not 1 to 3 digits</source>
        <translation>la velocidad «%1» no tiene de 1 a 3 cifras</translation>
    </message>
    <message>
        <source>throw&apos;s end</source>
        <translation>fin del lanzamiento</translation>
    </message>
    <message>
        <source>state fingerprint</source>
        <translation>huella del estado</translation>
    </message>
    <message>
        <source>throw %1: %2</source>
        <translation>lanzamiento %1: %2</translation>
    </message>
    <message>
        <source>more steps where no throw has ended</source>
        <translation>más pasos cuando ningún lanzamiento ha terminado</translation>
    </message>
    <message>
        <source>a second line of more steps after throw %1</source>
        <translation>una segunda línea de más pasos tras el lanzamiento %1</translation>
    </message>
    <message>
        <source>throw that ended the round</source>
        <translation>lanzamiento que terminó la ronda</translation>
    </message>
    <message>
        <source>a round that ended with throw %1 comes after throw %2</source>
        <translation>una ronda terminada con el lanzamiento %1 viene después del lanzamiento %2</translation>
    </message>
    <message>
        <source>a second round that ended with throw %1</source>
        <translation>una segunda ronda terminada con el lanzamiento %1</translation>
    </message>
    <message>
        <source>match&apos;s end</source>
        <translation>fin de la partida</translation>
    </message>
    <message>
        <source>rounds won</source>
        <translation>rondas ganadas</translation>
    </message>
    <message>
        <source>points</source>
        <translation>puntos</translation>
    </message>
    <message>
        <source>frags</source>
        <translation>frags</translation>
    </message>
    <message>
        <source>the match is complete although no side won %1 rounds</source>
        <translation>la partida consta como completa aunque ningún bando ganó %1 rondas</translation>
    </message>
    <message>
        <source>the result counts %1 rounds where the replay ends %2</source>
        <translation>el resultado cuenta %1 rondas donde la repetición termina %2</translation>
    </message>
    <message>
        <source>the match is complete although its last throw never ended</source>
        <translation>la partida consta como completa aunque su último lanzamiento nunca terminó</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a step Brontix 2 records</source>
        <translation>«%1» no es un paso que Brontix 2 registre</translation>
    </message>
    <message>
        <source>it holds more steps than a throw can take (at most %1)</source>
        <translation>tiene más pasos de los que puede dar un lanzamiento (como mucho %1)</translation>
    </message>
    <message>
        <source>the match holds more steps than a replay keeps (at most %1)</source>
        <translation>la partida tiene más pasos de los que guarda una repetición (como mucho %1)</translation>
    </message>
    <message>
        <source>game type</source>
        <translation>tipo de partida</translation>
    </message>
    <message>
        <source>time of day</source>
        <translation>hora del día</translation>
    </message>
    <message>
        <source>frag limit</source>
        <translation>límite de frags</translation>
    </message>
    <message>
        <source>wind</source>
        <translation>viento</translation>
    </message>
    <message>
        <source>building height</source>
        <translation>altura de los edificios</translation>
    </message>
    <message>
        <source>wind gusts setting</source>
        <translation>ajuste de las ráfagas</translation>
    </message>
    <message>
        <source>music setting</source>
        <translation>ajuste de la música</translation>
    </message>
    <message>
        <source>gravity</source>
        <translation>gravedad</translation>
    </message>
</context>
<context>
    <name>screens::ChatBox</name>
    <message>
        <source>Say something to the others</source>
        <translation>Di algo a los demás</translation>
    </message>
</context>
</TS>
