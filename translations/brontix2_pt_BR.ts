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
    <message>
        <source>Brontix</source>
        <translation>Brontix</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Placar</translation>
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
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Precisão</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source> Frag Limit</source>
        <translation> Limite</translation>
    </message>
    <message>
        <source> Round</source>
        <translation> Round</translation>
    </message>
    <message>
        <source> Score:</source>
        <translation> Placar</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Graus</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Força</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>Lançar</translation>
    </message>
    <message>
        <source>The recording ends here.</source>
        <translation>A gravação termina aqui.</translation>
    </message>
    <message>
        <source>Brontix 2</source>
        <translation>Brontix 2</translation>
    </message>
    <message>
        <source>Replay paused</source>
        <translation>Replay pausado</translation>
    </message>
    <message>
        <source>Replay %1x</source>
        <translation>Replay %1x</translation>
    </message>
    <message>
        <source>%1 - %2 - throw %3 of %4, round %5</source>
        <translation>%1 - %2 - arremesso %3 de %4, rodada %5</translation>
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
    <name>frmLoading</name>
    <message>
        <source>Synchronizing Timers...</source>
        <translation>Sincronizando os temporizadores...</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Carregando</translation>
    </message>
    <message>
        <source>Off edge???</source>
        <translation>Fora da borda???</translation>
    </message>
    <message>
        <source>Collision???</source>
        <translation>Colisão???</translation>
    </message>
    <message>
        <source>Rendering Sky...</source>
        <translation>Desenhando o céu...</translation>
    </message>
    <message>
        <source>Rendering Buildings...</source>
        <translation>Desenhando os prédios...</translation>
    </message>
    <message>
        <source>Rendering Player %1...</source>
        <translation>Desenhando o jogador %1...</translation>
    </message>
    <message>
        <source>Creating Wind...</source>
        <translation>Criando o vento...</translation>
    </message>
</context>
<context>
    <name>frmPlayer</name>
    <message>
        <source>Player %1</source>
        <translation>Jogador %1</translation>
    </message>
    <message>
        <source>Computer: Rookie</source>
        <translation>CPU: Novato</translation>
    </message>
    <message>
        <source>Computer: Gunner</source>
        <translation>CPU: Artilheiro</translation>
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
        <translation>CPU: Ás</translation>
    </message>
    <message>
        <source>Another computer</source>
        <translation>Outro computador</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Pessoa</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>No characters found</source>
        <translation>Nenhum personagem</translation>
    </message>
    <message>
        <source>Enter a player name</source>
        <translation>Digite o nome do jogador</translation>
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
<context>
    <name>frmSynchronization</name>
    <message>
        <source>Synchronizing Tests</source>
        <translation>Sincronização</translation>
    </message>
</context>
</TS>
