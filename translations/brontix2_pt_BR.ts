<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>frmBrontix</name>
    <message>
        <source>Angle of the throw, in degrees</source>
        <translation>Ângulo do arremesso, em graus</translation>
    </message>
    <message>
        <source>Speed of the throw</source>
        <translation>Velocidade do arremesso</translation>
    </message>
    <message>
        <source>Which way the wind blows</source>
        <translation>Para onde o vento sopra</translation>
    </message>
    <message>
        <source>Strength of the wind</source>
        <translation>Força do vento</translation>
    </message>
    <message>
        <source>Rounds a side must win to take the match</source>
        <translation>Rodadas que um lado precisa vencer para levar a partida</translation>
    </message>
    <message>
        <source>The round being played</source>
        <translation>A rodada em andamento</translation>
    </message>
    <message>
        <source>Rounds won by the left side and by the right side</source>
        <translation>Rodadas vencidas pelo lado esquerdo e pelo lado direito</translation>
    </message>
    <message>
        <source>Throw with this angle and velocity</source>
        <translation>Arremessar com este ângulo e esta velocidade</translation>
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
        <translation>Fim dos créditos</translation>
    </message>
</context>
<context>
    <name>frmEndgame</name>
    <message>
        <source>Game Over</source>
        <translation>Fim de jogo</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Game Paused</source>
        <translation>Jogo pausado</translation>
    </message>
    <message>
        <source>Replay Paused</source>
        <translation>Replay pausado</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Abandonar</translation>
    </message>
    <message>
        <source>Thanks for Playing</source>
        <translation>Obrigado por jogar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Revanche</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Recomeçar</translation>
    </message>
    <message>
        <source>View Credits</source>
        <translation>Créditos</translation>
    </message>
</context>
<context>
    <name>frmSetup</name>
    <message>
        <source>Setup</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Gravity Level (0.5 - 20)</source>
        <translation>Gravidade (0.5 - 20)</translation>
    </message>
    <message>
        <source>Game Type</source>
        <translation>Modo de jogo</translation>
    </message>
    <message>
        <source>Time of Day</source>
        <translation>Horário</translation>
    </message>
    <message>
        <source>Frag Limit</source>
        <translation>Limite de frags</translation>
    </message>
    <message>
        <source>Wind Extremity</source>
        <translation>Vento máximo</translation>
    </message>
    <message>
        <source>Building Height</source>
        <translation>Prédios</translation>
    </message>
    <message>
        <source>  Wind Gusts</source>
        <translation>  Rajadas</translation>
    </message>
    <message>
        <source>  Music</source>
        <translation> Música</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avançar</translation>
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
        <translation>Aleatório</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Noite</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Brontix 2 - The Return</source>
        <translation>Brontix 2 - O Retorno</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Jogar</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Brontix 2</source>
        <translation>Brontix 2</translation>
    </message>
</context>
</TS>
