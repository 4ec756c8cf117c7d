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
    <message>
        <source>Rookie</source>
        <translation>Novato</translation>
    </message>
    <message>
        <source>Gunner</source>
        <translation>Artilheiro</translation>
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
        <translation>Ás</translation>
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
        <translation>Fim dos créditos</translation>
    </message>
</context>
<context>
    <name>frmDropout</name>
    <message>
        <source>Kept for %1 s</source>
        <translation>Guardado por %1 s</translation>
    </message>
    <message>
        <source>Dropped Out</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>%1&apos;s computer has dropped out.</source>
        <translation>O computador de %1 se desconectou.</translation>
    </message>
    <message>
        <source>Let the Computer Play</source>
        <translation>Deixar a CPU jogar</translation>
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
    <message>
        <source>Replay Ended</source>
        <translation>Replay terminado</translation>
    </message>
    <message>
        <source>Watch Again</source>
        <translation>Rever</translation>
    </message>
</context>
<context>
    <name>frmHost</name>
    <message>
        <source>Group key</source>
        <translation>Chave</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>Listar</translation>
    </message>
    <message>
        <source>List this game for everyone in the group, so that they can join it without the code</source>
        <translation>Mostrar esta partida a todo o grupo, para que possam entrar sem o código</translation>
    </message>
    <message>
        <source>Connecting to the broker at %1</source>
        <translation>Conectando ao broker %1</translation>
    </message>
    <message>
        <source>Read this code out to the players who join:</source>
        <translation>Leia este código para quem vai entrar:</translation>
    </message>
    <message>
        <source>Host a network game</source>
        <translation>Hospedar partida em rede</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Broker</source>
        <translation>Broker</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hospedar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Enter the broker&apos;s host name</source>
        <translation>Digite o nome de host do broker</translation>
    </message>
    <message>
        <source>Everyone is here: Start begins the match</source>
        <translation>Todos chegaram: Iniciar começa a partida</translation>
    </message>
    <message>
        <source>Waiting for the players to join</source>
        <translation>Aguardando os jogadores</translation>
    </message>
</context>
<context>
    <name>frmJoin</name>
    <message>
        <source>Group key</source>
        <translation>Chave</translation>
    </message>
    <message>
        <source>Cannot hear the games on the local network. Type the host&apos;s address and the code instead</source>
        <translation>Não dá para ouvir as partidas da rede local. Digite o endereço do anfitrião e o código</translation>
    </message>
    <message>
        <source>Cannot list the group&apos;s games: %1</source>
        <translation>Não foi possível listar as partidas do grupo: %1</translation>
    </message>
    <message>
        <source>Games on the local network and the broker</source>
        <translation>Partidas na rede local e no broker</translation>
    </message>
    <message>
        <source>Type the host&apos;s address, and its port after a colon if it has one, such as 192.168.1.20:47018</source>
        <translation>Digite o endereço do anfitrião, e a porta após dois-pontos se houver, como 192.168.1.20:47018</translation>
    </message>
    <message>
        <source>  (started)</source>
        <translation>  (iniciada)</translation>
    </message>
    <message>
        <source>Join a network game</source>
        <translation>Entrar em partida em rede</translation>
    </message>
    <message>
        <source>Games on the local network</source>
        <translation>Partidas na rede local</translation>
    </message>
    <message>
        <source>Invite code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>No characters found</source>
        <translation>Nenhum personagem</translation>
    </message>
    <message>
        <source>That is not an invite code. A code has eight letters and digits, such as K7M2-QX9P.</source>
        <translation>Isso não é um código de convite. Um código tem oito letras e dígitos, como K7M2-QX9P.</translation>
    </message>
    <message>
        <source>Enter a player name</source>
        <translation>Digite um nome de jogador</translation>
    </message>
    <message>
        <source>Enter the host&apos;s address, or choose a game from the list</source>
        <translation>Digite o endereço do anfitrião ou escolha uma partida da lista</translation>
    </message>
    <message>
        <source>Enter the broker&apos;s host name</source>
        <translation>Digite o nome de host do broker</translation>
    </message>
    <message>
        <source>Joining the game</source>
        <translation>Entrando na partida</translation>
    </message>
    <message>
        <source>Waiting for the host to start</source>
        <translation>Aguardando o anfitrião iniciar</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Assistir</translation>
    </message>
    <message>
        <source>Watch the game without a seat</source>
        <translation>Assistir à partida sem ocupar uma vaga</translation>
    </message>
    <message>
        <source>Asking the host to let us watch</source>
        <translation>Pedindo ao anfitrião para assistir</translation>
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
    <name>frmReplays</name>
    <message>
        <source>Replays</source>
        <translation>Replays</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jogadores</translation>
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
        <translation>Duração</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Assistir</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Não reproduzível</translation>
    </message>
    <message>
        <source>Not finished</source>
        <translation>Não terminada</translation>
    </message>
    <message>
        <source>Left at %1 - %2</source>
        <translation>Abandonada em %1 - %2</translation>
    </message>
    <message>
        <source>%1 won %2 - %3</source>
        <translation>%1 venceu %2 - %3</translation>
    </message>
    <message>
        <source>1 throw</source>
        <translation>1 arremesso</translation>
    </message>
    <message>
        <source>%1, %2 min</source>
        <translation>%1, %2 min</translation>
    </message>
    <message>
        <source>Enter plays, F2 renames, Delete deletes, Escape closes.</source>
        <translation>Enter assiste, F2 renomeia, Delete exclui, Esc fecha.</translation>
    </message>
    <message>
        <source>No replays yet. Every match played is recorded here.</source>
        <translation>Ainda não há replays. Cada partida jogada é gravada aqui.</translation>
    </message>
    <message>
        <source>Cannot be played: %1</source>
        <translation>Não reproduzível: %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Arquivo: %1</translation>
    </message>
    <message>
        <source>Type the new name and press Enter; Escape keeps the old one.</source>
        <translation>Digite o novo nome e tecle Enter; Esc mantém o antigo.</translation>
    </message>
    <message>
        <source>No replay is chosen.</source>
        <translation>Nenhum replay escolhido.</translation>
    </message>
    <message>
        <source>A replay needs a name.</source>
        <translation>Um replay precisa de um nome.</translation>
    </message>
    <message>
        <source>A name cannot begin with a dot: the file would be hidden.</source>
        <translation>Um nome não pode começar com um ponto: o arquivo ficaria oculto.</translation>
    </message>
    <message>
        <source>A name cannot hold a slash, a backslash or a control character.</source>
        <translation>Um nome não pode conter barra, barra invertida ou caractere de controle.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>O nome é longo demais.</translation>
    </message>
    <message>
        <source>There is already a file named %1.</source>
        <translation>Já existe um arquivo chamado %1.</translation>
    </message>
    <message>
        <source>The replay could not be renamed (%1).</source>
        <translation>Não foi possível renomear o replay (%1).</translation>
    </message>
    <message>
        <source>Delete the replay %1? It cannot be brought back.</source>
        <translation>Excluir o replay %1? Não será possível recuperá-lo.</translation>
    </message>
    <message>
        <source>Delete Replay</source>
        <translation>Excluir replay</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Manter</translation>
    </message>
    <message>
        <source>%1 could not be deleted (%2).</source>
        <translation>Não foi possível excluir %1 (%2).</translation>
    </message>
    <message>
        <source>No file manager could be opened on %1.</source>
        <translation>Não foi possível abrir um gerenciador de arquivos em %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n throws</source>
        <translation>
            <numerusform>%n arremesso</numerusform>
            <numerusform>%n arremessos</numerusform>
        </translation>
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
    <message>
        <source>Replays</source>
        <translation>Replays</translation>
    </message>
</context>
<context>
    <name>frmSynchronization</name>
    <message>
        <source>Synchronizing Tests</source>
        <translation>Sincronização</translation>
    </message>
    <message>
        <source>Test completed in %1 ms, adjusted timers to %2</source>
        <translation>Teste feito em %1 ms, timers em %2</translation>
    </message>
</context>
<context>
    <name>lobby</name>
    <message>
        <source>That is not a group key. A group key has sixteen letters and digits, such as K7M2-QX9P-AB3D-EF4G: your group&apos;s keeper gives it</source>
        <translation>Isso não é uma chave de grupo. Uma chave de grupo tem dezesseis letras e dígitos, como K7M2-QX9P-AB3D-EF4G: quem a dá é o responsável pelo seu grupo</translation>
    </message>
    <message>
        <source>That is not a broker&apos;s address. Type its host name or IP address, and its port after a colon when it is not 8883, such as broker.example.org:8883.</source>
        <translation>Isso não é o endereço de um broker. Digite o nome de host ou o endereço IP, e a porta após dois-pontos se não for 8883, como broker.example.org:8883.</translation>
    </message>
    <message>
        <source>Enter the group key your group&apos;s keeper gave, such as K7M2-QX9P-AB3D-EF4G.</source>
        <translation>Digite a chave de grupo que o responsável pelo seu grupo deu, como K7M2-QX9P-AB3D-EF4G.</translation>
    </message>
    <message>
        <source>That is no invite code: eight letters and digits, such as K7M2-QX9P</source>
        <translation>Isso não é um código de convite: oito letras e dígitos, como K7M2-QX9P</translation>
    </message>
    <message>
        <source>Internet (broker)</source>
        <translation>Internet (broker)</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Rede local</translation>
    </message>
    <message>
        <source>open</source>
        <comment>a seat&apos;s state</comment>
        <translation>livre</translation>
    </message>
    <message>
        <source>here</source>
        <comment>a seat&apos;s state</comment>
        <translation>aqui</translation>
    </message>
    <message>
        <source>joined</source>
        <comment>a seat&apos;s state</comment>
        <translation>entrou</translation>
    </message>
    <message>
        <source>dropped</source>
        <comment>a seat&apos;s state</comment>
        <translation>caiu</translation>
    </message>
    <message>
        <source>Network play is not available on this computer: %1</source>
        <translation>O jogo em rede não está disponível neste computador: %1</translation>
    </message>
</context>
<context>
    <name>model::Battle</name>
    <message>
        <source>throw %1</source>
        <translation>lançamento %1</translation>
    </message>
    <message>
        <source>a step that could not have happened there</source>
        <translation>um passo que não poderia ter acontecido ali</translation>
    </message>
    <message>
        <source>it ends in another state than it did when it was recorded</source>
        <translation>termina em outro estado do que quando foi gravado</translation>
    </message>
    <message>
        <source>steps were left after its flight ended</source>
        <translation>sobraram passos depois do fim do voo</translation>
    </message>
    <message>
        <source>a step waits for a pause that never came</source>
        <translation>um passo espera uma pausa que nunca veio</translation>
    </message>
    <message>
        <source>its steps ran out before its flight ended</source>
        <translation>os passos acabaram antes do fim do voo</translation>
    </message>
    <message>
        <source>the throw could not be made at that turn</source>
        <translation>o lançamento não podia ser feito nessa vez</translation>
    </message>
    <message>
        <source>the start of the match</source>
        <translation>início da partida</translation>
    </message>
    <message>
        <source>The recorded match departs from this game at %1: %2.</source>
        <translation>A gravação diverge deste jogo (%1): %2.</translation>
    </message>
</context>
<context>
    <name>net::LanClient</name>
    <message>
        <source>nobody hosts a game there. Check the address and port, and that the host&apos;s game is open</source>
        <translation>ninguém hospeda uma partida lá. Confira o endereço e a porta, e se o jogo do anfitrião está aberto</translation>
    </message>
    <message>
        <source>no computer has that name. Check the address</source>
        <translation>nenhum computador tem esse nome. Confira o endereço</translation>
    </message>
    <message>
        <source>the host closed the connection</source>
        <translation>o anfitrião fechou a conexão</translation>
    </message>
    <message>
        <source>the network did not carry it. Check this computer&apos;s network connection</source>
        <translation>a rede não a transmitiu. Confira a conexão de rede deste computador</translation>
    </message>
    <message>
        <source>the connection failed. Check the network and try again</source>
        <translation>a conexão falhou. Confira a rede e tente de novo</translation>
    </message>
    <message>
        <source>no answer within %1 s. Check the address, and that both computers are on one network</source>
        <translation>sem resposta em %1 s. Confira o endereço, e se os dois computadores estão na mesma rede</translation>
    </message>
    <message>
        <source>Lost the connection to the host at %1: %2</source>
        <translation>A conexão com o anfitrião %1 caiu: %2</translation>
    </message>
    <message>
        <source>Could not reach the host at %1: %2</source>
        <translation>Não foi possível alcançar o anfitrião %1: %2</translation>
    </message>
</context>
<context>
    <name>net::LanHost</name>
    <message>
        <source>Cannot host a game on port %1: another program uses it. Close that program and host again</source>
        <translation>Não é possível hospedar na porta %1: outro programa a usa. Feche esse programa e hospede de novo</translation>
    </message>
    <message>
        <source>Cannot host a game on port %1: this computer does not allow it. Check its network settings</source>
        <translation>Não é possível hospedar na porta %1: este computador não permite. Confira as configurações de rede</translation>
    </message>
    <message>
        <source>it made way for a newer connection</source>
        <translation>deu lugar a uma conexão mais nova</translation>
    </message>
    <message>
        <source>it closed the connection</source>
        <translation>fechou a conexão</translation>
    </message>
    <message>
        <source>its connection broke</source>
        <translation>a conexão dele caiu</translation>
    </message>
    <message>
        <source>it stopped reading</source>
        <translation>parou de ler</translation>
    </message>
</context>
<context>
    <name>net::MatchSession</name>
    <message>
        <source>That code is not this game&apos;s. Ask the host for the code</source>
        <translation>Esse código não é desta partida. Peça o código ao anfitrião</translation>
    </message>
    <message>
        <source>The host did not answer within %1 s. Check the address and that the host&apos;s game is open</source>
        <translation>O anfitrião não respondeu em %1 s. Confira o endereço e se o jogo do anfitrião está aberto</translation>
    </message>
    <message>
        <source>This match speaks network version %1 and the joiner version %2. Both computers need the same release of Brontix 2</source>
        <translation>Esta partida usa a versão de rede %1 e quem entra a %2. Os dois computadores precisam da mesma versão do Brontix 2</translation>
    </message>
    <message>
        <source>Seat %1 is not waiting for that player. Rejoin under the name you played with</source>
        <translation>A vaga %1 não espera esse jogador. Volte com o nome com que você jogava</translation>
    </message>
    <message>
        <source>The match has started. Join the host&apos;s next match</source>
        <translation>A partida já começou. Entre na próxima partida do anfitrião</translation>
    </message>
    <message>
        <source>The match is full. Join the host&apos;s next match</source>
        <translation>A partida está cheia. Entre na próxima partida do anfitrião</translation>
    </message>
    <message>
        <source>The host turned us away: %1</source>
        <translation>O anfitrião nos recusou: %1</translation>
    </message>
    <message>
        <source>The game of seat %1 departed from the match at throw %2</source>
        <translation>O jogo da vaga %1 divergiu da partida no lançamento %2</translation>
    </message>
    <message>
        <source>The host gave us another seat than ours</source>
        <translation>O anfitrião nos deu outra vaga que não a nossa</translation>
    </message>
    <message>
        <source>The host&apos;s welcome lists no host</source>
        <translation>A boas-vindas do anfitrião não indica anfitrião</translation>
    </message>
    <message>
        <source>The host gave our seat to another connection</source>
        <translation>O anfitrião deu nossa vaga a outra conexão</translation>
    </message>
    <message>
        <source>The host left the match: the broker lost its connection</source>
        <translation>O anfitrião saiu da partida: o broker perdeu a conexão dele</translation>
    </message>
    <message>
        <source>the broker lost its connection</source>
        <translation>o broker perdeu a conexão dele</translation>
    </message>
    <message>
        <source>The host lost our connection</source>
        <translation>O anfitrião perdeu nossa conexão</translation>
    </message>
    <message>
        <source>Our game departed from the match at throw %1</source>
        <translation>Nosso jogo divergiu da partida no lançamento %1</translation>
    </message>
    <message>
        <source>The host left the match</source>
        <translation>O anfitrião saiu da partida</translation>
    </message>
    <message>
        <source>We left the match</source>
        <translation>Saímos da partida</translation>
    </message>
    <message>
        <source>The host stopped answering</source>
        <translation>O anfitrião parou de responder</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Vaga %1</translation>
    </message>
    <message>
        <source>The host&apos;s computer plays the first player</source>
        <translation>O computador do anfitrião joga o primeiro jogador</translation>
    </message>
    <message>
        <source>The rejoiner holds more throws than the match has made</source>
        <translation>Quem voltou tem mais lançamentos do que a partida fez</translation>
    </message>
    <message>
        <source>%1 was lost: %2</source>
        <translation>%1 caiu: %2</translation>
    </message>
    <message>
        <source>%1 left the match</source>
        <translation>%1 saiu da partida</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 saiu</translation>
    </message>
    <message>
        <source>no word from it for %1 s</source>
        <translation>sem notícias há %1 s</translation>
    </message>
    <message>
        <source>its connection closed (%1)</source>
        <translation>a conexão foi fechada (%1)</translation>
    </message>
    <message>
        <source>This match speaks network version %1 and the spectator version %2. Both computers need the same release of Brontix 2</source>
        <translation>Esta partida usa a versão de rede %1 e o espectador a %2. Os dois computadores precisam da mesma versão do Brontix 2</translation>
    </message>
    <message>
        <source>The match has as many spectators as it takes (%1)</source>
        <translation>A partida já tem todos os espectadores que aceita (%1)</translation>
    </message>
    <message>
        <source>Too many spectators are arriving at once. Try again in a moment</source>
        <translation>Muitos espectadores estão chegando ao mesmo tempo. Tente de novo daqui a pouco</translation>
    </message>
</context>
<context>
    <name>net::MqttCarrier</name>
    <message>
        <source>The broker does not let this game be followed. Ask the group&apos;s keeper to set it up with the game&apos;s own configuration</source>
        <translation>O broker não deixa acompanhar esta partida. Peça ao responsável pelo grupo para configurá-lo com a configuração do jogo</translation>
    </message>
    <message>
        <source>The game could not set up its connection to the broker</source>
        <translation>O jogo não conseguiu preparar a conexão com o broker</translation>
    </message>
    <message>
        <source>Cannot read the broker&apos;s certificate file %1. Check the file that BRONTIX2_BROKER_CA names</source>
        <translation>Não foi possível ler o arquivo de certificado do broker %1. Confira o arquivo indicado em BRONTIX2_BROKER_CA</translation>
    </message>
    <message>
        <source>The broker at %1 is not one this game trusts: its certificate could not be checked. Check the address, and name the broker&apos;s CA certificate in BRONTIX2_BROKER_CA if your group&apos;s keeper made one</source>
        <translation>Este jogo não confia no broker %1: o certificado dele não pôde ser verificado. Confira o endereço, e indique o certificado CA do broker em BRONTIX2_BROKER_CA se o responsável pelo seu grupo criou um</translation>
    </message>
    <message>
        <source>Cannot reach the broker at %1. Check the address and port, your network connection, and that the broker is running</source>
        <translation>Não foi possível alcançar o broker %1. Confira o endereço e a porta, sua conexão de rede, e se o broker está rodando</translation>
    </message>
    <message>
        <source>Cannot find the broker %1. Check its address</source>
        <translation>Não foi possível encontrar o broker %1. Confira o endereço</translation>
    </message>
    <message>
        <source>The broker at %1 turned the group key away. Check the key your group&apos;s keeper gave</source>
        <translation>O broker %1 recusou a chave de grupo. Confira a chave que o responsável pelo seu grupo deu</translation>
    </message>
    <message>
        <source>The broker at %1 turned the game away. Ask your group&apos;s keeper whether it takes players now</source>
        <translation>O broker %1 recusou o jogo. Pergunte ao responsável pelo seu grupo se ele aceita jogadores agora</translation>
    </message>
    <message>
        <source>Lost the connection to the broker at %1. Check your network connection, and that the broker is still running</source>
        <translation>A conexão com o broker %1 caiu. Confira sua conexão de rede, e se o broker ainda está rodando</translation>
    </message>
    <message>
        <source>the connection was lost</source>
        <translation>a conexão caiu</translation>
    </message>
</context>
<context>
    <name>online::MatchLink</name>
    <message>
        <source>The match stopped: %1</source>
        <translation>A partida parou: %1</translation>
    </message>
    <message>
        <source>%1&apos;s game went out of step at throw %2: the match stopped.</source>
        <translation>O jogo de %1 saiu de sincronia no lançamento %2: a partida parou.</translation>
    </message>
    <message>
        <source>This computer&apos;s game went out of step with %1&apos;s at throw %2 (%3): the match stopped.</source>
        <translation>O jogo deste computador saiu de sincronia com o de %1 no lançamento %2 (%3): a partida parou.</translation>
    </message>
    <message>
        <source> Its records could not be saved.</source>
        <translation> Não foi possível salvar os registros.</translation>
    </message>
    <message>
        <source> Both games&apos; records are saved as replays in %1.</source>
        <translation> Os registros dos dois jogos foram salvos como replays em %1.</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jogador %1</translation>
    </message>
    <message>
        <source>This computer does not have %1&apos;s character, %2: the match cannot be played here.</source>
        <translation>Este computador não tem o personagem de %1, %2: a partida não pode ser jogada aqui.</translation>
    </message>
    <message>
        <source>the state after it differs</source>
        <translation>o estado depois dele difere</translation>
    </message>
    <message>
        <source>it came while another throw was under way</source>
        <translation>chegou enquanto outro lançamento estava em andamento</translation>
    </message>
</context>
<context>
    <name>online::NetworkGame</name>
    <message>
        <source>Player %1</source>
        <translation>Jogador %1</translation>
    </message>
</context>
<context>
    <name>replay</name>
    <message>
        <source>The file is too large to be a Brontix 2 replay (%1 MB; a replay is at most %2 MB).</source>
        <translation>O arquivo é grande demais para ser um replay do Brontix 2 (%1 MB; um replay tem no máximo %2 MB).</translation>
    </message>
    <message>
        <source>The replay is damaged at line %1: %2.</source>
        <translation>O replay está danificado na linha %1: %2.</translation>
    </message>
    <message>
        <source>The replay file is cut off in line %1, before its first throw.</source>
        <translation>O arquivo de replay termina na linha %1, antes do primeiro lançamento.</translation>
    </message>
    <message>
        <source>The replay file is cut off in line %1; the match is kept up to throw %2.</source>
        <translation>O arquivo de replay termina na linha %1; a partida está guardada até o lançamento %2.</translation>
    </message>
    <message>
        <source>The replay file could not be read to its end.</source>
        <translation>Não foi possível ler o arquivo de replay até o fim.</translation>
    </message>
    <message>
        <source>the line is longer than any replay line (%1 MB)</source>
        <translation>a linha é mais longa que qualquer linha de replay (%1 MB)</translation>
    </message>
    <message>
        <source>The replay file is cut off inside its first line.</source>
        <translation>O arquivo de replay termina dentro da primeira linha.</translation>
    </message>
    <message>
        <source>This file is not a Brontix 2 replay.</source>
        <translation>Este arquivo não é um replay do Brontix 2.</translation>
    </message>
    <message>
        <source>The replay file is empty.</source>
        <translation>O arquivo de replay está vazio.</translation>
    </message>
    <message>
        <source>There is no replay file at %1.</source>
        <translation>Não há arquivo de replay em %1.</translation>
    </message>
    <message>
        <source>%1 is not a replay file.</source>
        <translation>%1 não é um arquivo de replay.</translation>
    </message>
    <message>
        <source>The replay file %1 could not be opened (%2).</source>
        <translation>Não foi possível abrir o arquivo de replay %1 (%2).</translation>
    </message>
    <message>
        <source>The replay is damaged at its end: its result does not read.</source>
        <translation>O replay está danificado no fim: o resultado não pode ser lido.</translation>
    </message>
    <message>
        <source>The replay is damaged at its end.</source>
        <translation>O replay está danificado no fim.</translation>
    </message>
    <message>
        <source>This is not a replay file.</source>
        <translation>Isto não é um arquivo de replay.</translation>
    </message>
    <message>
        <source>The file is too large to be a Brontix 2 replay.</source>
        <translation>O arquivo é grande demais para ser um replay do Brontix 2.</translation>
    </message>
    <message>
        <source>The file could not be opened (%1).</source>
        <translation>Não foi possível abrir o arquivo (%1).</translation>
    </message>
    <message>
        <source>The replay is damaged at line 1: %1.</source>
        <translation>O replay está danificado na linha 1: %1.</translation>
    </message>
    <message>
        <source>the %1 is missing</source>
        <translation>falta o campo “%1”</translation>
    </message>
    <message>
        <source>the %1 must be a whole number</source>
        <translation>o campo “%1” deve ser um número inteiro</translation>
    </message>
    <message>
        <source>the %1 must be %2 to %3, not %4</source>
        <translation>o campo “%1” deve ir de %2 a %3, não %4</translation>
    </message>
    <message>
        <source>the %1 must be a number</source>
        <translation>o campo “%1” deve ser um número</translation>
    </message>
    <message>
        <source>the %1 must be true or false</source>
        <translation>o campo “%1” deve ser verdadeiro ou falso</translation>
    </message>
    <message>
        <source>the %1 must be text</source>
        <translation>o campo “%1” deve ser um texto</translation>
    </message>
    <message>
        <source>the %1 is longer than %2 characters</source>
        <translation>o campo “%1” passa de %2 caracteres</translation>
    </message>
    <message>
        <source>the %1 must be %2 hex digits</source>
        <translation>o campo “%1” deve ter %2 dígitos hexadecimais</translation>
    </message>
    <message>
        <source>the %1 must be a list</source>
        <translation>o campo “%1” deve ser uma lista</translation>
    </message>
    <message>
        <source>the %1 must hold %2 entries, not %3</source>
        <translation>o campo “%1” deve ter %2 itens, não %3</translation>
    </message>
    <message>
        <source>the %1 must hold %2 to %3 entries, not %4</source>
        <translation>o campo “%1” deve ter de %2 a %3 itens, não %4</translation>
    </message>
    <message>
        <source>a player&apos;s entry is not an object</source>
        <translation>o item de um jogador não é um objeto</translation>
    </message>
    <message>
        <source>player&apos;s name</source>
        <translation>nome do jogador</translation>
    </message>
    <message>
        <source>player&apos;s character</source>
        <translation>personagem do jogador</translation>
    </message>
    <message>
        <source>player&apos;s computer level</source>
        <translation>nível de computador do jogador</translation>
    </message>
    <message>
        <source>a player has no name</source>
        <translation>um jogador não tem nome</translation>
    </message>
    <message>
        <source>the character &quot;%1&quot; cannot be a character&apos;s name</source>
        <translation>“%1” não pode ser o nome de um personagem</translation>
    </message>
    <message>
        <source>the line is not a JSON object</source>
        <translation>a linha não é um objeto JSON</translation>
    </message>
    <message>
        <source>it comes after the match&apos;s result</source>
        <translation>ela vem depois do resultado da partida</translation>
    </message>
    <message>
        <source>a second header</source>
        <translation>um segundo cabeçalho</translation>
    </message>
    <message>
        <source>the line is of a kind no replay holds</source>
        <translation>a linha é de um tipo que nenhum replay contém</translation>
    </message>
    <message>
        <source>format</source>
        <translation>formato</translation>
    </message>
    <message>
        <source>This replay was made by a newer version of Brontix 2; this version (%1) cannot read it.</source>
        <translation>Este replay foi feito por uma versão mais nova do Brontix 2; esta versão (%1) não consegue lê-lo.</translation>
    </message>
    <message>
        <source>This replay was made by a newer version of Brontix 2 (%1); this version (%2) cannot read it.</source>
        <translation>Este replay foi feito por uma versão mais nova do Brontix 2 (%1); esta versão (%2) não consegue lê-lo.</translation>
    </message>
    <message>
        <source>simulation version</source>
        <translation>versão da simulação</translation>
    </message>
    <message>
        <source>This replay needs version %1 of the Brontix 2 simulation, and this version of the game plays version %2, so it cannot show that match.</source>
        <translation>Este replay precisa da versão %1 da simulação do Brontix 2, e esta versão do jogo usa a versão %2, então não pode mostrar essa partida.</translation>
    </message>
    <message>
        <source>game version</source>
        <translation>versão do jogo</translation>
    </message>
    <message>
        <source>seed</source>
        <translation>semente</translation>
    </message>
    <message>
        <source>starting wind</source>
        <translation>vento inicial</translation>
    </message>
    <message>
        <source>the match settings are missing</source>
        <translation>faltam as configurações da partida</translation>
    </message>
    <message>
        <source>list of players</source>
        <translation>lista de jogadores</translation>
    </message>
    <message>
        <source>the steps before the first throw come after a throw</source>
        <translation>os passos antes do primeiro lançamento vêm depois de um lançamento</translation>
    </message>
    <message>
        <source>a second line of steps before the first throw</source>
        <translation>uma segunda linha de passos antes do primeiro lançamento</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>passos</translation>
    </message>
    <message>
        <source>the steps before the first throw: %1</source>
        <translation>os passos antes do primeiro lançamento: %1</translation>
    </message>
    <message>
        <source>a throw after one that never ended</source>
        <translation>um lançamento depois de outro que nunca terminou</translation>
    </message>
    <message>
        <source>the match holds more throws than a replay keeps (at most %1)</source>
        <translation>a partida tem mais lançamentos do que um replay guarda (no máximo %1)</translation>
    </message>
    <message>
        <source>throw&apos;s number</source>
        <translation>número do lançamento</translation>
    </message>
    <message>
        <source>throw %1 comes where throw %2 should</source>
        <translation>o lançamento %1 vem onde deveria estar o lançamento %2</translation>
    </message>
    <message>
        <source>thrower</source>
        <translation>lançador</translation>
    </message>
    <message>
        <source>projectile type</source>
        <translation>tipo de projétil</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>ângulo</translation>
    </message>
    <message>
        <source>velocity</source>
        <translation>velocidade</translation>
    </message>
    <message>
        <source>the angle &quot;%1&quot; is not 1 to 3 digits</source>
        <translation>o ângulo “%1” não tem de 1 a 3 dígitos</translation>
    </message>
    <message>
        <source>the velocity &quot;%1&quot; is not 1 to 3 digits</source>
        <translation>a velocidade “%1” não tem de 1 a 3 dígitos</translation>
    </message>
    <message>
        <source>throw&apos;s end</source>
        <translation>fim do lançamento</translation>
    </message>
    <message>
        <source>state fingerprint</source>
        <translation>impressão digital do estado</translation>
    </message>
    <message>
        <source>throw %1: %2</source>
        <translation>lançamento %1: %2</translation>
    </message>
    <message>
        <source>more steps where no throw has ended</source>
        <translation>mais passos quando nenhum lançamento terminou</translation>
    </message>
    <message>
        <source>a second line of more steps after throw %1</source>
        <translation>uma segunda linha de mais passos depois do lançamento %1</translation>
    </message>
    <message>
        <source>throw that ended the round</source>
        <translation>lançamento que terminou o round</translation>
    </message>
    <message>
        <source>a round that ended with throw %1 comes after throw %2</source>
        <translation>um round terminado no lançamento %1 vem depois do lançamento %2</translation>
    </message>
    <message>
        <source>a second round that ended with throw %1</source>
        <translation>um segundo round terminado no lançamento %1</translation>
    </message>
    <message>
        <source>match&apos;s end</source>
        <translation>fim da partida</translation>
    </message>
    <message>
        <source>rounds won</source>
        <translation>rounds vencidos</translation>
    </message>
    <message>
        <source>points</source>
        <translation>pontos</translation>
    </message>
    <message>
        <source>frags</source>
        <translation>frags</translation>
    </message>
    <message>
        <source>the match is complete although no side won %1 rounds</source>
        <translation>a partida consta como completa, mas nenhum lado venceu %1 rounds</translation>
    </message>
    <message>
        <source>the result counts %1 rounds where the replay ends %2</source>
        <translation>o resultado conta %1 rounds onde o replay termina %2</translation>
    </message>
    <message>
        <source>the match is complete although its last throw never ended</source>
        <translation>a partida consta como completa, mas seu último lançamento nunca terminou</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a step Brontix 2 records</source>
        <translation>“%1” não é um passo que o Brontix 2 registra</translation>
    </message>
    <message>
        <source>it holds more steps than a throw can take (at most %1)</source>
        <translation>ele tem mais passos do que um lançamento pode dar (no máximo %1)</translation>
    </message>
    <message>
        <source>the match holds more steps than a replay keeps (at most %1)</source>
        <translation>a partida tem mais passos do que um replay guarda (no máximo %1)</translation>
    </message>
    <message>
        <source>game type</source>
        <translation>tipo de jogo</translation>
    </message>
    <message>
        <source>time of day</source>
        <translation>hora do dia</translation>
    </message>
    <message>
        <source>frag limit</source>
        <translation>limite de frags</translation>
    </message>
    <message>
        <source>wind</source>
        <translation>vento</translation>
    </message>
    <message>
        <source>building height</source>
        <translation>altura dos prédios</translation>
    </message>
    <message>
        <source>wind gusts setting</source>
        <translation>configuração das rajadas</translation>
    </message>
    <message>
        <source>music setting</source>
        <translation>configuração da música</translation>
    </message>
    <message>
        <source>gravity</source>
        <translation>gravidade</translation>
    </message>
</context>
<context>
    <name>screens::ChatBox</name>
    <message>
        <source>Say something to the others</source>
        <translation>Diga algo aos outros</translation>
    </message>
</context>
</TS>
