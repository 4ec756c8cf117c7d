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
</context>
<context>
    <name>frmSynchronization</name>
    <message>
        <source>Synchronizing Tests</source>
        <translation>Sincronización</translation>
    </message>
</context>
</TS>
