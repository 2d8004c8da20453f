<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name></name>
    <message>
        <source>Hand Raise</source>
        <translation>Mão levantada</translation>
    </message>
    <message>
        <source>Choose a Room</source>
        <translation>Escolher uma sala</translation>
    </message>
    <message>
        <source>Add a Room</source>
        <translation>Adicionar uma sala</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Nome:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Access Code:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Código de acesso:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Click here to enable or disable scaling of the shared screen</source>
        <translation>Clique aqui para ativar ou desativar o dimensionamento do ecrã partilhado</translation>
    </message>
    <message>
        <source>Show Board Only</source>
        <translation>Mostrar só o quadro</translation>
    </message>
    <message>
        <source>Show Screen and Board</source>
        <translation>Mostrar ecrã e quadro</translation>
    </message>
    <message>
        <source>Show Screen Only</source>
        <translation>Mostrar só o ecrã</translation>
    </message>
    <message>
        <source>Toggle Scaling for Shared Screen Viewer</source>
        <translation>Alternar dimensionamento do visualizador do ecrã partilhado</translation>
    </message>
    <message>
        <source>Zoom Out Shared Screen Viewer</source>
        <translation>Reduzir o visualizador do ecrã partilhado</translation>
    </message>
    <message>
        <source>Zoom In Shared Screen Viewer</source>
        <translation>Ampliar o visualizador do ecrã partilhado</translation>
    </message>
    <message>
        <source>Save Screen Capture of Presentation Area</source>
        <translation>Guardar captura de ecrã da área de apresentação</translation>
    </message>
    <message>
        <source>Change Grading Directory</source>
        <translation>Mudar a pasta de avaliação</translation>
    </message>
    <message>
        <source>Reload Tabs</source>
        <translation>Recarregar separadores</translation>
    </message>
    <message>
        <source>Show or Hide Toolbars</source>
        <translation>Mostrar ou ocultar barras de ferramentas</translation>
    </message>
    <message>
        <source>Whiteboard History</source>
        <translation>Histórico do quadro branco</translation>
    </message>
    <message>
        <source>&lt;b&gt;Room:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Sala:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>You are currently in this Meeting</source>
        <translation>Está atualmente nesta reunião</translation>
    </message>
    <message>
        <source>You are currently watching this recording</source>
        <translation>Está atualmente a ver esta gravação</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Comentários</translation>
    </message>
    <message>
        <source>Undock Panel</source>
        <translation>Desancorar painel</translation>
    </message>
    <message>
        <source>Hide Panel</source>
        <translation>Ocultar painel</translation>
    </message>
    <message>
        <source>Participant List (%1)</source>
        <translation>Lista de participantes (%1)</translation>
    </message>
    <message>
        <source>Text Chat</source>
        <translation>Chat de texto</translation>
    </message>
    <message>
        <source>Make Text Smaller</source>
        <translation>Diminuir o texto</translation>
    </message>
    <message>
        <source>Reset Text Size</source>
        <translation>Repor o tamanho do texto</translation>
    </message>
    <message>
        <source>Make Text Bigger</source>
        <translation>Aumentar o texto</translation>
    </message>
    <message>
        <source>Switch to Audio Tuning Wizard</source>
        <translation>Mudar para o assistente de ajuste de áudio</translation>
    </message>
    <message>
        <source>Start or Stop Recording the Meeting</source>
        <translation>Iniciar ou parar a gravação da reunião</translation>
    </message>
    <message>
        <source>Show Participant List, Hand Raise List and Text Chat</source>
        <translation>Mostrar a lista de participantes, a lista de mãos levantadas e o chat de texto</translation>
    </message>
    <message>
        <source>Raise or Lower Your Hand</source>
        <translation>Levantar ou baixar a mão</translation>
    </message>
    <message>
        <source>Annotate Your Screen</source>
        <translation>Anotar o ecrã</translation>
    </message>
    <message>
        <source>Show the Support Dialog</source>
        <translation>Mostrar a caixa de diálogo de suporte</translation>
    </message>
    <message>
        <source>Show the Call Information Dialog</source>
        <translation>Mostrar a caixa de diálogo de informações da chamada</translation>
    </message>
    <message>
        <source> Share
Screen</source>
        <translation> Partilhar
ecrã</translation>
    </message>
    <message>
        <source>Share
Board</source>
        <translation>Partilhar
quadro</translation>
    </message>
    <message>
        <source>Show Floating Windows</source>
        <translation>Mostrar janelas flutuantes</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Lista de participantes</translation>
    </message>
    <message>
        <source>None Selected</source>
        <translation>Nenhuma selecionada</translation>
    </message>
    <message>
        <source>Please Add a Room</source>
        <translation>Adicione uma sala</translation>
    </message>
    <message>
        <source>Please Select a Room</source>
        <translation>Selecione uma sala</translation>
    </message>
    <message>
        <source>Mini</source>
        <translation>Mini</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Salas</translation>
    </message>
    <message>
        <source>Show or Hide Your Room List</source>
        <translation>Mostrar ou ocultar a sua lista de salas</translation>
    </message>
    <message>
        <source>Click here to maximize
the presentation area.</source>
        <translation>Clique aqui para maximizar
a área de apresentação.</translation>
    </message>
    <message>
        <source>My Meetings</source>
        <translation>As minhas reuniões</translation>
    </message>
    <message>
        <source>My Recordings</source>
        <translation>As minhas gravações</translation>
    </message>
    <message>
        <source>How-to Videos</source>
        <translation>Vídeos explicativos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Room Actions</source>
        <translation>Ações da sala</translation>
    </message>
    <message>
        <source>Recent Playback</source>
        <translation>Reprodução recente</translation>
    </message>
    <message>
        <source>Recent Room</source>
        <translation>Sala recente</translation>
    </message>
    <message>
        <source>&lt;b&gt;Presenter:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Apresentador:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Choose a room in the room list, or join a meeting by its access code.</source>
        <translation>Escolha uma sala na lista de salas ou entre numa reunião com o respetivo código de acesso.</translation>
    </message>
</context>
<context>
    <name>Annotation::AnnotationToolbar</name>
    <message>
        <source>Annotation</source>
        <translation>Anotação</translation>
    </message>
    <message>
        <source>Draw On Screen</source>
        <translation>Desenhar no ecrã</translation>
    </message>
    <message>
        <source>Draw On White Board</source>
        <translation>Desenhar no quadro branco</translation>
    </message>
    <message>
        <source>Save Annotation</source>
        <translation>Guardar anotação</translation>
    </message>
    <message>
        <source>Load Annotation</source>
        <translation>Carregar anotação</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Set Pen Color</source>
        <translation>Definir cor da caneta</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Adicionar texto</translation>
    </message>
    <message>
        <source>Draw Freehand</source>
        <translation>Desenhar à mão livre</translation>
    </message>
    <message>
        <source>Draw Straight Lines</source>
        <translation>Desenhar linhas retas</translation>
    </message>
    <message>
        <source>Draw Pointing Arrow</source>
        <translation>Desenhar seta</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Realçar</translation>
    </message>
    <message>
        <source>Draw Ellipse/Circle</source>
        <translation>Desenhar elipse/círculo</translation>
    </message>
    <message>
        <source>Draw Rectangle/Square</source>
        <translation>Desenhar retângulo/quadrado</translation>
    </message>
    <message>
        <source>Save Annotation To File</source>
        <translation>Guardar anotação em ficheiro</translation>
    </message>
    <message>
        <source>No screen image was captured.</source>
        <translation>Não foi capturada nenhuma imagem do ecrã.</translation>
    </message>
    <message>
        <source>The annotation could not be saved to %1: %2</source>
        <translation>Não foi possível guardar a anotação em %1: %2</translation>
    </message>
    <message>
        <source>saveBgButtonMenu</source>
        <translation>saveBgButtonMenu</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Set Working Directory</source>
        <translation>Definir pasta de trabalho</translation>
    </message>
    <message>
        <source>Set Filename Prefix</source>
        <translation>Definir prefixo do nome de ficheiro</translation>
    </message>
    <message>
        <source>Choose Working Directory</source>
        <translation>Escolher pasta de trabalho</translation>
    </message>
    <message>
        <source>Enter File Prefix</source>
        <translation>Introduza o prefixo do ficheiro</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Load Annotation From File</source>
        <translation>Carregar anotação de ficheiro</translation>
    </message>
    <message>
        <source>Working Directory</source>
        <translation>Pasta de trabalho</translation>
    </message>
</context>
<context>
    <name>Annotation::TextDisplayFrame</name>
    <message>
        <source>Text Edit</source>
        <translation>Edição de texto</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>Annotation::TextEditTool</name>
    <message>
        <source>Bold Text</source>
        <translation>Texto em negrito</translation>
    </message>
    <message>
        <source>Italic Text</source>
        <translation>Texto em itálico</translation>
    </message>
    <message>
        <source>Underline Text</source>
        <translation>Texto sublinhado</translation>
    </message>
    <message>
        <source>Justify Text</source>
        <translation>Justificar texto</translation>
    </message>
    <message>
        <source>Left Justify Text</source>
        <translation>Alinhar texto à esquerda</translation>
    </message>
    <message>
        <source>Center Text</source>
        <translation>Centrar texto</translation>
    </message>
    <message>
        <source>Right Justify Text</source>
        <translation>Alinhar texto à direita</translation>
    </message>
</context>
<context>
    <name>Annotation::TextInput</name>
    <message>
        <source>Cancel Edit</source>
        <translation>Cancelar edição</translation>
    </message>
    <message>
        <source>Edit Done</source>
        <translation>Edição concluída</translation>
    </message>
</context>
<context>
    <name>Annotation::WhiteBoard</name>
    <message>
        <source>Set Pen Size</source>
        <translation>Definir tamanho da caneta</translation>
    </message>
    <message>
        <source>Select pen size between 1 and 50:</source>
        <translation>Selecione o tamanho da caneta entre 1 e 50:</translation>
    </message>
</context>
<context>
    <name>ChatDockWidget</name>
    <message>
        <source>Public Chat</source>
        <translation>Chat público</translation>
    </message>
    <message>
        <source>All Moderators</source>
        <translation>Todos os moderadores</translation>
    </message>
    <message>
        <source>Text Chat</source>
        <translation>Chat de texto</translation>
    </message>
    <message>
        <source>Chat Not Allowed</source>
        <translation>Chat não permitido</translation>
    </message>
    <message>
        <source>Private Chat to &apos;%1&apos;</source>
        <translation>Chat privado com &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Enter Chat Here:</source>
        <translation>Escreva aqui a mensagem:</translation>
    </message>
    <message>
        <source>Public Chat Not Allowed</source>
        <translation>Chat público não permitido</translation>
    </message>
    <message>
        <source>Chat from unknown removed</source>
        <translation>Mensagem de remetente desconhecido removida</translation>
    </message>
    <message>
        <source>Privately to %1</source>
        <translation>Em privado para %1</translation>
    </message>
    <message>
        <source>%1 (publicly)</source>
        <translation>%1 (em público)</translation>
    </message>
    <message>
        <source>This meeting does not allow public chat</source>
        <translation>Esta reunião não permite conversa pública</translation>
    </message>
    <message>
        <source>This meeting does not allow private chat with %1</source>
        <translation>Esta reunião não permite conversa privada com %1</translation>
    </message>
</context>
<context>
    <name>ColorPickerDropdown</name>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquesa</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Azul-escuro</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Azul-petróleo</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Verde-escuro</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Vermelho-escuro</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>Amarelo-escuro</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Cinzento</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>Cinzento-claro</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
</context>
<context>
    <name>CorvaPresenter</name>
    <message>
        <source>Installing Presenter Module...</source>
        <translation>A instalar o módulo de apresentador...</translation>
    </message>
</context>
<context>
    <name>CorvaViewCall</name>
    <message>
        <source>Voice Call</source>
        <translation>Chamada de voz</translation>
    </message>
    <message>
        <source>Presenter View: %1</source>
        <translation>Vista do apresentador: %1</translation>
    </message>
    <message>
        <source>Unknown Data Server Error (%1).  Please try again.</source>
        <translation>Erro desconhecido do servidor de dados (%1).  Tente novamente.</translation>
    </message>
    <message>
        <source>Join the meeting with the access code %1?</source>
        <translation>Entrar na reunião com o código de acesso %1?</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>Tente novamente</translation>
    </message>
    <message>
        <source>TQ5 Could Not Connect to the Server. You may have lost internet connection, be blocked by a firewall, or be blocked by a content filter</source>
        <translation>O TQ5 não conseguiu ligar-se ao servidor. Pode ter perdido a ligação à Internet ou estar bloqueado por uma firewall ou por um filtro de conteúdos</translation>
    </message>
    <message>
        <source>Invalid Access Code.</source>
        <translation>Código de acesso inválido.</translation>
    </message>
    <message>
        <source>%1 not logged in.</source>
        <translation>%1 não tem sessão iniciada.</translation>
    </message>
    <message>
        <source>%1 already logged in from another location.</source>
        <translation>%1 já tem sessão iniciada noutro local.</translation>
    </message>
    <message>
        <source>%1 already logged in from same location.</source>
        <translation>%1 já tem sessão iniciada no mesmo local.</translation>
    </message>
    <message>
        <source>Invalid Account.</source>
        <translation>Conta inválida.</translation>
    </message>
    <message>
        <source>Data Server Connection Error</source>
        <translation>Erro de ligação ao servidor de dados</translation>
    </message>
    <message>
        <source>Access denied to meeting (Invalid one-time password)</source>
        <translation>Acesso à reunião negado (palavra-passe de utilização única inválida)</translation>
    </message>
    <message>
        <source>Expired Account.</source>
        <translation>Conta expirada.</translation>
    </message>
    <message>
        <source>Too many concurrent meetings</source>
        <translation>Demasiadas reuniões em simultâneo</translation>
    </message>
    <message>
        <source>Please try again later or Upgrade your Account</source>
        <translation>Tente mais tarde ou atualize a sua conta</translation>
    </message>
    <message>
        <source>Invalid Meeting.</source>
        <translation>Reunião inválida.</translation>
    </message>
    <message>
        <source>File not found or you are not the owner of file.</source>
        <translation>Ficheiro não encontrado ou não é o proprietário do ficheiro.</translation>
    </message>
    <message>
        <source>Data Service Parameter Error.  Please Update your Software.</source>
        <translation>Erro de parâmetro do serviço de dados.  Atualize o seu software.</translation>
    </message>
    <message>
        <source>Access not allowed outside scheduled times.</source>
        <translation>Acesso não permitido fora do horário agendado.</translation>
    </message>
    <message>
        <source>DNS Address Resolution Information Code.</source>
        <translation>Código de informação da resolução de endereços DNS.</translation>
    </message>
    <message>
        <source>Data Call Rejected.</source>
        <translation>Chamada de dados rejeitada.</translation>
    </message>
    <message>
        <source>Invalid Data Session.</source>
        <translation>Sessão de dados inválida.</translation>
    </message>
    <message>
        <source>Data Server Full.</source>
        <translation>Servidor de dados cheio.</translation>
    </message>
    <message>
        <source>This Meeting is Full.
Please contact the host or moderator and request that the meeting capacity be adjusted so that you may join.</source>
        <translation>Esta reunião está cheia.
Contacte o anfitrião ou um moderador e peça que a capacidade da reunião seja ajustada para que possa entrar.</translation>
    </message>
    <message>
        <source>This Meeting is Locked.
Please contact the host or moderator and request that the meeting be unlocked so that you may join.</source>
        <translation>Esta reunião está bloqueada.
Contacte o anfitrião ou um moderador e peça que a reunião seja desbloqueada para que possa entrar.</translation>
    </message>
    <message>
        <source>Password Required.</source>
        <translation>Palavra-passe necessária.</translation>
    </message>
    <message>
        <source>Invalid Password.</source>
        <translation>Palavra-passe inválida.</translation>
    </message>
    <message>
        <source>Top Provider can not be contacted</source>
        <translation>Não é possível contactar o fornecedor principal</translation>
    </message>
    <message>
        <source>Invalid Certificate.</source>
        <translation>Certificado inválido.</translation>
    </message>
    <message>
        <source>Missing SSL Library.</source>
        <translation>Biblioteca SSL em falta.</translation>
    </message>
    <message>
        <source>Data Call Information Code</source>
        <translation>Código de informação da chamada de dados</translation>
    </message>
    <message>
        <source>Software Update Required.</source>
        <translation>É necessário atualizar o software.</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>The meeting&apos;s server does not answer</source>
        <translation>O servidor da reunião não responde</translation>
    </message>
</context>
<context>
    <name>CorvaViewPresentation</name>
    <message>
        <source>Someone else</source>
        <translation>Outra pessoa</translation>
    </message>
    <message>
        <source>%1 is already presenting.  Do you want to present instead?</source>
        <translation>%1 já está a apresentar.  Pretende apresentar em vez dele?</translation>
    </message>
    <message>
        <source>Screen Sharing Stopped</source>
        <translation>Partilha de ecrã parada</translation>
    </message>
    <message>
        <source>Screen Sharing has been stopped because your display configuration has changed. Changes to display configuration must be made prior to screen share. Please try again.</source>
        <translation>A partilha de ecrã foi parada porque a configuração do ecrã mudou. As alterações à configuração do ecrã devem ser feitas antes de partilhar o ecrã. Tente novamente.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsController</name>
    <message>
        <source>Feedback</source>
        <translation>Comentários</translation>
    </message>
    <message>
        <source>Web Browser</source>
        <translation>Navegador web</translation>
    </message>
    <message>
        <source>No web browser could be started to open %1</source>
        <translation>Não foi possível iniciar um navegador web para abrir %1</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Informações do sistema</translation>
    </message>
    <message>
        <source>No system information tool is installed. This is what the client knows of the computer:</source>
        <translation>Não está instalada nenhuma ferramenta de informações do sistema. Eis o que o cliente sabe do computador:</translation>
    </message>
</context>
<context>
    <name>DialController</name>
    <message>
        <source>This will allow guests to take control of of your system at any time.</source>
        <translation>Isto permitirá que os convidados controlem o seu sistema a qualquer momento.</translation>
    </message>
    <message>
        <source>A required update must be installed before you can continue.</source>
        <translation>É necessário instalar uma atualização obrigatória antes de continuar.</translation>
    </message>
    <message>
        <source>VoIP stack not properly initialized.</source>
        <translation>A pilha de VoIP não foi inicializada corretamente.</translation>
    </message>
    <message>
        <source>You need to disconnect from the current meeting before you can use an autoconfig link. Please disconnect from the meeting and try again.</source>
        <translation>Tem de se desligar da reunião atual antes de usar uma ligação de configuração automática. Desligue-se da reunião e tente novamente.</translation>
    </message>
    <message>
        <source>Enter Slave Mode?  </source>
        <translation>Entrar no modo escravo?  </translation>
    </message>
    <message>
        <source>Do you want to stop the recording?</source>
        <translation>Pretende parar a gravação?</translation>
    </message>
    <message>
        <source>End meeting and disconnect everyone from room?</source>
        <translation>Terminar a reunião e desligar todos da sala?</translation>
    </message>
    <message>
        <source>Exit current meeting?</source>
        <translation>Sair da reunião atual?</translation>
    </message>
    <message>
        <source>You need to disconnect your current meeting before dialing. Disconnect now?</source>
        <translation>Tem de se desligar da reunião atual antes de marcar. Desligar agora?</translation>
    </message>
    <message>
        <source>Your Voice connection has dropped unexpectedly. Please follow this link for additional information on how to resolve your issue:
&lt;a href=&apos;%1&apos;&gt;Click here.&lt;/a&gt;</source>
        <translation>A sua ligação de voz caiu inesperadamente. Siga esta ligação para obter mais informações sobre como resolver o problema:
&lt;a href=&apos;%1&apos;&gt;Clique aqui.&lt;/a&gt;</translation>
    </message>
    <message>
        <source>You are already in a meeting. Leave it before you join another one.</source>
        <translation>Já está numa reunião. Saia dela antes de entrar noutra.</translation>
    </message>
    <message>
        <source>Would you like to end the playback?</source>
        <translation>Pretende terminar a reprodução?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Would you like to end the meeting as well (this will disconnect everyone)?</source>
        <translation>Pretende terminar também a reunião (isto desliga todos os participantes)?</translation>
    </message>
    <message>
        <source>Don&apos;t Leave</source>
        <translation>Não sair</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Leave and End Meeting</source>
        <translation>Sair e terminar a reunião</translation>
    </message>
</context>
<context>
    <name>DialogAbout</name>
    <message>
        <source>Packet Capture</source>
        <translation>Captura de pacotes</translation>
    </message>
    <message>
        <source>Account Details</source>
        <translation>Detalhes da conta</translation>
    </message>
    <message>
        <source>    Packet Capture Options    </source>
        <translation>    Opções de captura de pacotes    </translation>
    </message>
    <message>
        <source>Detect Packet Capture Driver</source>
        <translation>Detetar controlador de captura de pacotes</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>Iniciar captura</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>Parar captura</translation>
    </message>
    <message>
        <source>Send Capture to Support Team</source>
        <translation>Enviar captura à equipa de suporte</translation>
    </message>
    <message>
        <source>Packets Captured</source>
        <translation>Pacotes capturados</translation>
    </message>
    <message>
        <source>Hide Dialog</source>
        <translation>Ocultar caixa de diálogo</translation>
    </message>
    <message>
        <source>Get more details</source>
        <translation>Obter mais detalhes</translation>
    </message>
    <message>
        <source>Please click on &quot;Get more details&quot; for instruction on how to install the required Packet Capture Driver</source>
        <translation>Clique em &quot;Obter mais detalhes&quot; para obter instruções sobre como instalar o controlador de captura de pacotes necessário</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>A enviar %1</translation>
    </message>
    <message>
        <source>The packet capture could not start: %1</source>
        <translation>Não foi possível iniciar a captura de pacotes: %1</translation>
    </message>
    <message>
        <source>%1 Crash Reports found on your system.
Press &apos;Save&apos; to upload reports to Quillmark, or press &apos;Discard&apos; to delete the reports.</source>
        <translation>Foram encontrados %1 relatórios de falha no sistema.
Prima &apos;Guardar&apos; para enviar os relatórios para a Quillmark ou prima &apos;Descartar&apos; para eliminar os relatórios.</translation>
    </message>
</context>
<context>
    <name>DialogBeGuestClass</name>
    <message>
        <source>Join a Meeting</source>
        <translation>Entrar numa reunião</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Código de acesso</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DialogFiles</name>
    <message>
        <source>File Manager</source>
        <translation>Gestor de ficheiros</translation>
    </message>
    <message>
        <source>    Search Criteria    </source>
        <translation>    Critérios de pesquisa    </translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Localização do ficheiro</translation>
    </message>
    <message>
        <source>From Date</source>
        <translation>Data inicial</translation>
    </message>
    <message>
        <source>To Date</source>
        <translation>Data final</translation>
    </message>
    <message>
        <source>Current Files</source>
        <translation>Ficheiros atuais</translation>
    </message>
    <message>
        <source>All Files (Current and Archived Files)</source>
        <translation>Todos os ficheiros (atuais e arquivados)</translation>
    </message>
    <message>
        <source>Archived Files</source>
        <translation>Ficheiros arquivados</translation>
    </message>
    <message>
        <source>Use Date Range</source>
        <translation>Usar intervalo de datas</translation>
    </message>
    <message>
        <source>Search Now</source>
        <translation>Pesquisar agora</translation>
    </message>
    <message>
        <source>File Search Results</source>
        <translation>Resultados da pesquisa de ficheiros</translation>
    </message>
    <message>
        <source>Auto Archive on Download</source>
        <translation>Arquivar automaticamente ao transferir</translation>
    </message>
    <message>
        <source>Disable Delete</source>
        <translation>Desativar eliminação</translation>
    </message>
    <message>
        <source>Search Criteria Changed. Click &quot;Search Now&quot;</source>
        <translation>Os critérios de pesquisa mudaram. Clique em &quot;Pesquisar agora&quot;</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Download Selected Files</source>
        <translation>Transferir os ficheiros selecionados</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arquivar</translation>
    </message>
    <message>
        <source>Archive Selected Files</source>
        <translation>Arquivar os ficheiros selecionados</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete Selected Files</source>
        <translation>Eliminar os ficheiros selecionados</translation>
    </message>
    <message>
        <source>Upload...</source>
        <translation>Enviar...</translation>
    </message>
    <message>
        <source>Select File to Upload...</source>
        <translation>Selecione o ficheiro a enviar...</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Uploaded By</source>
        <translation>Enviado por</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nome do ficheiro</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Tamanho do ficheiro</translation>
    </message>
    <message>
        <source>      Search Results      </source>
        <translation>      Resultados da pesquisa      </translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Restore Selected Files from Archive</source>
        <translation>Restaurar do arquivo os ficheiros selecionados</translation>
    </message>
    <message>
        <source>&apos;From Date&apos; must be before or same as &apos;To Date&apos;</source>
        <translation>A &apos;Data inicial&apos; tem de ser anterior ou igual à &apos;Data final&apos;</translation>
    </message>
    <message>
        <source>No files currently selected.</source>
        <translation>Nenhum ficheiro selecionado.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar ficheiro</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>A transferir %1</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir ficheiro</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>A enviar %1</translation>
    </message>
    <message>
        <source>%1 %2 selected files?</source>
        <translation>%1 %2 ficheiros selecionados?</translation>
    </message>
    <message>
        <source>DELETE %1 Selected File(s)?</source>
        <translation>ELIMINAR %1 ficheiro(s) selecionado(s)?</translation>
    </message>
</context>
<context>
    <name>DialogGuestPrompt</name>
    <message>
        <source>Join a Meeting</source>
        <translation>Entrar numa reunião</translation>
    </message>
    <message>
        <source>Please Provide the Session Information:</source>
        <translation>Indique as informações da sessão:</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Código de acesso</translation>
    </message>
    <message>
        <source>Show My Name As</source>
        <translation>Mostrar o meu nome como</translation>
    </message>
    <message>
        <source>EMail Address</source>
        <translation>Endereço de e-mail</translation>
    </message>
    <message>
        <source>Frequent Guest</source>
        <translation>Convidado frequente</translation>
    </message>
    <message>
        <source>(Add Shortcut to Desktop)</source>
        <translation>(Adicionar atalho ao ambiente de trabalho)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DialogHideWindowClass</name>
    <message>
        <source>TQ5 is still running...</source>
        <translation>O TQ5 continua em execução...</translation>
    </message>
    <message>
        <source> &amp;Exit Application</source>
        <translation> &amp;Sair da aplicação</translation>
    </message>
    <message>
        <source>TQ5 will disconnect from any active calls, close the main window and close the tray icon.</source>
        <translation>O TQ5 vai desligar-se de todas as chamadas ativas, fechar a janela principal e fechar o ícone da área de notificação.</translation>
    </message>
    <message>
        <source> &amp;Hide Application</source>
        <translation> &amp;Ocultar aplicação</translation>
    </message>
    <message>
        <source>TQ5 will continue to run so that you can make and receive voice and web conferencing calls quickly.</source>
        <translation>O TQ5 continuará em execução para que possa fazer e receber rapidamente chamadas de voz e de conferência web.</translation>
    </message>
    <message>
        <source>Always ask</source>
        <translation>Perguntar sempre</translation>
    </message>
</context>
<context>
    <name>DialogInfo</name>
    <message>
        <source>1) Dial Teleconference Number with Phone</source>
        <translation>1) Marque o número de teleconferência pelo telefone</translation>
    </message>
    <message>
        <source>Emergency Backup Number:</source>
        <translation>Número de recurso de emergência:</translation>
    </message>
    <message>
        <source>Please contact the host for audio options for the session.</source>
        <translation>Contacte o anfitrião para saber as opções de áudio desta sessão.</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Número:</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>Access Code was copied to the clipboard.</source>
        <translation>O código de acesso foi copiado para a área de transferência.</translation>
    </message>
</context>
<context>
    <name>DialogInfoClass</name>
    <message>
        <source>Call Information</source>
        <translation>Informações da chamada</translation>
    </message>
    <message>
        <source>Meeting Title</source>
        <translation>Título da reunião</translation>
    </message>
    <message>
        <source>xxx</source>
        <translation>xxx</translation>
    </message>
    <message>
        <source>Access Code and PIN</source>
        <translation>Código de acesso e PIN</translation>
    </message>
    <message>
        <source>Copy Access Code to Clipboard</source>
        <translation>Copiar código de acesso para a área de transferência</translation>
    </message>
    <message>
        <source>Teleconference Options</source>
        <translation>Opções de teleconferência</translation>
    </message>
    <message>
        <source>  1) Dial Teleconference Number with Telephone</source>
        <translation>  1) Marque o número de teleconferência pelo telefone</translation>
    </message>
    <message>
        <source>Finland: +358 9 2316 0400
Sweden: +46 8 5052 0400
UK: +44 20 3608 0400
US: +1 212 555 0140
US Toll Free**: +1 800 555 0140
Australia: +61 2 8015 0400
Hong Kong: +852 3018 0400
New Zealand: +64 9 801 0400
South Africa: +27 11 083 0400</source>
        <translation>Finlândia: +358 9 2316 0400
Suécia: +46 8 5052 0400
Reino Unido: +44 20 3608 0400
EUA: +1 212 555 0140
EUA, número gratuito**: +1 800 555 0140
Austrália: +61 2 8015 0400
Hong Kong: +852 3018 0400
Nova Zelândia: +64 9 801 0400
África do Sul: +27 11 083 0400</translation>
    </message>
    <message>
        <source>  2) Connect with TQ5</source>
        <translation>  2) Ligar com o TQ5</translation>
    </message>
    <message>
        <source>Connect with TQ5 Now*</source>
        <translation>Ligar agora com o TQ5*</translation>
    </message>
    <message>
        <source>* No additional charges apply.
** Only available in 
select conferences</source>
        <translation>* Sem custos adicionais.
** Disponível apenas em 
algumas conferências</translation>
    </message>
</context>
<context>
    <name>DialogRecord</name>
    <message>
        <source>You must be connected to a call first to record it</source>
        <translation>Tem de estar ligado a uma chamada para a gravar</translation>
    </message>
    <message>
        <source>You can not alter this recording</source>
        <translation>Não pode alterar esta gravação</translation>
    </message>
    <message>
        <source>Recording of &quot;%1&quot; (%2)</source>
        <translation>Gravação de &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>Do you want to share the recording in this meeting?</source>
        <translation>Pretende partilhar a gravação nesta reunião?</translation>
    </message>
    <message>
        <source>Stopping Recording</source>
        <translation>A parar a gravação</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Parar gravação</translation>
    </message>
    <message>
        <source>Can Not Stop Recording</source>
        <translation>Não é possível parar a gravação</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Iniciar gravação</translation>
    </message>
    <message>
        <source>Not Recording</source>
        <translation>Sem gravação</translation>
    </message>
    <message>
        <source>Can Not Start Recording</source>
        <translation>Não é possível iniciar a gravação</translation>
    </message>
    <message>
        <source>Can Not Record a Recording</source>
        <translation>Não é possível gravar uma gravação</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Recording &apos;%1&apos;: %2</source>
        <translation>Gravação &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Recording In Progress</source>
        <translation>Gravação em curso</translation>
    </message>
    <message>
        <source>Please select or enter Recording to play first</source>
        <translation>Selecione ou introduza primeiro a gravação a reproduzir</translation>
    </message>
    <message>
        <source>You may not play this recording while already in a session.</source>
        <translation>Não pode reproduzir esta gravação enquanto estiver numa sessão.</translation>
    </message>
    <message>
        <source>Could not start Playing %1 into Session %2</source>
        <translation>Não foi possível iniciar a reprodução de %1 na sessão %2</translation>
    </message>
    <message>
        <source>Playback of %1 into %2 starting...</source>
        <translation>A iniciar a reprodução de %1 em %2...</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>A reproduzir</translation>
    </message>
    <message>
        <source>Not Playing</source>
        <translation>Sem reprodução</translation>
    </message>
    <message>
        <source>Pause Play</source>
        <translation>Pausar reprodução</translation>
    </message>
    <message>
        <source>Start Play</source>
        <translation>Iniciar reprodução</translation>
    </message>
    <message>
        <source>Resume Play</source>
        <translation>Retomar reprodução</translation>
    </message>
    <message>
        <source>Playback Position</source>
        <translation>Posição da reprodução</translation>
    </message>
    <message>
        <source>Playback Stopped</source>
        <translation>Reprodução parada</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Em pausa</translation>
    </message>
    <message>
        <source>Are you sure you want to delete recording
%1?</source>
        <translation>Tem a certeza de que pretende eliminar a gravação
%1?</translation>
    </message>
</context>
<context>
    <name>DialogRecordClass</name>
    <message>
        <source>Recorder</source>
        <translation>Gravador</translation>
    </message>
    <message>
        <source>Goto Beginning</source>
        <translation>Ir para o início</translation>
    </message>
    <message>
        <source>Last Section</source>
        <translation>Secção anterior</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Recuar</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>Parar reprodução</translation>
    </message>
    <message>
        <source>Fast Forward</source>
        <translation>Avançar rapidamente</translation>
    </message>
    <message>
        <source>Next Section</source>
        <translation>Secção seguinte</translation>
    </message>
    <message>
        <source>Goto End</source>
        <translation>Ir para o fim</translation>
    </message>
    <message>
        <source>Manage Online</source>
        <translation>Gerir online</translation>
    </message>
    <message>
        <source>Show More</source>
        <translation>Mostrar mais</translation>
    </message>
    <message>
        <source>Refresh List</source>
        <translation>Atualizar lista</translation>
    </message>
    <message>
        <source>Playback Progress</source>
        <translation>Progresso da reprodução</translation>
    </message>
    <message>
        <source>Recorded Meetings</source>
        <translation>Reuniões gravadas</translation>
    </message>
    <message>
        <source>Recording and Playback Status</source>
        <translation>Estado da gravação e da reprodução</translation>
    </message>
</context>
<context>
    <name>DialogRecordInfoClass</name>
    <message>
        <source>Recording Info</source>
        <translation>Informações da gravação</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nome</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>&amp;Descrição</translation>
    </message>
    <message>
        <source>Hide Dialog while Recording</source>
        <translation>Ocultar a caixa de diálogo durante a gravação</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DialogShortcutClass</name>
    <message>
        <source>Create User Shortcut</source>
        <translation>Criar atalho do utilizador</translation>
    </message>
    <message>
        <source>Shortcut Name</source>
        <translation>Nome do atalho</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Create Shortcut</source>
        <translation>Criar atalho</translation>
    </message>
</context>
<context>
    <name>DialogSupport</name>
    <message>
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>Account Details</source>
        <translation>Detalhes da conta</translation>
    </message>
    <message>
        <source>Provide Feedback On Your Experience or Request Email Support</source>
        <translation>Dê a sua opinião sobre a experiência ou peça suporte por e-mail</translation>
    </message>
    <message>
        <source>Upload Logs</source>
        <translation>Enviar registos</translation>
    </message>
    <message>
        <source>Upload Screenshot</source>
        <translation>Enviar captura de ecrã</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Submeter</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualizar</translation>
    </message>
    <message>
        <source>Retake</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Screen Shot Preview</source>
        <translation>Pré-visualização da captura de ecrã</translation>
    </message>
    <message>
        <source>Open Packet Capture Dialog</source>
        <translation>Abrir caixa de diálogo de captura de pacotes</translation>
    </message>
    <message>
        <source>Hide Dialog</source>
        <translation>Ocultar caixa de diálogo</translation>
    </message>
    <message>
        <source>Invalid Email Address</source>
        <translation>Endereço de e-mail inválido</translation>
    </message>
    <message>
        <source>Please enter a valid email address before submitting the support request.</source>
        <translation>Introduza um endereço de e-mail válido antes de submeter o pedido de suporte.</translation>
    </message>
    <message>
        <source>Uploading screen shot</source>
        <translation>A enviar a captura de ecrã</translation>
    </message>
    <message>
        <source>Thank you for your support request.</source>
        <translation>Obrigado pelo seu pedido de suporte.</translation>
    </message>
    <message>
        <source>Thank you. We appreciate your feedback!</source>
        <translation>Obrigado. Agradecemos os seus comentários!</translation>
    </message>
    <message>
        <source>Error submitting request. Please try again</source>
        <translation>Erro ao submeter o pedido. Tente novamente</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Assunto</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>My Email</source>
        <translation>O meu e-mail</translation>
    </message>
</context>
<context>
    <name>DialogTransferClass</name>
    <message>
        <source>Transfer Call</source>
        <translation>Transferir chamada</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DialogVoipTuner</name>
    <message>
        <source>You will be disconnected from your current meeting. Do you wish to continue?</source>
        <translation>Vai ser desligado da reunião atual. Pretende continuar?</translation>
    </message>
    <message>
        <source>No test running</source>
        <translation>Nenhum teste em curso</translation>
    </message>
    <message>
        <source>Not Tested</source>
        <translation>Não testado</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>A testar...</translation>
    </message>
    <message>
        <source>Do you hear audio from the correct device?</source>
        <translation>Ouve o áudio no dispositivo correto?</translation>
    </message>
    <message>
        <source>Playing audio using &quot;%1&quot;</source>
        <translation>A reproduzir áudio através de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>PASSED</source>
        <translation>APROVADO</translation>
    </message>
    <message>
        <source>Do you still hear audio?</source>
        <translation>Ainda ouve o áudio?</translation>
    </message>
    <message>
        <source>Playing audio from the server.</source>
        <translation>A reproduzir áudio do servidor.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Click Yes if your voice was acceptable when it is played back</source>
        <translation>Clique em Sim se a sua voz estiver aceitável quando for reproduzida</translation>
    </message>
    <message>
        <source>Speak into your microphone. Testing &quot;%1&quot;</source>
        <translation>Fale para o microfone. A testar &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Congratulations!  Your successfully configured your audio settings.&lt;br /&gt;&lt;br /&gt;You can close the tuner window now.</source>
        <translation>Parabéns!  As definições de áudio foram configuradas com êxito.&lt;br /&gt;&lt;br /&gt;Já pode fechar a janela do assistente.</translation>
    </message>
    <message>
        <source>No speaker devices found!</source>
        <translation>Não foram encontrados altifalantes!</translation>
    </message>
    <message>
        <source>No microphone devices found!</source>
        <translation>Não foram encontrados microfones!</translation>
    </message>
    <message>
        <source>Volume Control</source>
        <translation>Controlo de volume</translation>
    </message>
</context>
<context>
    <name>DialogVoipTunerClass</name>
    <message>
        <source>Audio Tuning Wizard</source>
        <translation>Assistente de ajuste de áudio</translation>
    </message>
    <message>
        <source>Before starting the test, please make sure that your microphone and speakers are connected and the volume settings are at a comfortable level.</source>
        <translation>Antes de iniciar o teste, certifique-se de que o microfone e os altifalantes estão ligados e de que o volume está a um nível confortável.</translation>
    </message>
    <message>
        <source>Audio Control Panel</source>
        <translation>Painel de controlo de áudio</translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>Iniciar teste</translation>
    </message>
    <message>
        <source>Cancel Test</source>
        <translation>Cancelar teste</translation>
    </message>
    <message>
        <source>    Test Details    </source>
        <translation>    Detalhes do teste    </translation>
    </message>
    <message>
        <source>No Suggestions</source>
        <translation>Sem sugestões</translation>
    </message>
    <message>
        <source>Speaker Test</source>
        <translation>Teste dos altifalantes</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>Teste da ligação</translation>
    </message>
    <message>
        <source>Microphone Test</source>
        <translation>Teste do microfone</translation>
    </message>
    <message>
        <source>Not Testing....</source>
        <translation>Sem teste em curso....</translation>
    </message>
    <message>
        <source>Not Testing...</source>
        <translation>Sem teste em curso...</translation>
    </message>
    <message>
        <source>    Question?    </source>
        <translation>    Pergunta?    </translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>HandRaiseDockWidget</name>
    <message>
        <source>%1 (me)</source>
        <translation>%1 (eu)</translation>
    </message>
</context>
<context>
    <name>InComingDialog</name>
    <message>
        <source>InComing Call: </source>
        <translation>Chamada recebida: </translation>
    </message>
    <message>
        <source>from</source>
        <translation>de</translation>
    </message>
    <message>
        <source>caller-id</source>
        <translation>identificação do chamador</translation>
    </message>
    <message>
        <source>to</source>
        <translation>para</translation>
    </message>
</context>
<context>
    <name>InComingDialogClass</name>
    <message>
        <source>Answer Incoming Call?</source>
        <translation>Atender a chamada recebida?</translation>
    </message>
    <message>
        <source>from</source>
        <translation>de</translation>
    </message>
    <message>
        <source>Lookup</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Rejeitar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Atender</translation>
    </message>
</context>
<context>
    <name>Item</name>
    <message>
        <source>Enter text</source>
        <translation>Introduza o texto</translation>
    </message>
</context>
<context>
    <name>KR::BpmnToolBar</name>
    <message>
        <source>Diagrams</source>
        <translation>Diagramas</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Start Event</source>
        <translation>Evento de início</translation>
    </message>
    <message>
        <source>Intermediate Event</source>
        <translation>Evento intermédio</translation>
    </message>
    <message>
        <source>End Event</source>
        <translation>Evento de fim</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Atividades</translation>
    </message>
    <message>
        <source>Task Activity</source>
        <translation>Atividade de tarefa</translation>
    </message>
    <message>
        <source>Sub Process Activity</source>
        <translation>Atividade de subprocesso</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Connectors</source>
        <translation>Conectores</translation>
    </message>
    <message>
        <source>Sequence Flow</source>
        <translation>Fluxo de sequência</translation>
    </message>
    <message>
        <source>Message Flow</source>
        <translation>Fluxo de mensagem</translation>
    </message>
    <message>
        <source>Association Flow</source>
        <translation>Fluxo de associação</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Anotação</translation>
    </message>
    <message>
        <source>Artifacts</source>
        <translation>Artefactos</translation>
    </message>
    <message>
        <source>Data Object</source>
        <translation>Objeto de dados</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
</context>
<context>
    <name>KR::BrevlowApi</name>
    <message>
        <source>Select Grading Base Folder</source>
        <translation>Selecionar pasta base de avaliação</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir ficheiro</translation>
    </message>
    <message>
        <source>The file %1 may run a program on this computer. Open it?</source>
        <translation>O ficheiro %1 pode executar um programa neste computador. Abri-lo?</translation>
    </message>
    <message>
        <source>Cannot Access Folder</source>
        <translation>Não é possível aceder à pasta</translation>
    </message>
    <message>
        <source>Cannot access the Grading Folder : %1</source>
        <translation>Não é possível aceder à pasta de avaliação: %1</translation>
    </message>
</context>
<context>
    <name>KR::CAppChooser</name>
    <message>
        <source>&amp;Highest Quality, for high color graphics only (slower)</source>
        <translation>Qualidade má&amp;xima, apenas para gráficos com muitas cores (mais lenta)</translation>
    </message>
    <message>
        <source>High Quality (&amp;recommended)</source>
        <translation>Qualidade alta (&amp;recomendada)</translation>
    </message>
    <message>
        <source>&amp;Medium Quality, limited colors (faster)</source>
        <translation>Qualidade &amp;média, cores limitadas (mais rápida)</translation>
    </message>
    <message>
        <source>&amp;Low Quality, black and white (fastest)</source>
        <translation>Qualidade &amp;baixa, preto e branco (a mais rápida)</translation>
    </message>
    <message>
        <source>Share Screen Settings</source>
        <translation>Definições de partilha de ecrã</translation>
    </message>
    <message>
        <source>Select an Application to Share: (Clear regions to share Applications)</source>
        <translation>Selecione uma aplicação para partilhar: (limpe as regiões para partilhar aplicações)</translation>
    </message>
    <message>
        <source>Hidden regions of Shared Applications appear solid Green to Guests</source>
        <translation>As regiões ocultas das aplicações partilhadas aparecem a verde sólido aos convidados</translation>
    </message>
    <message>
        <source>Choose Region</source>
        <translation>Escolher região</translation>
    </message>
    <message>
        <source>Remove All Regions</source>
        <translation>Remover todas as regiões</translation>
    </message>
    <message>
        <source>Custom Region</source>
        <translation>Região personalizada</translation>
    </message>
    <message>
        <source>    Presentation Quality    </source>
        <translation>    Qualidade da apresentação    </translation>
    </message>
    <message>
        <source>Start Sharing</source>
        <translation>Iniciar partilha</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Parar partilha</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Monitores</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Ambiente de trabalho</translation>
    </message>
    <message>
        <source>Is Shared</source>
        <translation>Partilhado</translation>
    </message>
    <message>
        <source>Note that hidden areas will be appear Green to Guests</source>
        <translation>As áreas ocultas aparecem a verde aos convidados</translation>
    </message>
    <message>
        <source>Is Not Shared</source>
        <translation>Não partilhado</translation>
    </message>
    <message>
        <source>Select to share</source>
        <translation>Selecionar para partilhar</translation>
    </message>
    <message>
        <source>Select an Application to Share:</source>
        <translation>Selecione uma aplicação para partilhar:</translation>
    </message>
</context>
<context>
    <name>KR::ColorPicker</name>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Laranja</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Cinzento</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>Cinzento-claro</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Vermelho-escuro</translation>
    </message>
    <message>
        <source>Dark Orange</source>
        <translation>Laranja-escuro</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>Amarelo-escuro</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Verde-escuro</translation>
    </message>
    <message>
        <source>Dark Cyan</source>
        <translation>Ciano-escuro</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Azul-escuro</translation>
    </message>
    <message>
        <source>Dark Pink</source>
        <translation>Rosa-escuro</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Dark Magenta</source>
        <translation>Magenta-escuro</translation>
    </message>
    <message>
        <source>Secondary Color</source>
        <translation>Cor secundária</translation>
    </message>
    <message>
        <source>Primary Color</source>
        <translation>Cor principal</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Opacidade:</translation>
    </message>
    <message>
        <source>Default Colors</source>
        <translation>Cores predefinidas</translation>
    </message>
    <message>
        <source>Swap Colors</source>
        <translation>Trocar cores</translation>
    </message>
    <message>
        <source>More Colors</source>
        <translation>Mais cores</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparente</translation>
    </message>
</context>
<context>
    <name>KR::ColorPickerDropdown</name>
    <message>
        <source>Colorpicker</source>
        <translation>Seletor de cores</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>Sem cor</translation>
    </message>
    <message>
        <source>Stop Highlighting</source>
        <translation>Parar realce</translation>
    </message>
</context>
<context>
    <name>KR::DialogUrlText</name>
    <message>
        <source>Text to display: </source>
        <translation>Texto a apresentar: </translation>
    </message>
    <message>
        <source>URL: </source>
        <translation>URL: </translation>
    </message>
    <message>
        <source>Warning: The URL is not in the suggested format.</source>
        <translation>Aviso: o URL não está no formato sugerido.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Adding URL</source>
        <translation>Adicionar URL</translation>
    </message>
</context>
<context>
    <name>KR::Document</name>
    <message>
        <source>Error dropping</source>
        <translation>Erro ao largar</translation>
    </message>
    <message>
        <source>Not all of the dropped items couldn&apos;t be processed into images.
Please only drop image files.</source>
        <translation>Nem todos os itens largados puderam ser convertidos em imagens.
Largue apenas ficheiros de imagem.</translation>
    </message>
    <message>
        <source>Slide not large enough</source>
        <translation>Diapositivo não é suficientemente grande</translation>
    </message>
    <message>
        <source>The pasted contents are larger than the slide.
Do you want to resize the slide to fit the contents
or scale the contents to fit the slide?</source>
        <translation>O conteúdo colado é maior do que o diapositivo.
Pretende redimensionar o diapositivo para caber o conteúdo
ou dimensionar o conteúdo para caber no diapositivo?</translation>
    </message>
    <message>
        <source>Resize Slide</source>
        <translation>Redimensionar diapositivo</translation>
    </message>
    <message>
        <source>Scale Contents</source>
        <translation>Dimensionar conteúdo</translation>
    </message>
</context>
<context>
    <name>KR::DocumentToolBar</name>
    <message>
        <source>Outline</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>Preenchido</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Contínua</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Pintar</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Dashed Line</source>
        <translation>Linha tracejada</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Seta</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pincel</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Regular Polygon</source>
        <translation>Polígono regular</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triângulo</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrado</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>Pentágono</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Hexágono</translation>
    </message>
    <message>
        <source>Heptagon</source>
        <translation>Heptágono</translation>
    </message>
    <message>
        <source>Octagon</source>
        <translation>Octógono</translation>
    </message>
    <message>
        <source>Freehand Polygon</source>
        <translation>Polígono à mão livre</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Marcador de texto</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>Captura de ecrã</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Image URL</source>
        <translation>URL da imagem</translation>
    </message>
</context>
<context>
    <name>KR::GraphicsScene</name>
    <message>
        <source>Slide not large enough</source>
        <translation>Diapositivo não é suficientemente grande</translation>
    </message>
    <message>
        <source>The pasted contents are larger than the slide.
 Do you want to enlarge the slide to fit the contents
 or scale the contents to fit the slide?</source>
        <translation>O conteúdo colado é maior do que o diapositivo.
 Pretende aumentar o diapositivo para caber o conteúdo
 ou dimensionar o conteúdo para caber no diapositivo?</translation>
    </message>
    <message>
        <source>Enlarge Slide</source>
        <translation>Aumentar diapositivo</translation>
    </message>
    <message>
        <source>Scale Contents</source>
        <translation>Dimensionar conteúdo</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Janela</translation>
    </message>
</context>
<context>
    <name>KR::HiddenUndoItemsListModel</name>
    <message>
        <source>Begin Edit</source>
        <translation>Iniciar edição</translation>
    </message>
</context>
<context>
    <name>KR::KrRecordedVideoList</name>
    <message>
        <source>Are you sure you want to delete recording
%1?</source>
        <translation>Tem a certeza de que pretende eliminar a gravação
%1?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected recordings?</source>
        <translation>Tem a certeza de que pretende eliminar as gravações selecionadas?</translation>
    </message>
    <message>
        <source>Do you want to share the recording in this meeting?</source>
        <translation>Pretende partilhar a gravação nesta reunião?</translation>
    </message>
    <message>
        <source>You can share this recorded session via the following link: %1

Copy the Link to the Clipboard?</source>
        <translation>Pode partilhar esta sessão gravada através da seguinte ligação: %1

Copiar a ligação para a área de transferência?</translation>
    </message>
</context>
<context>
    <name>KR::KrSessionOptions</name>
    <message>
        <source>Feedback</source>
        <translation>Comentários</translation>
    </message>
    <message>
        <source>Disconnect and dial the selected room?</source>
        <translation>Desligar e ligar para a sala selecionada?</translation>
    </message>
    <message>
        <source>Stop Remote Support</source>
        <translation>Parar assistência remota</translation>
    </message>
    <message>
        <source>Click to Stop Remote Support</source>
        <translation>Clique para parar a assistência remota</translation>
    </message>
    <message>
        <source>Are you sure you want to lock this meeting?  Anyone that gets disconnected will not be able to re-enter once the meeting is locked.</source>
        <translation>Tem a certeza de que pretende bloquear esta reunião?  Quem for desligado não poderá voltar a entrar depois de a reunião ser bloqueada.</translation>
    </message>
</context>
<context>
    <name>KR::KrViewer</name>
    <message>
        <source>%1% saturation </source>
        <translation>%1% de saturação </translation>
    </message>
    <message>
        <source>Scaled</source>
        <translation>Dimensionado</translation>
    </message>
    <message>
        <source>View Locked</source>
        <translation>Vista bloqueada</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Show Normal</source>
        <translation>Mostrar normal</translation>
    </message>
    <message>
        <source>Show Scaled</source>
        <translation>Mostrar dimensionado</translation>
    </message>
    <message>
        <source>View Unlocked</source>
        <translation>Vista desbloqueada</translation>
    </message>
    <message>
        <source>Play From Beginning</source>
        <translation>Reproduzir desde o início</translation>
    </message>
    <message>
        <source>Step Back</source>
        <translation>Recuar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Step Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Goto End</source>
        <translation>Ir para o fim</translation>
    </message>
    <message>
        <source>Play Duration</source>
        <translation>Duração da reprodução</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Em pausa</translation>
    </message>
    <message>
        <source>Resume Play</source>
        <translation>Retomar reprodução</translation>
    </message>
    <message>
        <source>Pause Play</source>
        <translation>Pausar reprodução</translation>
    </message>
    <message>
        <source>Playback Position</source>
        <translation>Posição da reprodução</translation>
    </message>
</context>
<context>
    <name>KR::KrWebView</name>
    <message>
        <source>Web authentication failed. Cannot edit sessions.</source>
        <translation>A autenticação web falhou. Não é possível editar as sessões.</translation>
    </message>
    <message>
        <source>Network Cache HTTP Directory (%1) was not cleared.</source>
        <translation>A pasta de cache de rede HTTP (%1) não foi limpa.</translation>
    </message>
    <message>
        <source>Network Cache HTTPS Directory (%1) was not cleared.</source>
        <translation>A pasta de cache de rede HTTPS (%1) não foi limpa.</translation>
    </message>
    <message>
        <source>Clear Network Cache</source>
        <translation>Limpar cache de rede</translation>
    </message>
</context>
<context>
    <name>KR::Login</name>
    <message>
        <source>Join a Meeting or
 Play a Recording</source>
        <translation>Entrar numa reunião ou
 reproduzir uma gravação</translation>
    </message>
    <message>
        <source>New users, or to switch users, please close this window by clicking the &quot;Exit&quot; button below, and in Brevlow click &lt;br&gt;&lt;b&gt;&quot;TQ5 As Me&quot;&lt;/b&gt;</source>
        <translation>Novos utilizadores ou para mudar de utilizador: feche esta janela clicando no botão &quot;Sair&quot; abaixo e, no Brevlow, clique em &lt;br&gt;&lt;b&gt;&quot;TQ5 As Me&quot;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Auto-Login (Brevlow Users)&lt;/b&gt;</source>
        <translation>&lt;b&gt;Início de sessão automático (utilizadores do Brevlow)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Auto-Login</source>
        <translation>Início de sessão automático</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message>
        <source>Join Meeting</source>
        <translation>Entrar na reunião</translation>
    </message>
    <message>
        <source>Test Setup</source>
        <translation>Testar configuração</translation>
    </message>
    <message>
        <source>Login Info</source>
        <translation>Informações de início de sessão</translation>
    </message>
    <message>
        <source>Invalid username or password on
%1</source>
        <translation>Nome de utilizador ou palavra-passe inválidos em
%1</translation>
    </message>
    <message>
        <source>You are logged out, server is set to
%1</source>
        <translation>Terminou a sessão; o servidor está definido como
%1</translation>
    </message>
    <message>
        <source>Change Server</source>
        <translation>Mudar de servidor</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Servidor:</translation>
    </message>
    <message>
        <source>Server (Changing your server will log you out):</source>
        <translation>Servidor (mudar de servidor termina a sessão):</translation>
    </message>
</context>
<context>
    <name>KR::PointerDialog</name>
    <message>
        <source>Pointers</source>
        <translation>Ponteiros</translation>
    </message>
    <message>
        <source>My Pointer</source>
        <translation>O meu ponteiro</translation>
    </message>
    <message>
        <source>Click to Point</source>
        <translation>Clicar para apontar</translation>
    </message>
    <message>
        <source>Follows Mouse</source>
        <translation>Segue o rato</translation>
    </message>
    <message>
        <source>Guest Pointers</source>
        <translation>Ponteiros dos convidados</translation>
    </message>
    <message>
        <source>Visible to me</source>
        <translation>Visíveis para mim</translation>
    </message>
    <message>
        <source>Visible to others</source>
        <translation>Visíveis para os outros</translation>
    </message>
    <message>
        <source>Do not display names with Pointer</source>
        <translation>Não mostrar nomes com o ponteiro</translation>
    </message>
    <message>
        <source>Display names with Pointer</source>
        <translation>Mostrar nomes com o ponteiro</translation>
    </message>
    <message>
        <source>Clear Pointers</source>
        <translation>Limpar ponteiros</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Definir como predefinição</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Repor predefinições</translation>
    </message>
    <message>
        <source>Unlock Pointers</source>
        <translation>Desbloquear ponteiros</translation>
    </message>
    <message>
        <source>Lock Pointers</source>
        <translation>Bloquear ponteiros</translation>
    </message>
</context>
<context>
    <name>KR::RotateDialog</name>
    <message>
        <source>Custom Rotation</source>
        <translation>Rotação personalizada</translation>
    </message>
    <message>
        <source>Angle (Degrees)</source>
        <translation>Ângulo (graus)</translation>
    </message>
    <message>
        <source>0°</source>
        <translation>0°</translation>
    </message>
    <message>
        <source> 90°</source>
        <translation> 90°</translation>
    </message>
    <message>
        <source> 180°</source>
        <translation> 180°</translation>
    </message>
    <message>
        <source>270°</source>
        <translation>270°</translation>
    </message>
    <message>
        <source>  359°</source>
        <translation>  359°</translation>
    </message>
    <message>
        <source>Hint: hold shift key to snap to 15° increments </source>
        <translation>Sugestão: mantenha a tecla Shift premida para ajustar em incrementos de 15° </translation>
    </message>
</context>
<context>
    <name>KR::ScreenCaptureWidget</name>
    <message>
        <source>Accept (Return)</source>
        <translation>Aceitar (Enter)</translation>
    </message>
    <message>
        <source>Cancel (Escape)</source>
        <translation>Cancelar (Esc)</translation>
    </message>
    <message>
        <source>Save in new workbook (Shift + Return)</source>
        <translation>Guardar num novo caderno (Shift + Enter)</translation>
    </message>
</context>
<context>
    <name>KR::ScreenRegionWidget</name>
    <message>
        <source>You are in a Full Screen default region.
To share this region, click the Start Sharing button.

To create your own region, first click the Remove All Regions button.</source>
        <translation>Está numa região predefinida de ecrã inteiro.
Para partilhar esta região, clique no botão Iniciar partilha.

Para criar a sua própria região, clique primeiro no botão Remover todas as regiões.</translation>
    </message>
    <message>
        <source>Click and Drag to move a region.</source>
        <translation>Clique e arraste para mover uma região.</translation>
    </message>
    <message>
        <source>Click and Drag to create a region.</source>
        <translation>Clique e arraste para criar uma região.</translation>
    </message>
    <message>
        <source>

Right Click and Drag to create a hidden region.</source>
        <translation>

Clique com o botão direito e arraste para criar uma região oculta.</translation>
    </message>
</context>
<context>
    <name>KR::TextEdit</name>
    <message>
        <source>Text Editor</source>
        <translation>Editor de texto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>KR::TextMiniToolbar</name>
    <message>
        <source>Text Color</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamanho do tipo de letra</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sublinhado</translation>
    </message>
    <message>
        <source>Strike out</source>
        <translation>Rasurado</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alinhamento</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Alinhar à esquerda</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Alinhar à direita</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Justificar</translation>
    </message>
    <message>
        <source>Bold (</source>
        <translation>Negrito (</translation>
    </message>
    <message>
        <source>Italic (</source>
        <translation>Itálico (</translation>
    </message>
    <message>
        <source>Underline (</source>
        <translation>Sublinhado (</translation>
    </message>
    <message>
        <source>Highlighter Color - to change the color, pick a color from the dropdown box next to the Highlighter Mode button</source>
        <translation>Cor do marcador de texto - para mudar a cor, escolha uma cor na lista ao lado do botão Modo de marcador de texto</translation>
    </message>
    <message>
        <source>Enable or Disable Highlighter Mode - In this mode you can drag select text to highlight it</source>
        <translation>Ativar ou desativar o modo de marcador de texto - neste modo pode arrastar sobre o texto para o realçar</translation>
    </message>
    <message>
        <source>Text Formatting</source>
        <translation>Formatação de texto</translation>
    </message>
</context>
<context>
    <name>KR::TroubleShootingApi</name>
    <message>
        <source>Troubleshooting</source>
        <translation>Resolução de problemas</translation>
    </message>
    <message>
        <source>The troubleshooting page asks to dial %1. Dial now?</source>
        <translation>A página de resolução de problemas pede para marcar %1. Marcar agora?</translation>
    </message>
    <message>
        <source>The troubleshooting page asks to record the network traffic of this computer. Start the capture?</source>
        <translation>A página de resolução de problemas pede para gravar o tráfego de rede deste computador. Iniciar a captura?</translation>
    </message>
    <message>
        <source>The troubleshooting page asks to send the last network capture to the service. Send it?</source>
        <translation>A página de resolução de problemas pede para enviar a última captura de rede ao serviço. Enviá-la?</translation>
    </message>
    <message>
        <source>The troubleshooting page asks to download the client&apos;s update. Download it?</source>
        <translation>A página de resolução de problemas pede para transferir a atualização do cliente. Transferi-la?</translation>
    </message>
</context>
<context>
    <name>KR::UndoGroup</name>
    <message>
        <source>Undo</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Anular %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Refazer %1</translation>
    </message>
</context>
<context>
    <name>KR::UrlMiniToolbar</name>
    <message>
        <source>Launch For Everyone</source>
        <translation>Abrir para todos</translation>
    </message>
    <message>
        <source>Launch For Me</source>
        <translation>Abrir para mim</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
</context>
<context>
    <name>KR::WbImageUpload</name>
    <message>
        <source>Upload Failed</source>
        <translation>Falha no envio</translation>
    </message>
    <message>
        <source>The image failed the upload to the server.</source>
        <translation>Não foi possível enviar a imagem para o servidor.</translation>
    </message>
</context>
<context>
    <name>KR::WbPropertiesBar</name>
    <message>
        <source>Outline</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>Preenchido</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Sólido</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largura:</translation>
    </message>
    <message>
        <source>Pen line width</source>
        <translation>Espessura da linha da caneta</translation>
    </message>
    <message>
        <source>Sides:</source>
        <translation>Lados:</translation>
    </message>
    <message>
        <source>Number of polygon&apos;s sides</source>
        <translation>Número de lados do polígono</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Estilo:</translation>
    </message>
    <message>
        <source>Fill style</source>
        <translation>Estilo de preenchimento</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Tipo de letra:</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Família do tipo de letra</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamanho do tipo de letra</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Alinhamento:</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sublinhado</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Rasurado</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Alinhar à esquerda</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Alinhar à direita</translation>
    </message>
    <message>
        <source>Justified</source>
        <translation>Justificado</translation>
    </message>
</context>
<context>
    <name>KR::WbYoutubeDownloader</name>
    <message>
        <source>Cannot get video id for %1</source>
        <translation>Não é possível obter o ID do vídeo de %1</translation>
    </message>
    <message>
        <source>Error processing youtube information</source>
        <translation>Erro ao processar as informações do YouTube</translation>
    </message>
</context>
<context>
    <name>KR::WhiteBoardWindow</name>
    <message>
        <source>Not initialized</source>
        <translation>Não inicializado</translation>
    </message>
    <message>
        <source>&amp;Start Sharing Whiteboard</source>
        <translation>&amp;Iniciar partilha do quadro branco</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Quadro branco</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Meta+W</source>
        <translation>Meta+W</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Ctrl+Shift+v</source>
        <translation>Ctrl+Shift+v</translation>
    </message>
    <message>
        <source>Ctrl+=</source>
        <translation>Ctrl+=</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Ctrl+Shift+n</source>
        <translation>Ctrl+Shift+n</translation>
    </message>
    <message>
        <source>Alt+p</source>
        <translation>Alt+p</translation>
    </message>
    <message>
        <source>o</source>
        <translation>o</translation>
    </message>
    <message>
        <source>f</source>
        <translation>f</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Pause Sharing Whiteboard</source>
        <translation>Pausar partilha do quadro branco</translation>
    </message>
    <message>
        <source>Pau&amp;se Sharing Whiteboard</source>
        <translation>Pau&amp;sar partilha do quadro branco</translation>
    </message>
    <message>
        <source>Start Sharing Whiteboard</source>
        <translation>Iniciar partilha do quadro branco</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Não ligado</translation>
    </message>
    <message>
        <source>Please upgrade your client and reconnect</source>
        <translation>Atualize o cliente e volte a ligar-se</translation>
    </message>
    <message>
        <source>Client Not Compatible</source>
        <translation>Cliente não compatível</translation>
    </message>
    <message>
        <source>Cannot be presenter</source>
        <translation>Não pode ser apresentador</translation>
    </message>
    <message>
        <source>Take Presentation</source>
        <translation>Assumir apresentação</translation>
    </message>
    <message>
        <source>Take Pre&amp;sentation</source>
        <translation>Assumir apre&amp;sentação</translation>
    </message>
    <message>
        <source>Enter Url</source>
        <translation>Introduzir URL</translation>
    </message>
    <message>
        <source>Enter Url:</source>
        <translation>Introduza o URL:</translation>
    </message>
    <message>
        <source>Blank Image</source>
        <translation>Imagem em branco</translation>
    </message>
    <message>
        <source>The image you captured is blank (all black).
If you believe this to be a problem, would you like to visit a webpage to help diagnose the issue?</source>
        <translation>A imagem capturada está em branco (toda preta).
Se achar que se trata de um problema, pretende visitar uma página web que ajuda a diagnosticá-lo?</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Abrir ligação</translation>
    </message>
    <message>
        <source>The presenter asks to open this address:
%1

Open it?</source>
        <translation>O apresentador pede para abrir este endereço:
%1

Abri-lo?</translation>
    </message>
    <message>
        <source>Cannot Paste</source>
        <translation>Não é possível colar</translation>
    </message>
    <message>
        <source>Cannot paste the information from the clipboard.</source>
        <translation>Não é possível colar as informações da área de transferência.</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Remover tudo</translation>
    </message>
    <message>
        <source>This action will remove everything on the slide and cannot be undone.
Do you want to continue?</source>
        <translation>Esta ação vai remover tudo o que está no diapositivo e não pode ser anulada.
Pretende continuar?</translation>
    </message>
    <message>
        <source>Save as Image</source>
        <translation>Guardar como imagem</translation>
    </message>
    <message>
        <source>Confirm Save</source>
        <translation>Confirmar substituição</translation>
    </message>
    <message>
        <source> already exists.
Do you want to replace it?</source>
        <translation> já existe.
Pretende substituí-lo?</translation>
    </message>
    <message>
        <source>Error Saving Image</source>
        <translation>Erro ao guardar a imagem</translation>
    </message>
    <message>
        <source>There was an error saving the slide as in the selected format.</source>
        <translation>Ocorreu um erro ao guardar o diapositivo no formato selecionado.</translation>
    </message>
    <message>
        <source>Error Saving as PDF</source>
        <translation>Erro ao guardar como PDF</translation>
    </message>
    <message>
        <source> cannot be opened for writing.
Please ensure that the file is not already open.</source>
        <translation> não pode ser aberto para escrita.
Certifique-se de que o ficheiro não está já aberto.</translation>
    </message>
    <message>
        <source> cannot be saved.
Please ensure that there is enough avaible disk space.</source>
        <translation> não pode ser guardado.
Certifique-se de que há espaço livre suficiente no disco.</translation>
    </message>
    <message>
        <source>Can&apos;t Print Workbook</source>
        <translation>Não é possível imprimir o caderno</translation>
    </message>
    <message>
        <source>You do not have permission to print this workbook.</source>
        <translation>Não tem permissão para imprimir este caderno.</translation>
    </message>
    <message>
        <source>Temporary File</source>
        <translation>Ficheiro temporário</translation>
    </message>
    <message>
        <source>Warning: This file is saved in a Temporary Directory. Please save to a different location.</source>
        <translation>Aviso: este ficheiro está guardado numa pasta temporária. Guarde-o noutra localização.</translation>
    </message>
    <message>
        <source>Save Document</source>
        <translation>Guardar documento</translation>
    </message>
    <message>
        <source>Quillmark files (*.krd);;PDF files (*.pdf)</source>
        <translation>Ficheiros Quillmark (*.krd);;Ficheiros PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Backup error</source>
        <translation>Erro de cópia de segurança</translation>
    </message>
    <message>
        <source>Couldn&apos;t backup the file before saving.
Continue saving without a backup?</source>
        <translation>Não foi possível fazer uma cópia de segurança do ficheiro antes de guardar.
Continuar a guardar sem cópia de segurança?</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Erro de ficheiro</translation>
    </message>
    <message>
        <source>Failed to save to %1</source>
        <translation>Não foi possível guardar em %1</translation>
    </message>
    <message>
        <source>Open Document</source>
        <translation>Abrir documento</translation>
    </message>
    <message>
        <source>Quillmark files (*.krd);; Quillmark backup files (*.bak)</source>
        <translation>Ficheiros Quillmark (*.krd);; Ficheiros de cópia de segurança Quillmark (*.bak)</translation>
    </message>
    <message>
        <source>Autosave found.</source>
        <translation>Foi encontrado um ficheiro guardado automaticamente.</translation>
    </message>
    <message>
        <source>TQ5 detected a newer version of this workbook that was autosaved to: %1

Would you like to open the autosaved filed instead?</source>
        <translation>O TQ5 detetou uma versão mais recente deste caderno, guardada automaticamente em: %1

Pretende abrir antes o ficheiro guardado automaticamente?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Information may be lost</source>
        <translation>Podem perder-se informações</translation>
    </message>
    <message>
        <source>Compressing the workbook will remove some historical items to reduce the file size. Do you wish to continue?</source>
        <translation>Comprimir o caderno vai remover alguns itens do histórico para reduzir o tamanho do ficheiro. Pretende continuar?</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Guardar alterações</translation>
    </message>
    <message>
        <source>The workbook needs to be saved before it can be compressed.

Do you wish to save it now and continue?</source>
        <translation>O caderno tem de ser guardado antes de poder ser comprimido.

Pretende guardá-lo agora e continuar?</translation>
    </message>
    <message>
        <source>Compress And Save Document</source>
        <translation>Comprimir e guardar documento</translation>
    </message>
    <message>
        <source>Quillmark files (*.krd)</source>
        <translation>Ficheiros Quillmark (*.krd)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif *.tiff *.svg *.mng)</source>
        <translation>Imagens (*.png *.jpg *.jpeg *.bmp *.gif *.tiff *.svg *.mng)</translation>
    </message>
    <message>
        <source>New Background Image</source>
        <translation>Nova imagem de fundo</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Adicionar imagem</translation>
    </message>
    <message>
        <source>There is no image in the clipboard to paste as the background.</source>
        <translation>Não há nenhuma imagem na área de transferência para colar como fundo.</translation>
    </message>
    <message>
        <source>Load Image From URL</source>
        <translation>Carregar imagem a partir de URL</translation>
    </message>
    <message>
        <source>Enter the URL for the image.</source>
        <translation>Introduza o URL da imagem.</translation>
    </message>
    <message>
        <source>Only web addresses (http or https) without a user name can be loaded.</source>
        <translation>Só podem ser carregados endereços web (http ou https) sem nome de utilizador.</translation>
    </message>
    <message>
        <source>Download Image Error</source>
        <translation>Erro ao transferir a imagem</translation>
    </message>
    <message>
        <source>Downloading image for background, error: %1</source>
        <translation>Erro ao transferir a imagem de fundo: %1</translation>
    </message>
    <message>
        <source>Redirect refused</source>
        <translation>Redirecionamento recusado</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Demasiados redirecionamentos</translation>
    </message>
    <message>
        <source>Downloading image by URL, error: %1</source>
        <translation>Erro ao transferir a imagem por URL: %1</translation>
    </message>
    <message>
        <source>Invalid image file</source>
        <translation>Ficheiro de imagem inválido</translation>
    </message>
    <message>
        <source>Download Image Test</source>
        <translation>Teste de transferência de imagem</translation>
    </message>
    <message>
        <source>Downloading image by URL: SUCCESS</source>
        <translation>Transferência da imagem por URL: CONCLUÍDA</translation>
    </message>
    <message>
        <source>Pointers Locked</source>
        <translation>Ponteiros bloqueados</translation>
    </message>
    <message>
        <source>Pointers Unlocked</source>
        <translation>Ponteiros desbloqueados</translation>
    </message>
    <message>
        <source>Take Presentation?</source>
        <translation>Assumir apresentação?</translation>
    </message>
    <message>
        <source>There is another user presenting.
Do you want to present instead?</source>
        <translation>Outro utilizador está a apresentar.
Pretende apresentar em vez dele?</translation>
    </message>
    <message>
        <source>Re&amp;sume Sharing Whiteboard</source>
        <translation>Re&amp;tomar partilha do quadro branco</translation>
    </message>
    <message>
        <source>Present First</source>
        <translation>Apresente primeiro</translation>
    </message>
    <message>
        <source>Please start presenting the workbook before sharing a copy of a slide.</source>
        <translation>Comece a apresentar o caderno antes de partilhar uma cópia de um diapositivo.</translation>
    </message>
    <message>
        <source>Markups*</source>
        <translation>Marcações*</translation>
    </message>
    <message>
        <source>Shared Slide</source>
        <translation>Diapositivo partilhado</translation>
    </message>
</context>
<context>
    <name>KR::Workbook</name>
    <message>
        <source>The BPMN slide &quot;%1&quot; holds a diagram, which workbook files and slide copies cannot keep. Remove the slide, or its diagram, and try again.</source>
        <translation>O diapositivo BPMN &quot;%1&quot; contém um diagrama, que os ficheiros de caderno e as cópias de diapositivos não conseguem guardar. Remova o diapositivo, ou o respetivo diagrama, e tente novamente.</translation>
    </message>
    <message>
        <source>Delete Slide</source>
        <translation>Eliminar diapositivo</translation>
    </message>
    <message>
        <source>Rename Slide</source>
        <translation>Mudar o nome do diapositivo</translation>
    </message>
    <message>
        <source>Duplicate Slide</source>
        <translation>Duplicar diapositivo</translation>
    </message>
    <message>
        <source>Shared Slide</source>
        <translation>Diapositivo partilhado</translation>
    </message>
    <message>
        <source>Confirm resizing</source>
        <translation>Confirmar redimensionamento</translation>
    </message>
    <message>
        <source>Some parts of the shapes on the slides will be hidden if the slides are resized.
Do you want to resize anyway?</source>
        <translation>Algumas partes das formas nos diapositivos ficarão ocultas se os diapositivos forem redimensionados.
Pretende redimensionar mesmo assim?</translation>
    </message>
    <message>
        <source>Error saving file</source>
        <translation>Erro ao guardar o ficheiro</translation>
    </message>
    <message>
        <source>Failed to save the slide</source>
        <translation>Não foi possível guardar o diapositivo</translation>
    </message>
    <message>
        <source>Cannot undo</source>
        <translation>Não é possível anular</translation>
    </message>
    <message>
        <source>Deleting the slide cannot be undone.
Do you want to continue?</source>
        <translation>A eliminação do diapositivo não pode ser anulada.
Pretende continuar?</translation>
    </message>
    <message>
        <source>New Slide Name</source>
        <translation>Novo nome do diapositivo</translation>
    </message>
    <message>
        <source>New Name:</source>
        <translation>Novo nome:</translation>
    </message>
</context>
<context>
    <name>KR::WorkbookBar</name>
    <message>
        <source>Close workbook</source>
        <translation>Fechar caderno</translation>
    </message>
    <message>
        <source>You will lose all unsaved changes if the workbook is closed.
Do you want to save the workbook?</source>
        <translation>Se fechar o caderno, perderá todas as alterações não guardadas.
Pretende guardar o caderno?</translation>
    </message>
</context>
<context>
    <name>KR::titlebar</name>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>Kr</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Guardar tudo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Yes To All</source>
        <translation>Sim para tudo</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>No To All</source>
        <translation>Não para tudo</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abortar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Repor predefinições</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&lt; 1 min</source>
        <translation>&lt; 1 min</translation>
    </message>
    <message>
        <source>%1 secs</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 mins %2</source>
        <translation>%1 min %2</translation>
    </message>
    <message>
        <source>%1 hours %2</source>
        <translation>%1 h %2</translation>
    </message>
    <message>
        <source>%1 days %2</source>
        <translation>%1 dias %2</translation>
    </message>
</context>
<context>
    <name>KrAudioSliderItem</name>
    <message>
        <source>Volume Control</source>
        <translation>Controlo de volume</translation>
    </message>
</context>
<context>
    <name>KrConnection</name>
    <message>
        <source>Could not open %1 because it may already be in use by another application or insufficient file permissions.</source>
        <translation>Não foi possível abrir %1 porque pode já estar a ser usado por outra aplicação ou as permissões do ficheiro são insuficientes.</translation>
    </message>
    <message>
        <source>Could not open %1 for writing because it may already be in use by another application or insufficient file permissions.</source>
        <translation>Não foi possível abrir %1 para escrita porque pode já estar a ser usado por outra aplicação ou as permissões do ficheiro são insuficientes.</translation>
    </message>
</context>
<context>
    <name>KrFileWriter</name>
    <message>
        <source>the file could not be written</source>
        <translation>não foi possível escrever o ficheiro</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes reached the disk</source>
        <translation>apenas %1 de %2 bytes chegaram ao disco</translation>
    </message>
    <message>
        <source>the file was not written whole</source>
        <translation>o ficheiro não foi escrito por completo</translation>
    </message>
</context>
<context>
    <name>KrMessageBox</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Não mostrar esta mensagem novamente</translation>
    </message>
    <message>
        <source>No message specified</source>
        <translation>Nenhuma mensagem especificada</translation>
    </message>
</context>
<context>
    <name>KrMessageBoxDelayedAccept</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>No message text has been set</source>
        <translation>Não foi definido nenhum texto de mensagem</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Important Notice</source>
        <translation>Aviso importante</translation>
    </message>
    <message>
        <source>OK (%1)</source>
        <translation>OK (%1)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KrProgressBar</name>
    <message>
        <source>Uploaded</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Transferido</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Falha no envio</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Falha na transferência</translation>
    </message>
</context>
<context>
    <name>KrProgressBarClass</name>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>na</source>
        <translation>n/d</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir ficheiro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KrSplashScreen</name>
    <message>
        <source>Show At Start</source>
        <translation>Mostrar ao iniciar</translation>
    </message>
</context>
<context>
    <name>KrState</name>
    <message>
        <source>Clearing forced data server</source>
        <translation>A limpar o servidor de dados forçado</translation>
    </message>
    <message>
        <source>Forcing all data calls to: %1</source>
        <translation>A forçar todas as chamadas de dados para: %1</translation>
    </message>
    <message>
        <source>Clearing forced data guid</source>
        <translation>A limpar o GUID de dados forçado</translation>
    </message>
    <message>
        <source>Forcing all data calls to session guid: %1</source>
        <translation>A forçar todas as chamadas de dados para o GUID de sessão: %1</translation>
    </message>
    <message>
        <source>corvaview:&lt;number&gt;|&lt;options&gt;&lt;br /&gt;<byte value="xd"/>
&lt;br /&gt;<byte value="xd"/>
Where options are:&lt;br /&gt;<byte value="xd"/>
%1</source>
        <translation>corvaview:&lt;number&gt;|&lt;options&gt;&lt;br /&gt;<byte value="xd"/>
&lt;br /&gt;<byte value="xd"/>
Em que as opções são:&lt;br /&gt;<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The link asks for a brand that TQ4 does not have. Nothing was changed.</source>
        <translation>A ligação pede uma marca que o TQ4 não tem. Nada foi alterado.</translation>
    </message>
</context>
<context>
    <name>KrStateEngine</name>
    <message>
        <source>KrStateEngine not initialized properly</source>
        <translation>O KrStateEngine não foi inicializado corretamente</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
</context>
<context>
    <name>KrStorageNotices</name>
    <message>
        <source>The folder %1 cannot be written (%2). The client goes on without keeping what belongs there.</source>
        <translation>Não é possível escrever na pasta %1 (%2). O cliente continua sem guardar o que pertence a essa pasta.</translation>
    </message>
    <message>
        <source>The disk is full: %1 could not be written. Free some space on it; until then the client keeps nothing more there.</source>
        <translation>O disco está cheio: não foi possível escrever %1. Liberte espaço nele; até lá, o cliente não guarda mais nada aí.</translation>
    </message>
    <message>
        <source>No log is kept: %1 is a file, not a folder.</source>
        <translation>Não é mantido nenhum registo: %1 é um ficheiro, não uma pasta.</translation>
    </message>
    <message>
        <source>No log is kept: the folder %1 cannot be written (%2).</source>
        <translation>Não é mantido nenhum registo: não é possível escrever na pasta %1 (%2).</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>o ficheiro é demasiado grande</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>o ficheiro não pode ser lido</translation>
    </message>
    <message>
        <source>the file is not a settings file</source>
        <translation>o ficheiro não é um ficheiro de definições</translation>
    </message>
    <message>
        <source>Your settings could not be used (%1) and were reset to the defaults. The old file was kept as %2.</source>
        <translation>Não foi possível utilizar as suas definições (%1) e foram repostas as predefinições. O ficheiro antigo foi guardado como %2.</translation>
    </message>
    <message>
        <source>Your settings in %1 could not be used (%2); the client runs with the default settings.</source>
        <translation>Não foi possível utilizar as suas definições em %1 (%2); o cliente funciona com as definições predefinidas.</translation>
    </message>
    <message>
        <source>a file is in its place</source>
        <translation>existe um ficheiro no seu lugar</translation>
    </message>
    <message>
        <source>it cannot be created</source>
        <translation>não é possível criá-la</translation>
    </message>
    <message>
        <source>%1 could not be saved (%2). The file as it was before is kept.</source>
        <translation>Não foi possível guardar %1 (%2). O ficheiro mantém-se como estava.</translation>
    </message>
    <message>
        <source>Your settings file was damaged; what could be read of it is kept and the rest is back at the defaults. The damaged file was kept as %1.</source>
        <translation>O seu ficheiro de definições estava danificado; o que foi possível ler foi mantido e o resto voltou aos valores predefinidos. O ficheiro danificado foi guardado como %1.</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>o ficheiro está danificado</translation>
    </message>
</context>
<context>
    <name>KrSystemTray</name>
    <message>
        <source>&amp;Hide</source>
        <translation>&amp;Ocultar</translation>
    </message>
    <message>
        <source>S&amp;how</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Entrar</translation>
    </message>
    <message>
        <source>Disconnect Myself</source>
        <translation>Desligar-me</translation>
    </message>
    <message>
        <source>Disconnect All</source>
        <translation>Desligar todos</translation>
    </message>
    <message>
        <source>&amp;Annotate</source>
        <translation>&amp;Anotar</translation>
    </message>
    <message>
        <source>&amp;Start Presentation</source>
        <translation>&amp;Iniciar apresentação</translation>
    </message>
    <message>
        <source>&amp;Pause Presentation</source>
        <translation>&amp;Pausar apresentação</translation>
    </message>
    <message>
        <source>&amp;Resume Presentation</source>
        <translation>&amp;Retomar apresentação</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Host...</source>
        <translation>Or&amp;ganizar...</translation>
    </message>
    <message>
        <source>Connection timed out.</source>
        <translation>A ligação excedeu o tempo limite.</translation>
    </message>
    <message>
        <source>No errors.</source>
        <translation>Sem erros.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Erro desconhecido.</translation>
    </message>
    <message>
        <source>Invalid access code.</source>
        <translation>Código de acesso inválido.</translation>
    </message>
    <message>
        <source>Not logged in.</source>
        <translation>Sem sessão iniciada.</translation>
    </message>
    <message>
        <source>Logged in from another location.</source>
        <translation>Sessão iniciada noutro local.</translation>
    </message>
    <message>
        <source>Logged in from the same location.</source>
        <translation>Sessão iniciada no mesmo local.</translation>
    </message>
    <message>
        <source>Invalid account.</source>
        <translation>Conta inválida.</translation>
    </message>
    <message>
        <source>Server not available.</source>
        <translation>Servidor indisponível.</translation>
    </message>
    <message>
        <source>Invalid OTP.</source>
        <translation>OTP inválida.</translation>
    </message>
    <message>
        <source>Requires an active account.</source>
        <translation>É necessária uma conta ativa.</translation>
    </message>
    <message>
        <source>Too many concurrent sessions.</source>
        <translation>Demasiadas sessões em simultâneo.</translation>
    </message>
    <message>
        <source>Invalid session.</source>
        <translation>Sessão inválida.</translation>
    </message>
    <message>
        <source>File not found or you are not the owner of file.</source>
        <translation>Ficheiro não encontrado ou não é o proprietário do ficheiro.</translation>
    </message>
    <message>
        <source>Invalid parameter value.</source>
        <translation>Valor de parâmetro inválido.</translation>
    </message>
    <message>
        <source>Access not allowed outside scheduled times.</source>
        <translation>Acesso não permitido fora do horário agendado.</translation>
    </message>
    <message>
        <source>Not Allowed. Please confirm your login and access rights and try again.</source>
        <translation>Não permitido. Confirme o seu início de sessão e os direitos de acesso e tente novamente.</translation>
    </message>
    <message>
        <source>Access Denied. Please confirm your login and access rights and try again.</source>
        <translation>Acesso negado. Confirme o seu início de sessão e os direitos de acesso e tente novamente.</translation>
    </message>
    <message>
        <source>Invalid recording cannot be played back.</source>
        <translation>Uma gravação inválida não pode ser reproduzida.</translation>
    </message>
    <message>
        <source>Invalid Credentials.  Please enter your username and password again.</source>
        <translation>Credenciais inválidas.  Introduza novamente o nome de utilizador e a palavra-passe.</translation>
    </message>
</context>
<context>
    <name>KrTextBrowser</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Selecion&amp;ar tudo</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Save to File...</source>
        <translation>Guardar em ficheiro...</translation>
    </message>
    <message>
        <source>Save Selection to File...</source>
        <translation>Guardar seleção em ficheiro...</translation>
    </message>
    <message>
        <source>Print Chat</source>
        <translation>Imprimir chat</translation>
    </message>
    <message>
        <source>Text Only (*.txt)</source>
        <translation>Apenas texto (*.txt)</translation>
    </message>
    <message>
        <source>HTML version (*.htm *.html)</source>
        <translation>Versão HTML (*.htm *.html)</translation>
    </message>
    <message>
        <source>PDF version (*.pdf)</source>
        <translation>Versão PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Text Options</source>
        <translation>Opções de texto</translation>
    </message>
</context>
<context>
    <name>KrUpdater</name>
    <message>
        <source>New Update Available</source>
        <translation>Nova atualização disponível</translation>
    </message>
    <message>
        <source>Click here to download %1 version %2</source>
        <translation>Clique aqui para transferir %1 versão %2</translation>
    </message>
    <message>
        <source>You have the latest version of</source>
        <translation>Tem a versão mais recente de</translation>
    </message>
    <message>
        <source>Latest version</source>
        <translation>Versão mais recente</translation>
    </message>
    <message>
        <source>Your version</source>
        <translation>A sua versão</translation>
    </message>
    <message>
        <source>Version Number</source>
        <translation>Número da versão</translation>
    </message>
    <message>
        <source>Version To Appear As:</source>
        <translation>Versão a apresentar:</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Falha na transferência</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>Tente novamente</translation>
    </message>
</context>
<context>
    <name>KrWebEngine</name>
    <message>
        <source>This page cannot be shown: a part of the client that shows web pages is missing or damaged. Installing the client again may repair it.</source>
        <translation>Não é possível mostrar esta página: um componente do cliente que mostra páginas web está em falta ou danificado. Reinstalar o cliente pode resolver o problema.</translation>
    </message>
</context>
<context>
    <name>KrWindowManager</name>
    <message>
        <source>Add Room</source>
        <translation>Adicionar sala</translation>
    </message>
    <message>
        <source>Join a Meeting</source>
        <translation>Entrar numa reunião</translation>
    </message>
    <message>
        <source>Join another meeting...</source>
        <translation>Entrar noutra reunião...</translation>
    </message>
    <message>
        <source>Play a Recording...</source>
        <translation>Reproduzir uma gravação...</translation>
    </message>
    <message>
        <source>%1 (%2 - With VoIP)</source>
        <translation>%1 (%2 - com VoIP)</translation>
    </message>
    <message>
        <source>%1 (%2 - Without VoIP)</source>
        <translation>%1 (%2 - sem VoIP)</translation>
    </message>
    <message>
        <source>Disconnect and dial the selected room?</source>
        <translation>Desligar e ligar para a sala selecionada?</translation>
    </message>
    <message>
        <source>Presenter: %1</source>
        <translation>Apresentador: %1</translation>
    </message>
    <message>
        <source>Revoke Presenter Rights</source>
        <translation>Revogar direitos de apresentador</translation>
    </message>
    <message>
        <source>Presenter: None</source>
        <translation>Apresentador: nenhum</translation>
    </message>
    <message>
        <source>Change Presenter</source>
        <translation>Mudar de apresentador</translation>
    </message>
    <message>
        <source>Stop Presenting</source>
        <translation>Parar de apresentar</translation>
    </message>
    <message>
        <source>Show Board</source>
        <translation>Mostrar quadro</translation>
    </message>
    <message>
        <source>Stop Presenting Board</source>
        <translation>Parar de apresentar o quadro</translation>
    </message>
    <message>
        <source>Volume Control</source>
        <translation>Controlo de volume</translation>
    </message>
    <message>
        <source>Mute All Participants</source>
        <translation>Desativar o som de todos os participantes</translation>
    </message>
    <message>
        <source>Unmute All Participants</source>
        <translation>Ativar o som de todos os participantes</translation>
    </message>
    <message>
        <source>Presentation Capture Success</source>
        <translation>Captura da apresentação concluída</translation>
    </message>
    <message>
        <source>Presentation Capture Failed</source>
        <translation>Falha na captura da apresentação</translation>
    </message>
    <message>
        <source>A Screen Capture of the presentation area has been saved to %1</source>
        <translation>Foi guardada uma captura de ecrã da área de apresentação em %1</translation>
    </message>
    <message>
        <source>A Screen Capture of the presentation could not be saved to %1</source>
        <translation>Não foi possível guardar uma captura de ecrã da apresentação em %1</translation>
    </message>
    <message>
        <source>Host a Meeting...</source>
        <translation>Organizar uma reunião...</translation>
    </message>
    <message>
        <source>Edit Meeting...</source>
        <translation>Editar reunião...</translation>
    </message>
    <message>
        <source>Invite Others...</source>
        <translation>Convidar outras pessoas...</translation>
    </message>
    <message>
        <source>My Meetings</source>
        <translation>As minhas reuniões</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Gravações</translation>
    </message>
    <message>
        <source>How-to Videos</source>
        <translation>Vídeos explicativos</translation>
    </message>
</context>
<context>
    <name>LocalSendingView</name>
    <message>
        <source>You are not presenting</source>
        <translation>Não está a apresentar</translation>
    </message>
    <message>
        <source>How your shared session looks on other computers</source>
        <translation>Como a sua sessão partilhada é vista nos outros computadores</translation>
    </message>
    <message>
        <source>Auto View Snapshots</source>
        <translation>Instantâneos automáticos da vista</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>LogWindow</name>
    <message>
        <source>Uploading logs</source>
        <translation>A enviar os registos</translation>
    </message>
</context>
<context>
    <name>LogWindowClass</name>
    <message>
        <source>Log Window</source>
        <translation>Janela de registos</translation>
    </message>
    <message>
        <source>Reset Logs</source>
        <translation>Repor registos</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <source>Login Information</source>
        <translation>Informações de início de sessão</translation>
    </message>
    <message>
        <source>Invalid username or password</source>
        <translation>Nome de utilizador ou palavra-passe inválidos</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message>
        <source>Username...</source>
        <translation>Nome de utilizador...</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Password...</source>
        <translation>Palavra-passe...</translation>
    </message>
    <message>
        <source>Clear Account</source>
        <translation>Limpar conta</translation>
    </message>
    <message>
        <source>Change Server</source>
        <translation>Mudar de servidor</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Terminar sessão</translation>
    </message>
    <message>
        <source>Audio Tuning Wizard</source>
        <translation>Assistente de ajuste de áudio</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>Join a Meeting</source>
        <translation>Entrar numa reunião</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Código de acesso</translation>
    </message>
    <message>
        <source>Access Code...</source>
        <translation>Código de acesso...</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nome a apresentar</translation>
    </message>
    <message>
        <source>Name...</source>
        <translation>Nome...</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Endereço de e-mail</translation>
    </message>
    <message>
        <source>Email...</source>
        <translation>E-mail...</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Test My Setup</source>
        <translation>Testar a minha configuração</translation>
    </message>
    <message>
        <source>Play Instructions Recording</source>
        <translation>Reproduzir gravação de instruções</translation>
    </message>
    <message>
        <source>Run Audio Tuning Wizard</source>
        <translation>Executar o assistente de ajuste de áudio</translation>
    </message>
    <message>
        <source>Auto-Login (Brevlow Users)</source>
        <translation>Início de sessão automático (utilizadores do Brevlow)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;New users, or to switch users, please close this window by clicking the &amp;quot;Exit&amp;quot; button below, and in Brevlow click&lt;br/&gt;&lt;b&gt;&amp;quot;TQ5 As Me&amp;quot;&lt;/b&gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Novos utilizadores ou para mudar de utilizador: feche esta janela clicando no botão &amp;quot;Sair&amp;quot; abaixo e, no Brevlow, clique em&lt;br/&gt;&lt;b&gt;&amp;quot;TQ5 As Me&amp;quot;&lt;/b&gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Join A Meeting/
Play Recording</source>
        <translation>Entrar numa reunião/
reproduzir gravação</translation>
    </message>
    <message>
        <source>Auto-Login</source>
        <translation>Início de sessão automático</translation>
    </message>
    <message>
        <source>Offline Mode</source>
        <translation>Modo offline</translation>
    </message>
</context>
<context>
    <name>MainScene</name>
    <message>
        <source>Error loading QML</source>
        <translation>Erro ao carregar o QML</translation>
    </message>
</context>
<context>
    <name>MeetingCallWindowHost</name>
    <message>
        <source>Meeting Not Answering</source>
        <translation>A reunião não responde</translation>
    </message>
    <message>
        <source>The meeting is not answering. What you send now reaches the others once it answers again.</source>
        <translation>A reunião não responde. O que enviar agora chegará aos outros quando ela voltar a responder.</translation>
    </message>
</context>
<context>
    <name>MeetingRoster</name>
    <message>
        <source>at</source>
        <translation>em</translation>
    </message>
    <message>
        <source>in</source>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>ModerationController</name>
    <message>
        <source>Hand Raised</source>
        <translation>Mão levantada</translation>
    </message>
    <message>
        <source>Hand Lowered</source>
        <translation>Mão baixada</translation>
    </message>
    <message>
        <source>Click to grant/revoke privilege</source>
        <translation>Clique para conceder/revogar o privilégio</translation>
    </message>
    <message>
        <source> (Mod)</source>
        <translation> (Mod)</translation>
    </message>
</context>
<context>
    <name>Movie</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Download aborted - couldn&apos;t retrieve information from server</source>
        <translation>Transferência cancelada - não foi possível obter informações do servidor</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Voice disabled for this call</source>
        <translation>Voz desativada para esta chamada</translation>
    </message>
    <message>
        <source>Auto-accept Support, remote-control and presentation requests</source>
        <translation>Aceitar automaticamente pedidos de suporte, controlo remoto e apresentação</translation>
    </message>
    <message>
        <source>Minimize TQ4 on startup</source>
        <translation>Minimizar o TQ4 ao iniciar</translation>
    </message>
    <message>
        <source>Auto-share Desktop if you are the host (keeps setting)</source>
        <translation>Partilhar automaticamente o ambiente de trabalho se for o anfitrião (mantém a definição)</translation>
    </message>
    <message>
        <source>Do not auto-share Desktop (keeps setting)</source>
        <translation>Não partilhar automaticamente o ambiente de trabalho (mantém a definição)</translation>
    </message>
    <message>
        <source>Reconnect on disconnect even if good disconnect</source>
        <translation>Voltar a ligar ao desligar, mesmo que a desconexão seja normal</translation>
    </message>
    <message>
        <source>A link or another program asks to change how TQ4 works:</source>
        <translation>Uma ligação ou outro programa pede para mudar o funcionamento do TQ4:</translation>
    </message>
    <message>
        <source>Allow this?</source>
        <translation>Permitir?</translation>
    </message>
</context>
<context>
    <name>ParticipantListDockWidget</name>
    <message>
        <source>Participant List</source>
        <translation>Lista de participantes</translation>
    </message>
    <message>
        <source>%1: %2 Total</source>
        <translation>%1: %2 no total</translation>
    </message>
    <message>
        <source>%1 in Presentation</source>
        <translation>%1 na apresentação</translation>
    </message>
    <message>
        <source>%1 on Voice Bridge</source>
        <translation>%1 na ponte de voz</translation>
    </message>
</context>
<context>
    <name>ParticipantListView</name>
    <message>
        <source>Participant Options</source>
        <translation>Opções do participante</translation>
    </message>
    <message>
        <source>Lower Hand</source>
        <translation>Baixar a mão</translation>
    </message>
    <message>
        <source>Done Speaking</source>
        <translation>Terminei de falar</translation>
    </message>
    <message>
        <source>Unmute Mic</source>
        <translation>Ativar microfone</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Desativar som</translation>
    </message>
    <message>
        <source>Open Mic</source>
        <translation>Abrir microfone</translation>
    </message>
    <message>
        <source>Raise Hand</source>
        <translation>Levantar a mão</translation>
    </message>
    <message>
        <source>Grant Control</source>
        <translation>Conceder controlo</translation>
    </message>
    <message>
        <source>Revoke Control</source>
        <translation>Revogar controlo</translation>
    </message>
    <message>
        <source>Stop Presenting</source>
        <translation>Parar de apresentar</translation>
    </message>
    <message>
        <source>Make Presenter</source>
        <translation>Tornar apresentador</translation>
    </message>
    <message>
        <source>Stop Remote Support</source>
        <translation>Parar assistência remota</translation>
    </message>
    <message>
        <source>Provide Remote Support</source>
        <translation>Prestar assistência remota</translation>
    </message>
    <message>
        <source>Revoke Moderator Rights</source>
        <translation>Revogar direitos de moderador</translation>
    </message>
    <message>
        <source>Grant Moderator Rights</source>
        <translation>Conceder direitos de moderador</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Ordenar por nome</translation>
    </message>
    <message>
        <source>Sort by Role</source>
        <translation>Ordenar por função</translation>
    </message>
    <message>
        <source>Sort by Arrival</source>
        <translation>Ordenar por chegada</translation>
    </message>
    <message>
        <source>%1 (me)</source>
        <extracomment>The local participant&apos;s information; %1 is the quoted display name.</extracomment>
        <translation>%1 (eu)</translation>
    </message>
</context>
<context>
    <name>PresentationOptionsWidget</name>
    <message>
        <source>Share Screen Settings</source>
        <translation>Definições de partilha de ecrã</translation>
    </message>
    <message>
        <source>Screen Sharing</source>
        <translation>Partilha de ecrã</translation>
    </message>
    <message>
        <source>Current Time: %1</source>
        <translation>Hora atual: %1</translation>
    </message>
</context>
<context>
    <name>ProxyLoginDialogClass</name>
    <message>
        <source>Web Proxy Login</source>
        <translation>Início de sessão no proxy web</translation>
    </message>
    <message>
        <source>&amp;User name</source>
        <translation>Nome de &amp;utilizador</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Palavra-passe</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Uploading Images</source>
        <translation>A enviar imagens</translation>
    </message>
    <message>
        <source>Uploading Whiteboard Images, please wait...</source>
        <translation>A enviar as imagens do quadro branco, aguarde...</translation>
    </message>
    <message>
        <source>Set slide&apos;s background</source>
        <translation>Definir o fundo do diapositivo</translation>
    </message>
    <message>
        <source>Set slide&apos;s backgroundStyle</source>
        <translation>Definir o estilo de fundo do diapositivo</translation>
    </message>
    <message>
        <source>Set document&apos;s rect</source>
        <translation>Definir o retângulo do documento</translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation>Comando desconhecido</translation>
    </message>
    <message>
        <source>Slide not large enough</source>
        <translation>Diapositivo não é suficientemente grande</translation>
    </message>
    <message>
        <source>The pasted contents are larger than the slide.
Do you want to resize the slide to fit the contents
or scale the contents to fit the slide?</source>
        <translation>O conteúdo colado é maior do que o diapositivo.
Pretende redimensionar o diapositivo para caber o conteúdo
ou dimensionar o conteúdo para caber no diapositivo?</translation>
    </message>
    <message>
        <source>Resize Slide</source>
        <translation>Redimensionar diapositivo</translation>
    </message>
    <message>
        <source>Scale Contents</source>
        <translation>Dimensionar conteúdo</translation>
    </message>
    <message>
        <source>Double click to edit</source>
        <translation>Faça duplo clique para editar</translation>
    </message>
    <message>
        <source>
Ctrl click to open URL link for everyone</source>
        <translation>
Ctrl+clique para abrir a ligação URL para todos</translation>
    </message>
    <message>
        <source>The target file isn&apos;t in the correct format</source>
        <translation>O ficheiro de destino não está no formato correto</translation>
    </message>
    <message>
        <source>There is no workbook to save</source>
        <translation>Não há nenhum caderno para guardar</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não é possível escrever %1: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Não é possível abrir %1: %2</translation>
    </message>
    <message>
        <source>There is no whiteboard to open %1 in</source>
        <translation>Não há nenhum quadro branco onde abrir %1</translation>
    </message>
    <message>
        <source>the file holds no workbook</source>
        <translation>o ficheiro não contém nenhum caderno</translation>
    </message>
    <message>
        <source>Pictures left out</source>
        <translation>Imagens omitidas</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) of %1 were left out: the workbook&apos;s pictures would take more memory than a workbook may use.</source>
        <translation>
            <numerusform>%n imagem de %1 foi omitida: as imagens do caderno ocupariam mais memória do que um caderno pode usar.</numerusform>
            <numerusform>%n imagens de %1 foram omitidas: as imagens do caderno ocupariam mais memória do que um caderno pode usar.</numerusform>
        </translation>
    </message>
    <message>
        <source>unreadable at byte %1</source>
        <translation>ilegível no byte %1</translation>
    </message>
    <message>
        <source>the file ends inside a message header</source>
        <translation>o ficheiro termina dentro de um cabeçalho de mensagem</translation>
    </message>
    <message>
        <source>a message at byte %1 is empty</source>
        <translation>uma mensagem no byte %1 está vazia</translation>
    </message>
    <message>
        <source>a message at byte %1 claims %2 bytes, %3 are left</source>
        <translation>uma mensagem no byte %1 indica %2 bytes, restam %3</translation>
    </message>
    <message>
        <source>the file does not start with the workbook info</source>
        <translation>o ficheiro não começa com as informações do caderno</translation>
    </message>
    <message>
        <source>more than %1 slides</source>
        <translation>mais de %1 diapositivos</translation>
    </message>
</context>
<context>
    <name>RecordedDockWidget</name>
    <message>
        <source>Please finish Account Setup to see your Recordings.</source>
        <translation>Conclua a configuração da conta para ver as suas gravações.</translation>
    </message>
</context>
<context>
    <name>RecordedTableView</name>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>Double-Click to Play the Recording,
 Right-Click for more Options
</source>
        <translation>Faça duplo clique para reproduzir a gravação,
 clique com o botão direito para mais opções
</translation>
    </message>
    <message>
        <source>Press Enter to Play the Recording,
 Alt-Enter for more Options
</source>
        <translation>Prima Enter para reproduzir a gravação,
 Alt+Enter para mais opções
</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Data de criação</translation>
    </message>
    <message>
        <source>Play %1 (use VoIP for me)</source>
        <translation>Reproduzir %1 (usar VoIP para mim)</translation>
    </message>
    <message>
        <source>Play %1 (disable VoIP for me)</source>
        <translation>Reproduzir %1 (desativar VoIP para mim)</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>Reproduzir %1</translation>
    </message>
    <message>
        <source>Rename Recording</source>
        <translation>Mudar o nome da gravação</translation>
    </message>
    <message>
        <source>Delete Recording</source>
        <translation>Eliminar gravação</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Ordenar por nome</translation>
    </message>
    <message>
        <source>Sort by Description</source>
        <translation>Ordenar por descrição</translation>
    </message>
    <message>
        <source>Sort by Number</source>
        <translation>Ordenar por número</translation>
    </message>
    <message>
        <source>Sort by Duration</source>
        <translation>Ordenar por duração</translation>
    </message>
    <message>
        <source>Sort by Date Created</source>
        <translation>Ordenar por data de criação</translation>
    </message>
</context>
<context>
    <name>RecordingsDockBase</name>
    <message>
        <source>Are you sure you want to delete recording %1?</source>
        <translation>Tem a certeza de que pretende eliminar a gravação %1?</translation>
    </message>
</context>
<context>
    <name>ResetDialog</name>
    <message>
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>Toolbar Settings</source>
        <translation>Definições das barras de ferramentas</translation>
    </message>
    <message>
        <source>Reset Color Toolbar to Default Colors</source>
        <translation>Repor as cores predefinidas da barra de cores</translation>
    </message>
    <message>
        <source>Reset Highlighter Toolbar to Default Colors</source>
        <translation>Repor as cores predefinidas da barra do marcador de texto</translation>
    </message>
    <message>
        <source>Reset Tools Toolbar to Default Tools Settings</source>
        <translation>Repor as definições predefinidas da barra de ferramentas</translation>
    </message>
    <message>
        <source>Toolbar Locations</source>
        <translation>Posições das barras de ferramentas</translation>
    </message>
    <message>
        <source>Reset All to Default Locations</source>
        <translation>Repor todas as posições predefinidas</translation>
    </message>
    <message>
        <source>Reset All to Default Colors, Settings and Locations</source>
        <translation>Repor todas as cores, definições e posições predefinidas</translation>
    </message>
</context>
<context>
    <name>ResizeCanvasDialog</name>
    <message>
        <source>Resize Canvas</source>
        <translation>Redimensionar tela</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionar</translation>
    </message>
    <message>
        <source>Fit to Whiteboard Contents</source>
        <translation>Ajustar ao conteúdo do quadro branco</translation>
    </message>
    <message>
        <source>By Percentage:</source>
        <translation>Por percentagem:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>By Size:</source>
        <translation>Por tamanho:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>píxeis</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largura:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Apply to All Slides</source>
        <translation>Aplicar a todos os diapositivos</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Tornar predefinição</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>Original Size:</source>
        <translation>Tamanho original:</translation>
    </message>
    <message>
        <source>New Size:</source>
        <translation>Novo tamanho:</translation>
    </message>
    <message>
        <source>Default Size:</source>
        <translation>Tamanho predefinido:</translation>
    </message>
    <message>
        <source>Default canvas size set to </source>
        <translation>Tamanho predefinido da tela definido como </translation>
    </message>
</context>
<context>
    <name>RightsController</name>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Make %1 the presenter</source>
        <translation>Tornar %1 o apresentador</translation>
    </message>
    <message>
        <source>Allow %1 to provide you with remote support?</source>
        <translation>Permitir que %1 lhe preste assistência remota?</translation>
    </message>
    <message>
        <source>Playback In Progress</source>
        <translation>Reprodução em curso</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Apresentador</translation>
    </message>
    <message>
        <source>Playback Stopped</source>
        <translation>Reprodução parada</translation>
    </message>
    <message>
        <source>Not Presenter</source>
        <translation>Não é apresentador</translation>
    </message>
    <message>
        <source>Waiting for Remote PIN to be entered by %1. Press Ok to Accept Remote Support without PIN.</source>
        <translation>A aguardar que %1 introduza o PIN remoto. Prima OK para aceitar a assistência remota sem PIN.</translation>
    </message>
    <message>
        <source>Grant remote control to &apos;%1&apos;?</source>
        <translation>Conceder o controlo remoto a &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>You are now doing remote control</source>
        <translation>Está agora a controlar remotamente</translation>
    </message>
    <message>
        <source>Remote control was terminated</source>
        <translation>O controlo remoto foi terminado</translation>
    </message>
    <message>
        <source>Provide remote support to %1</source>
        <translation>Prestar assistência remota a %1</translation>
    </message>
    <message>
        <source>Allow %1 Whiteboard Sharing</source>
        <translation>Permitir que %1 partilhe o quadro branco</translation>
    </message>
    <message>
        <source>Request presentation?</source>
        <translation>Pedir a apresentação?</translation>
    </message>
    <message>
        <source>Take presentation rights?</source>
        <translation>Assumir os direitos de apresentação?</translation>
    </message>
    <message>
        <source>View P&amp;resentation</source>
        <translation>Ver ap&amp;resentação</translation>
    </message>
    <message>
        <source>Hide P&amp;resentation</source>
        <translation>Ocultar ap&amp;resentação</translation>
    </message>
    <message>
        <source>Remote Support</source>
        <translation>Assistência remota</translation>
    </message>
    <message>
        <source>Automatic Remote Support</source>
        <translation>Assistência remota automática</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>A atualizar...</translation>
    </message>
    <message>
        <source>Are you sure you want to lock this session?  Anyone that gets disconnected will not be able to re-enter once the session is locked.</source>
        <translation>Tem a certeza de que pretende bloquear esta sessão?  Quem for desligado não poderá voltar a entrar depois de a sessão ser bloqueada.</translation>
    </message>
    <message>
        <source>Un&amp;lock Meeting</source>
        <translation>Desblo&amp;quear reunião</translation>
    </message>
    <message>
        <source>&amp;Lock Meeting</source>
        <translation>Blo&amp;quear reunião</translation>
    </message>
</context>
<context>
    <name>RightsWindowHost</name>
    <message>
        <source>Enter Access Code for automatic shared support:
 (Supplied by the person providing you support.)</source>
        <translation>Introduza o código de acesso para a assistência partilhada automática:
 (fornecido pela pessoa que lhe presta assistência.)</translation>
    </message>
    <message>
        <source>Please select a 4 (or more) digit PIN:
 (Remember to give the PIN to the person providing you
 support to authorize access to your computer.)</source>
        <translation>Escolha um PIN de 4 (ou mais) dígitos:
 (lembre-se de dar o PIN à pessoa que lhe presta
 assistência para autorizar o acesso ao seu computador.)</translation>
    </message>
    <message>
        <source>Automatic Remote Support Mode</source>
        <translation>Modo de assistência remota automática</translation>
    </message>
    <message>
        <source>While in this mode all requests for Remote Support will be automatically accepted. Click below to exit.</source>
        <translation>Neste modo, todos os pedidos de assistência remota são aceites automaticamente. Clique abaixo para sair.</translation>
    </message>
    <message>
        <source>Exit Automatic Remote Support Mode</source>
        <translation>Sair do modo de assistência remota automática</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>New Meeting</source>
        <translation>Nova reunião</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Access Code will be generated by the server.</source>
        <translation>O código de acesso será gerado pelo servidor.</translation>
    </message>
    <message>
        <source>Please enter a session name.</source>
        <translation>Introduza um nome para a sessão.</translation>
    </message>
    <message>
        <source>Please provide a dial-in number.</source>
        <translation>Indique um número de acesso telefónico.</translation>
    </message>
    <message>
        <source>Please select &quot;Standard&quot;, &quot;Toll Free&quot; or both to &quot;Allow participants to join by telephone&quot;.</source>
        <translation>Selecione &quot;Normal&quot;, &quot;Gratuito&quot; ou ambos em &quot;Permitir que os participantes entrem por telefone&quot;.</translation>
    </message>
    <message>
        <source>Please select phone or VoIP access for &quot;Dunmere Teleconferencing Services&quot;.</source>
        <translation>Selecione o acesso por telefone ou VoIP para &quot;Dunmere Teleconferencing Services&quot;.</translation>
    </message>
    <message>
        <source>Moderator PIN must be 4 digits long.</source>
        <translation>O PIN de moderador tem de ter 4 dígitos.</translation>
    </message>
</context>
<context>
    <name>SessionClass</name>
    <message>
        <source>Session Information</source>
        <translation>Informações da sessão</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Nome da sessão</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Código de acesso</translation>
    </message>
    <message>
        <source>    Guest Options    </source>
        <translation>    Opções dos convidados    </translation>
    </message>
    <message>
        <source>Allow Guests to See the Participant List</source>
        <translation>Permitir que os convidados vejam a lista de participantes</translation>
    </message>
    <message>
        <source>Allow Guests to Send Public Chat to All Participants</source>
        <translation>Permitir que os convidados enviem mensagens de chat públicas a todos os participantes</translation>
    </message>
    <message>
        <source>Allow Guests to Send Private Chat to Other Guests</source>
        <translation>Permitir que os convidados enviem mensagens de chat privadas a outros convidados</translation>
    </message>
    <message>
        <source>Note: Guests can Always Send Private Chat to All Moderators</source>
        <translation>Nota: os convidados podem sempre enviar mensagens de chat privadas a todos os moderadores</translation>
    </message>
    <message>
        <source>    Voice Teleconferencing Options    </source>
        <translation>    Opções de teleconferência de voz    </translation>
    </message>
    <message>
        <source>No Voice Services</source>
        <translation>Sem serviços de voz</translation>
    </message>
    <message>
        <source>Dunmere Teleconferencing Services</source>
        <translation>Dunmere Teleconferencing Services</translation>
    </message>
    <message>
        <source>Allow Participants to Join by Telephone</source>
        <translation>Permitir que os participantes entrem por telefone</translation>
    </message>
    <message>
        <source>4 Digit Number</source>
        <translation>Número de 4 dígitos</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Toll Free *</source>
        <translation>Gratuito *</translation>
    </message>
    <message>
        <source>* Requires Account Activation</source>
        <translation>* Requer a ativação da conta</translation>
    </message>
    <message>
        <source>Allow Participants to Join by Computer-Phone (VoIP) **</source>
        <translation>Permitir que os participantes entrem por telefone do computador (VoIP) **</translation>
    </message>
    <message>
        <source>Participants will be able to talk using the TQ5 program or the Dunmere browser plugin.</source>
        <translation>Os participantes poderão falar através do programa TQ5 ou do plug-in de navegador Dunmere.</translation>
    </message>
    <message>
        <source>** Requires Premium Account</source>
        <translation>** Requer uma conta Premium</translation>
    </message>
    <message>
        <source>Let Guests Know How Many Participants are Present on Entry</source>
        <translation>Informar os convidados, ao entrarem, de quantos participantes estão presentes</translation>
    </message>
    <message>
        <source>Mute Guests when they Join</source>
        <translation>Desativar o som dos convidados ao entrarem</translation>
    </message>
    <message>
        <source>Allow Guests to UnMute Themselves</source>
        <translation>Permitir que os convidados ativem o próprio som</translation>
    </message>
    <message>
        <source>Silence All Chimes and Notifications</source>
        <translation>Silenciar todos os sons e notificações</translation>
    </message>
    <message>
        <source>Disconnect Everyone When the Last Moderator Leaves</source>
        <translation>Desligar todos quando o último moderador sair</translation>
    </message>
    <message>
        <source>Note: The Session will not Start until a Moderator is Present</source>
        <translation>Nota: a sessão só começa quando estiver presente um moderador</translation>
    </message>
    <message>
        <source>Use My Own Teleconferencing Service</source>
        <translation>Usar o meu próprio serviço de teleconferência</translation>
    </message>
    <message>
        <source>Dial-In Number</source>
        <translation>Número de acesso telefónico</translation>
    </message>
    <message>
        <source>Moderator PIN</source>
        <translation>PIN de moderador</translation>
    </message>
    <message>
        <source>Guest PIN</source>
        <translation>PIN de convidado</translation>
    </message>
</context>
<context>
    <name>SessionListDockWidget</name>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation>Tem a certeza de que pretende eliminar %1?</translation>
    </message>
    <message>
        <source>Please finish Account Setup to see your Sessions.</source>
        <translation>Conclua a configuração da conta para ver as suas sessões.</translation>
    </message>
    <message>
        <source>Please create your first Session.</source>
        <translation>Crie a sua primeira sessão.</translation>
    </message>
</context>
<context>
    <name>SessionTableView</name>
    <message>
        <source>Double-Click to Host the Session,
 Right-Click for more Options
</source>
        <translation>Faça duplo clique para organizar a sessão,
 clique com o botão direito para mais opções
</translation>
    </message>
    <message>
        <source>Press Enter to Host the Session,
 Alt-Enter for more Options
</source>
        <translation>Prima Enter para organizar a sessão,
 Alt+Enter para mais opções
</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Host %1 (use VoIP for me)</source>
        <translation>Organizar %1 (usar VoIP para mim)</translation>
    </message>
    <message>
        <source>Host %1 (disable VoIP for me)</source>
        <translation>Organizar %1 (desativar VoIP para mim)</translation>
    </message>
    <message>
        <source>Host %1</source>
        <translation>Organizar %1</translation>
    </message>
    <message>
        <source>Edit Details</source>
        <translation>Editar detalhes</translation>
    </message>
    <message>
        <source>Invite Others</source>
        <translation>Convidar outras pessoas</translation>
    </message>
    <message>
        <source>Delete Meeting</source>
        <translation>Eliminar reunião</translation>
    </message>
    <message>
        <source>Join %1</source>
        <translation>Entrar em %1</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Ordenar por nome</translation>
    </message>
    <message>
        <source>Sort by Number</source>
        <translation>Ordenar por número</translation>
    </message>
    <message>
        <source>Host a Meeting</source>
        <translation>Organizar uma reunião</translation>
    </message>
    <message>
        <source>Join a Meeting</source>
        <translation>Entrar numa reunião</translation>
    </message>
    <message>
        <source>Add New Meeting</source>
        <translation>Adicionar nova reunião</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Do not change the Authentication Server unless directed to by your service provider.</source>
        <translation>Não altere o servidor de autenticação, a menos que o seu fornecedor de serviços o indique.</translation>
    </message>
    <message>
        <source>Account Setup</source>
        <translation>Configuração da conta</translation>
    </message>
    <message>
        <source>You must validate your account first. Validate now?</source>
        <translation>Tem de validar primeiro a sua conta. Validar agora?</translation>
    </message>
    <message>
        <source>You must test your network settings first. Test now?</source>
        <translation>Tem de testar primeiro as definições de rede. Testar agora?</translation>
    </message>
    <message>
        <source>Replace the stored account with the account configured by the server &apos;%1&apos;?</source>
        <translation>Substituir a conta guardada pela conta configurada pelo servidor &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Could Not Connect to Server</source>
        <translation>Não foi possível ligar ao servidor</translation>
    </message>
    <message>
        <source>You may be offline or blocked by a firewall or content filter.</source>
        <translation>Pode estar offline ou bloqueado por uma firewall ou por um filtro de conteúdos.</translation>
    </message>
    <message>
        <source>Invalid User Name or Password</source>
        <translation>Nome de utilizador ou palavra-passe inválidos</translation>
    </message>
    <message>
        <source>Invalid Credentials. Please enter your User Name and Password again.</source>
        <translation>Credenciais inválidas. Introduza novamente o nome de utilizador e a palavra-passe.</translation>
    </message>
    <message>
        <source>Your login information was validated</source>
        <translation>As suas informações de início de sessão foram validadas</translation>
    </message>
    <message>
        <source>  *[Installed: %1 %2] </source>
        <translation>  *[Instalado: %1 %2] </translation>
    </message>
    <message>
        <source>Your connection was successful</source>
        <translation>A ligação foi estabelecida com êxito</translation>
    </message>
    <message>
        <source>Failed Initial Connectivity Test</source>
        <translation>Falha no teste de conectividade inicial</translation>
    </message>
    <message>
        <source>Audio Output (%1ms jitter buffer)</source>
        <translation>Saída de áudio (memória de jitter de %1 ms)</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>Informações do sistema</translation>
    </message>
    <message>
        <source>No sound control panel is installed. Install &quot;pavucontrol&quot; to choose and test the sound devices.</source>
        <translation>Não está instalado nenhum painel de controlo de som. Instale o &quot;pavucontrol&quot; para escolher e testar os dispositivos de som.</translation>
    </message>
    <message>
        <source>(%1ms)</source>
        <translation>(%1 ms)</translation>
    </message>
    <message>
        <source>Log Details (Restart Required)</source>
        <translation>Detalhe dos registos (requer reinício)</translation>
    </message>
    <message>
        <source>Default Account</source>
        <translation>Conta predefinida</translation>
    </message>
    <message>
        <source>Unknown Account</source>
        <translation>Conta desconhecida</translation>
    </message>
    <message>
        <source>This option allows you to quickly switch between accounts without a password.  <byte value="xd"/>
<byte value="xd"/>
- Do not use on a public computer.  <byte value="xd"/>
- Only use on a private secure computer.  <byte value="xd"/>
- To disable this option, you need to uninstall and reinstall this client software.<byte value="xd"/>
<byte value="xd"/>
Do you want to continue?</source>
        <translation>Esta opção permite mudar rapidamente de conta sem palavra-passe.  <byte value="xd"/>
<byte value="xd"/>
- Não a use num computador público.  <byte value="xd"/>
- Use-a apenas num computador privado e seguro.  <byte value="xd"/>
- Para desativar esta opção, tem de desinstalar e voltar a instalar este software cliente.<byte value="xd"/>
<byte value="xd"/>
Pretende continuar?</translation>
    </message>
    <message>
        <source>Account %1</source>
        <translation>Conta %1</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; Account Profile?</source>
        <translation>Remover o perfil da conta &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Account Profile</source>
        <translation>Perfil da conta</translation>
    </message>
</context>
<context>
    <name>SetupClass</name>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>Do Not Automatically Check for New Releases</source>
        <translation>Não procurar novas versões automaticamente</translation>
    </message>
    <message>
        <source>Automatically Check for New Stable Releases</source>
        <translation>Procurar automaticamente novas versões estáveis</translation>
    </message>
    <message>
        <source>Automatically Check for New Development Releases</source>
        <translation>Procurar automaticamente novas versões de desenvolvimento</translation>
    </message>
    <message>
        <source>Log Details</source>
        <translation>Detalhe dos registos</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Most</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Error Reporting</source>
        <translation>Relatórios de erros</translation>
    </message>
    <message>
        <source>Disable Crash Dump Collection and Watchdog</source>
        <translation>Desativar a recolha de despejos de falhas e o watchdog</translation>
    </message>
    <message>
        <source>Enable Crash Dump Collection and Watchdog</source>
        <translation>Ativar a recolha de despejos de falhas e o watchdog</translation>
    </message>
    <message>
        <source>CallerID Lookup URL</source>
        <translation>URL de pesquisa da identificação do chamador</translation>
    </message>
    <message>
        <source>Quick Access URL (ALT PAUSE)</source>
        <translation>URL de acesso rápido (ALT PAUSE)</translation>
    </message>
    <message>
        <source>    Startup Options    </source>
        <translation>    Opções de arranque    </translation>
    </message>
    <message>
        <source>Start Application Automatically</source>
        <translation>Iniciar a aplicação automaticamente</translation>
    </message>
    <message>
        <source>Start Minimized</source>
        <translation>Iniciar minimizado</translation>
    </message>
    <message>
        <source>    Shutdown Options    </source>
        <translation>    Opções de encerramento    </translation>
    </message>
    <message>
        <source>Exit button Closes TQ5 and its Tray Icon</source>
        <translation>O botão Sair fecha o TQ5 e o respetivo ícone na área de notificação</translation>
    </message>
    <message>
        <source>Exit button Hides TQ5</source>
        <translation>O botão Sair oculta o TQ5</translation>
    </message>
    <message>
        <source>Always Ask </source>
        <translation>Perguntar sempre </translation>
    </message>
    <message>
        <source>    Add Shortcuts ...    </source>
        <translation>    Adicionar atalhos...    </translation>
    </message>
    <message>
        <source>My Desktop</source>
        <translation>O meu ambiente de trabalho</translation>
    </message>
    <message>
        <source>My Programs Menu</source>
        <translation>O meu menu de programas</translation>
    </message>
    <message>
        <source>    Miscellaneous    </source>
        <translation>    Diversos    </translation>
    </message>
    <message>
        <source>Auto-Share When Hosting</source>
        <translation>Partilhar automaticamente ao organizar</translation>
    </message>
    <message>
        <source>Screen Capture Delay</source>
        <translation>Atraso da captura de ecrã</translation>
    </message>
    <message>
        <source>(200ms)</source>
        <translation>(200 ms)</translation>
    </message>
    <message>
        <source>Auto-Share Recordings</source>
        <translation>Partilhar gravações automaticamente</translation>
    </message>
    <message>
        <source>Require Encryption</source>
        <translation>Exigir encriptação</translation>
    </message>
    <message>
        <source>Show Private Chat With Public Chat</source>
        <translation>Mostrar o chat privado com o chat público</translation>
    </message>
    <message>
        <source>Save Logs to File</source>
        <translation>Guardar registos em ficheiro</translation>
    </message>
    <message>
        <source>Account Setup</source>
        <translation>Configuração da conta</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Nome do perfil</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Revert Profile</source>
        <translation>Reverter perfil</translation>
    </message>
    <message>
        <source>Manage Multiple Login Profiles (Requires Uninstall to Disable)</source>
        <translation>Gerir vários perfis de início de sessão (para desativar é necessário desinstalar)</translation>
    </message>
    <message>
        <source>    Login Details    </source>
        <translation>    Detalhes de início de sessão    </translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message>
        <source>Your User Name might be your Email Address.</source>
        <translation>O seu nome de utilizador pode ser o seu endereço de e-mail.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Account Type (read only)</source>
        <translation>Tipo de conta (só de leitura)</translation>
    </message>
    <message>
        <source>No Account</source>
        <translation>Sem conta</translation>
    </message>
    <message>
        <source>Authentication Server</source>
        <translation>Servidor de autenticação</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Definições avançadas</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message>
        <source>Clear Account</source>
        <translation>Limpar conta</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nome próprio</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Apelido</translation>
    </message>
    <message>
        <source>My Display Name</source>
        <translation>O meu nome a apresentar</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Cargo</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefone</translation>
    </message>
    <message>
        <source>Name of This Location or PC</source>
        <translation>Nome deste local ou PC</translation>
    </message>
    <message>
        <source>Manage Online...</source>
        <translation>Gerir online...</translation>
    </message>
    <message>
        <source>Receive InComing Calls at This Location or PC</source>
        <translation>Receber chamadas neste local ou PC</translation>
    </message>
    <message>
        <source>Audio Setup</source>
        <translation>Configuração de áudio</translation>
    </message>
    <message>
        <source>Recording / Microphone</source>
        <translation>Gravação / microfone</translation>
    </message>
    <message>
        <source>Playback / Headphones</source>
        <translation>Reprodução / auscultadores</translation>
    </message>
    <message>
        <source>Playback / Speakers</source>
        <translation>Reprodução / altifalantes</translation>
    </message>
    <message>
        <source>Ring On InComing Call</source>
        <translation>Tocar ao receber chamadas</translation>
    </message>
    <message>
        <source>Ring PC Speaker Too</source>
        <translation>Tocar também no altifalante do PC</translation>
    </message>
    <message>
        <source>(On InComing Cal)</source>
        <translation>(ao receber chamadas)</translation>
    </message>
    <message>
        <source>    Advanced Features    </source>
        <translation>    Funcionalidades avançadas    </translation>
    </message>
    <message>
        <source>SIP TCP Signalling</source>
        <translation>Sinalização SIP por TCP</translation>
    </message>
    <message>
        <source>SIP Destination Port</source>
        <translation>Porta de destino SIP</translation>
    </message>
    <message>
        <source>5060</source>
        <translation>5060</translation>
    </message>
    <message>
        <source>5090</source>
        <translation>5090</translation>
    </message>
    <message>
        <source>    Buffer Size Real-Time Sliders    </source>
        <translation>    Tamanho da memória intermédia (cursores em tempo real)    </translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Audio Control Panel</source>
        <translation>Painel de controlo de áudio</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>Informações do sistema</translation>
    </message>
    <message>
        <source>Network Setup</source>
        <translation>Configuração de rede</translation>
    </message>
    <message>
        <source>    Network Proxy Settings    </source>
        <translation>    Definições de proxy de rede    </translation>
    </message>
    <message>
        <source>Connection Type</source>
        <translation>Tipo de ligação</translation>
    </message>
    <message>
        <source>No Proxies</source>
        <translation>Sem proxies</translation>
    </message>
    <message>
        <source>Auto Discover Proxies</source>
        <translation>Detetar proxies automaticamente</translation>
    </message>
    <message>
        <source>Specify Web Proxies</source>
        <translation>Especificar proxies web</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testar</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>Proxy HTTP</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>HTTPS Proxy</source>
        <translation>Proxy HTTPS</translation>
    </message>
    <message>
        <source>    Voice UDP Port Number (Requires Application Restart)    </source>
        <translation>    Número da porta UDP de voz (requer reiniciar a aplicação)    </translation>
    </message>
    <message>
        <source>Specific</source>
        <translation>Específica</translation>
    </message>
    <message>
        <source>Random (Recommended)</source>
        <translation>Aleatória (recomendado)</translation>
    </message>
    <message>
        <source>    Internet Information    </source>
        <translation>    Informações da Internet    </translation>
    </message>
    <message>
        <source>Internet Speed</source>
        <translation>Velocidade da Internet</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>56K Dialup Modem</source>
        <translation>Modem de acesso telefónico 56K</translation>
    </message>
    <message>
        <source>Low Speed DSL/Cable Modem</source>
        <translation>Modem DSL/cabo de baixa velocidade</translation>
    </message>
    <message>
        <source>High Speed DSL/Cable Modem</source>
        <translation>Modem DSL/cabo de alta velocidade</translation>
    </message>
    <message>
        <source>Nearest Location</source>
        <translation>Localização mais próxima</translation>
    </message>
    <message>
        <source>Fail call if specified server is unavailable.</source>
        <translation>A chamada falha se o servidor especificado não estiver disponível.</translation>
    </message>
</context>
<context>
    <name>SharingMenu</name>
    <message>
        <source>Whiteboard Sharing Options</source>
        <translation>Opções de partilha do quadro branco</translation>
    </message>
    <message>
        <source>Share Copy of Current Slide</source>
        <translation>Partilhar cópia do diapositivo atual</translation>
    </message>
    <message>
        <source>Share and Present Copy of Slide</source>
        <translation>Partilhar e apresentar cópia do diapositivo</translation>
    </message>
    <message>
        <source>Change Whiteboard Presenter</source>
        <translation>Mudar o apresentador do quadro branco</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>Host</source>
        <translation>Anfitrião</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Convidado</translation>
    </message>
</context>
<context>
    <name>SupportDialogHead</name>
    <message>
        <source>Copyright Quillmark. All rights reserved.</source>
        <translation>Copyright Quillmark. Todos os direitos reservados.</translation>
    </message>
    <message>
        <source>%1 version %2</source>
        <translation>%1 versão %2</translation>
    </message>
</context>
<context>
    <name>TextDefaults</name>
    <message>
        <source>Text Defaults</source>
        <translation>Predefinições de texto</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Família do tipo de letra</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamanho do tipo de letra</translation>
    </message>
    <message>
        <source>Text Style</source>
        <translation>Estilo do texto</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sublinhado</translation>
    </message>
    <message>
        <source>Strike-through</source>
        <translation>Rasurado</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>Editor de texto</translation>
    </message>
    <message>
        <source>Tab Spacing</source>
        <translation>Espaçamento das tabulações</translation>
    </message>
</context>
<context>
    <name>Tq4MeetingsMenu</name>
    <message>
        <source>Host a Meeting...</source>
        <translation>Organizar uma reunião...</translation>
    </message>
    <message>
        <source>Edit Meeting...</source>
        <translation>Editar reunião...</translation>
    </message>
    <message>
        <source>My Meetings</source>
        <translation>As minhas reuniões</translation>
    </message>
</context>
<context>
    <name>VideoDockWidget</name>
    <message>
        <source>Please finish Account Setup to see How-to Videos.</source>
        <translation>Conclua a configuração da conta para ver os vídeos de instruções.</translation>
    </message>
</context>
<context>
    <name>VoipTunerWindowHost</name>
    <message>
        <source>The sound settings panel (pavucontrol) is not installed. Install it, or use your desktop&apos;s sound settings.</source>
        <translation>O painel de definições de som (pavucontrol) não está instalado. Instale-o ou use as definições de som do ambiente de trabalho.</translation>
    </message>
</context>
<context>
    <name>WebViewBridgeObject</name>
    <message>
        <source>Do you want to delete this room?</source>
        <translation>Pretende eliminar esta sala?</translation>
    </message>
</context>
<context>
    <name>WhiteBoardWindow</name>
    <message>
        <source>D&amp;elete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>&amp;Save Workbook</source>
        <translation>&amp;Guardar caderno</translation>
    </message>
    <message>
        <source>&amp;Close Workbook</source>
        <translation>&amp;Fechar caderno</translation>
    </message>
    <message>
        <source>N&amp;ew Slide</source>
        <translation>Novo &amp;diapositivo</translation>
    </message>
    <message>
        <source>&amp;Snap to Grid</source>
        <translation>Al&amp;inhar à grelha</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation>Alinhar à grelha</translation>
    </message>
    <message>
        <source>Rotate &amp;45° Clockwise</source>
        <translation>Rodar &amp;45° para a direita</translation>
    </message>
    <message>
        <source>Rotate 45° degrees</source>
        <translation>Rodar 45°</translation>
    </message>
    <message>
        <source>Rotate 4&amp;5° Counter-Clockwise</source>
        <translation>Rodar 4&amp;5° para a esquerda</translation>
    </message>
    <message>
        <source>Rotate 45° Counter-Clockwise</source>
        <translation>Rodar 45° para a esquerda</translation>
    </message>
    <message>
        <source>&amp;Canvas Size...</source>
        <translation>Tamanho da &amp;tela...</translation>
    </message>
    <message>
        <source>Flip &amp;Horizontal</source>
        <translation>Inverter &amp;horizontalmente</translation>
    </message>
    <message>
        <source>Mirror shape horizontally</source>
        <translation>Espelhar a forma horizontalmente</translation>
    </message>
    <message>
        <source>Flip &amp;Vertical</source>
        <translation>Inverter &amp;verticalmente</translation>
    </message>
    <message>
        <source>Mirror shape vertically</source>
        <translation>Espelhar a forma verticalmente</translation>
    </message>
    <message>
        <source>Move to &amp;Front</source>
        <translation>Mover para a fre&amp;nte</translation>
    </message>
    <message>
        <source>Bring shape to the front in Z-Order</source>
        <translation>Trazer a forma para a frente na ordem Z</translation>
    </message>
    <message>
        <source>Move to &amp;Back</source>
        <translation>Mover para trá&amp;s</translation>
    </message>
    <message>
        <source>Send shape to back in Z-Order</source>
        <translation>Enviar a forma para trás na ordem Z</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reduzir</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom to &amp;Actual Size</source>
        <translation>Ampliar para o &amp;tamanho real</translation>
    </message>
    <message>
        <source>Scale 1:1</source>
        <translation>Escala 1:1</translation>
    </message>
    <message>
        <source>Cle&amp;ar background</source>
        <translation>Limp&amp;ar fundo</translation>
    </message>
    <message>
        <source>Clear background</source>
        <translation>Limpar fundo</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Anular</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>&amp;Open Workbook...</source>
        <translation>&amp;Abrir caderno...</translation>
    </message>
    <message>
        <source>Open Workbook</source>
        <translation>Abrir caderno</translation>
    </message>
    <message>
        <source>Save Workbook &amp;As...</source>
        <translation>Guardar caderno &amp;como...</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Paste into &amp;new slide</source>
        <translation>Colar num &amp;novo diapositivo</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Selecionar tudo</translation>
    </message>
    <message>
        <source>&amp;Deselect All</source>
        <translation>&amp;Desmarcar tudo</translation>
    </message>
    <message>
        <source>&amp;Fit To Window</source>
        <translation>A&amp;justar à janela</translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation>Mostrar &amp;grelha</translation>
    </message>
    <message>
        <source>R&amp;esize...</source>
        <translation>&amp;Redimensionar...</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Repor...</translation>
    </message>
    <message>
        <source>Rotate &amp;90° Clockwise</source>
        <translation>Rodar &amp;90° para a direita</translation>
    </message>
    <message>
        <source>Rotate 9&amp;0° Counter-Clockwise</source>
        <translation>Rodar 9&amp;0° para a esquerda</translation>
    </message>
    <message>
        <source>Rotate &amp;180° Clockwise</source>
        <translation>Rodar &amp;180° para a direita</translation>
    </message>
    <message>
        <source>Rotate C&amp;ustom...</source>
        <translation>Rotação &amp;personalizada...</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Tópicos de ajuda</translation>
    </message>
    <message>
        <source>T&amp;utorials</source>
        <translation>T&amp;utoriais</translation>
    </message>
    <message>
        <source>Rel&amp;ocate Toolbars</source>
        <translation>Rel&amp;ocalizar barras de ferramentas</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>Fit to &amp;Width</source>
        <translation>Ajustar à &amp;largura</translation>
    </message>
    <message>
        <source>Fit to Width</source>
        <translation>Ajustar à largura</translation>
    </message>
    <message>
        <source>Fit to &amp;Height</source>
        <translation>Ajustar à alt&amp;ura</translation>
    </message>
    <message>
        <source>Fit to Height</source>
        <translation>Ajustar à altura</translation>
    </message>
    <message>
        <source>Show &amp;History</source>
        <translation>Mostrar &amp;histórico</translation>
    </message>
    <message>
        <source>Cl&amp;ose Polygon</source>
        <translation>&amp;Fechar polígono</translation>
    </message>
    <message>
        <source>Show &amp;Bookmarks</source>
        <translation>Mostrar &amp;marcadores</translation>
    </message>
    <message>
        <source>Show Bookmarks</source>
        <translation>Mostrar marcadores</translation>
    </message>
    <message>
        <source>RestoreImageToOriginalSize</source>
        <translation>Repor o tamanho original</translation>
    </message>
    <message>
        <source>Restore To Original Size</source>
        <translation>Repor o tamanho original</translation>
    </message>
    <message>
        <source>&amp;New Workbook</source>
        <translation>&amp;Novo caderno</translation>
    </message>
    <message>
        <source>Listen for clients</source>
        <translation>Aguardar ligações de clientes</translation>
    </message>
    <message>
        <source>Connect to server</source>
        <translation>Ligar ao servidor</translation>
    </message>
    <message>
        <source>From &amp;File...</source>
        <translation>Do &amp;ficheiro...</translation>
    </message>
    <message>
        <source>From &amp;Clipboard</source>
        <translation>Da área de &amp;transferência</translation>
    </message>
    <message>
        <source>&amp;Not Scaled</source>
        <translation>&amp;Sem dimensionamento</translation>
    </message>
    <message>
        <source>&amp;Scaled</source>
        <translation>&amp;Dimensionado</translation>
    </message>
    <message>
        <source>S&amp;tretched</source>
        <translation>&amp;Esticado</translation>
    </message>
    <message>
        <source>Cente&amp;red</source>
        <translation>Cent&amp;rado</translation>
    </message>
    <message>
        <source>&amp;Tiled</source>
        <translation>&amp;Mosaico</translation>
    </message>
    <message>
        <source>Du&amp;plicate Slide</source>
        <translation>Du&amp;plicar diapositivo</translation>
    </message>
    <message>
        <source>Dele&amp;te Empty Slides</source>
        <translation>Eliminar diapositivos &amp;vazios</translation>
    </message>
    <message>
        <source>Pause Session</source>
        <translation>Pausar sessão</translation>
    </message>
    <message>
        <source>Hide Connect Menu</source>
        <translation>Ocultar menu Ligar</translation>
    </message>
    <message>
        <source>&amp;Bring Forward</source>
        <translation>&amp;Avançar</translation>
    </message>
    <message>
        <source>Bring shape forward in the Z-Order</source>
        <translation>Avançar a forma uma posição na ordem Z</translation>
    </message>
    <message>
        <source>&amp;Send Backward</source>
        <translation>Re&amp;cuar</translation>
    </message>
    <message>
        <source>Send shape backward in the Z-Order</source>
        <translation>Recuar a forma uma posição na ordem Z</translation>
    </message>
    <message>
        <source>Cle&amp;ar Slide</source>
        <translation>&amp;Limpar diapositivo</translation>
    </message>
    <message>
        <source>Clear Slide</source>
        <translation>Limpar diapositivo</translation>
    </message>
    <message>
        <source>&amp;Start Sharing Board</source>
        <translation>&amp;Iniciar partilha do quadro</translation>
    </message>
    <message>
        <source>Resume Session</source>
        <translation>Retomar sessão</translation>
    </message>
    <message>
        <source>&amp;Pointer</source>
        <translation>P&amp;onteiro</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Ponteiro</translation>
    </message>
    <message>
        <source>swapColors</source>
        <translation>Trocar cores</translation>
    </message>
    <message>
        <source>Swap Colors</source>
        <translation>Trocar cores</translation>
    </message>
    <message>
        <source>defaultColors</source>
        <translation>Cores predefinidas</translation>
    </message>
    <message>
        <source>Reset to Default Colors</source>
        <translation>Repor as cores predefinidas</translation>
    </message>
    <message>
        <source>Promote to Presenter</source>
        <translation>Promover a apresentador</translation>
    </message>
    <message>
        <source>S&amp;top Sharing Board</source>
        <translation>&amp;Parar partilha do quadro</translation>
    </message>
    <message>
        <source>Stop Sharing Board</source>
        <translation>Parar partilha do quadro</translation>
    </message>
    <message>
        <source>Take Presentation</source>
        <translation>Assumir apresentação</translation>
    </message>
    <message>
        <source>Make Me Moderator</source>
        <translation>Tornar-me moderador</translation>
    </message>
    <message>
        <source>Make Me Presenter</source>
        <translation>Tornar-me apresentador</translation>
    </message>
    <message>
        <source>Lose connection</source>
        <translation>Perder a ligação</translation>
    </message>
    <message>
        <source>Pause Presentation (debug)</source>
        <translation>Pausar apresentação (depuração)</translation>
    </message>
    <message>
        <source>Save Slide As &amp;Image</source>
        <translation>Guardar diapositivo como &amp;imagem</translation>
    </message>
    <message>
        <source>Save Slide As Image</source>
        <translation>Guardar diapositivo como imagem</translation>
    </message>
    <message>
        <source>New BPMN Slide</source>
        <translation>Novo diapositivo BPMN</translation>
    </message>
    <message>
        <source>&amp;Print Workbook...</source>
        <translation>Im&amp;primir caderno...</translation>
    </message>
    <message>
        <source>Print Workbook</source>
        <translation>Imprimir caderno</translation>
    </message>
    <message>
        <source>Add Unknown Command</source>
        <translation>Adicionar comando desconhecido</translation>
    </message>
    <message>
        <source>Allow Student Pointers</source>
        <translation>Permitir ponteiros dos alunos</translation>
    </message>
    <message>
        <source>Allow Students to use pointers</source>
        <translation>Permitir que os alunos usem ponteiros</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>Ponteiros</translation>
    </message>
    <message>
        <source>Add Movie Shape</source>
        <translation>Adicionar forma de filme</translation>
    </message>
    <message>
        <source>Duplicate Shared Slide for Guests</source>
        <translation>Duplicar diapositivo partilhado para os convidados</translation>
    </message>
    <message>
        <source>New Snapshot from Slide</source>
        <translation>Novo instantâneo a partir do diapositivo</translation>
    </message>
    <message>
        <source>Compress Workbook</source>
        <translation>Comprimir caderno</translation>
    </message>
    <message>
        <source>Compress And Save Workbook...</source>
        <translation>Comprimir e guardar caderno...</translation>
    </message>
    <message>
        <source>Configure Text Defaults...</source>
        <translation>Configurar predefinições de texto...</translation>
    </message>
    <message>
        <source>Open from Cloud</source>
        <translation>Abrir da nuvem</translation>
    </message>
    <message>
        <source>Upload Workbook to Cloud</source>
        <translation>Enviar caderno para a nuvem</translation>
    </message>
    <message>
        <source>Reload Slide</source>
        <translation>Recarregar diapositivo</translation>
    </message>
    <message>
        <source>From URL...</source>
        <translation>Do URL...</translation>
    </message>
    <message>
        <source>Test Cloud Access</source>
        <translation>Testar acesso à nuvem</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Marcadores</translation>
    </message>
    <message>
        <source>Add bookmark (Ctrl+K)</source>
        <translation>Adicionar marcador (Ctrl+K)</translation>
    </message>
    <message>
        <source>Remove bookmark</source>
        <translation>Remover marcador</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessão</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objetos</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Fundo</translation>
    </message>
    <message>
        <source>From Library</source>
        <translation>Da biblioteca</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Partilha</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Ligar</translation>
    </message>
</context>
<context>
    <name>WizardHostSession</name>
    <message>
        <source>Host A Session Wizard</source>
        <translation>Assistente para organizar uma sessão</translation>
    </message>
    <message>
        <source>Host Now</source>
        <translation>Organizar agora</translation>
    </message>
</context>
<context>
    <name>WizardHostSessionPage1</name>
    <message>
        <source>Available Meetings:</source>
        <translation>Reuniões disponíveis:</translation>
    </message>
    <message>
        <source>Access Code:</source>
        <translation>Código de acesso:</translation>
    </message>
    <message>
        <source>Dial using VoIP:</source>
        <translation>Marcar com VoIP:</translation>
    </message>
    <message>
        <source>Start sharing immediately:</source>
        <translation>Começar a partilhar imediatamente:</translation>
    </message>
    <message>
        <source>Guests will see participant list:</source>
        <translation>Os convidados veem a lista de participantes:</translation>
    </message>
    <message>
        <source>Guests can public chat:</source>
        <translation>Os convidados podem usar o chat público:</translation>
    </message>
    <message>
        <source>Guest-to-Guest private chat:</source>
        <translation>Chat privado entre convidados:</translation>
    </message>
    <message>
        <source>Mute Guests when they Join:</source>
        <translation>Desativar o som dos convidados ao entrarem:</translation>
    </message>
    <message>
        <source>Guests can UnMute themselves:</source>
        <translation>Os convidados podem ativar o próprio som:</translation>
    </message>
    <message>
        <source>Voice dial-in number:</source>
        <translation>Número de acesso por voz:</translation>
    </message>
    <message>
        <source>Moderator access code:</source>
        <translation>Código de acesso de moderador:</translation>
    </message>
    <message>
        <source>Guest access code:</source>
        <translation>Código de acesso de convidado:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Selecionar...</translation>
    </message>
    <message>
        <source>Host A Meeting</source>
        <translation>Organizar uma reunião</translation>
    </message>
    <message>
        <source>Selected Planned Session or Create New Meeting</source>
        <translation>Selecione uma sessão planeada ou crie uma nova reunião</translation>
    </message>
    <message>
        <source>%1 with PIN %2</source>
        <translation>%1 com o PIN %2</translation>
    </message>
    <message>
        <source>  (VoIP not available)</source>
        <translation>  (VoIP não disponível)</translation>
    </message>
    <message>
        <source>Create Meeting</source>
        <translation>Criar reunião</translation>
    </message>
    <message>
        <source>Edit Meeting</source>
        <translation>Editar reunião</translation>
    </message>
    <message>
        <source>Please create a new session first</source>
        <translation>Crie primeiro uma nova sessão</translation>
    </message>
</context>
<context>
    <name>WizardInvite</name>
    <message>
        <source>Invite Wizard</source>
        <translation>Assistente de convites</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>For voice teleconferencing, please dial &lt;b&gt;%1&lt;/b&gt; and enter PIN: &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>Para a teleconferência de voz, marque &lt;b&gt;%1&lt;/b&gt; e introduza o PIN: &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>WizardInviteEMail</name>
    <message>
        <source>Invite Others By Email</source>
        <translation>Convidar outras pessoas por e-mail</translation>
    </message>
    <message>
        <source>Please follow these Instructions</source>
        <translation>Siga estas instruções</translation>
    </message>
    <message>
        <source>Please follow these Instructions to Invite Others to the Session %1</source>
        <translation>Siga estas instruções para convidar outras pessoas para a sessão %1</translation>
    </message>
    <message>
        <source>Please enter the guest email addresses (separated by commas) and click &lt;b&gt;Send Email&lt;/b&gt;</source>
        <translation>Introduza os endereços de e-mail dos convidados (separados por vírgulas) e clique em &lt;b&gt;Enviar e-mail&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Enviar e-mail</translation>
    </message>
    <message>
        <source>Prompt guest for name and email</source>
        <translation>Pedir ao convidado o nome e o e-mail</translation>
    </message>
    <message>
        <source>Provide remote support</source>
        <translation>Prestar assistência remota</translation>
    </message>
    <message>
        <source>Use teleconferencing</source>
        <translation>Usar teleconferência</translation>
    </message>
    <message>
        <source>guest@example.com</source>
        <translation>guest@example.com</translation>
    </message>
    <message>
        <source>Please enter one or more e-mail addresses separated by a comma</source>
        <translation>Introduza um ou mais endereços de e-mail separados por vírgulas</translation>
    </message>
    <message>
        <source>Please fix the invalid email address in the list</source>
        <translation>Corrija o endereço de e-mail inválido na lista</translation>
    </message>
    <message>
        <source>Sending the email invitation...</source>
        <translation>A enviar o convite por e-mail...</translation>
    </message>
    <message>
        <source>The email invitation could not be sent. Please try again.</source>
        <translation>Não foi possível enviar o convite por e-mail. Tente novamente.</translation>
    </message>
    <message>
        <source>Email invitation was sent</source>
        <translation>O convite por e-mail foi enviado</translation>
    </message>
    <message>
        <source>Error:  Please send email first or cancel</source>
        <translation>Erro:  envie primeiro o e-mail ou cancele</translation>
    </message>
</context>
<context>
    <name>WizardInviteIM</name>
    <message>
        <source>Invite Others By Instant Messenger</source>
        <translation>Convidar outras pessoas por mensagens instantâneas</translation>
    </message>
    <message>
        <source>Please follow these Instructions</source>
        <translation>Siga estas instruções</translation>
    </message>
    <message>
        <source>Please follow these Instructions to Invite Others to the Session %1</source>
        <translation>Siga estas instruções para convidar outras pessoas para a sessão %1</translation>
    </message>
    <message>
        <source>Open your Instant Messenger and PASTE the &lt;b&gt;Invite Message&lt;/b&gt; from your clipboard.</source>
        <translation>Abra o seu programa de mensagens instantâneas e COLE a &lt;b&gt;mensagem de convite&lt;/b&gt; que está na área de transferência.</translation>
    </message>
    <message>
        <source>Prompt guest for name and email</source>
        <translation>Pedir ao convidado o nome e o e-mail</translation>
    </message>
    <message>
        <source>Provide remote support</source>
        <translation>Prestar assistência remota</translation>
    </message>
    <message>
        <source>Use teleconferencing</source>
        <translation>Usar teleconferência</translation>
    </message>
    <message>
        <source>Please join me at %1%2</source>
        <translation>Junte-se a mim em %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Invite Message&lt;/b&gt; is already in your clipboard:&lt;br /&gt;%1</source>
        <translation>A &lt;b&gt;mensagem de convite&lt;/b&gt; já está na área de transferência:&lt;br /&gt;%1</translation>
    </message>
</context>
<context>
    <name>WizardInvitePhone</name>
    <message>
        <source>Invite Others By Telephone</source>
        <translation>Convidar outras pessoas por telefone</translation>
    </message>
    <message>
        <source>Please follow these Instructions</source>
        <translation>Siga estas instruções</translation>
    </message>
    <message>
        <source>Please follow these Instructions to Invite Others to the Session %1</source>
        <translation>Siga estas instruções para convidar outras pessoas para a sessão %1</translation>
    </message>
    <message>
        <source>Please ask your guests to:&lt;ol&gt;&lt;li&gt;&lt;p&gt;Open their web browser and go to &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Now Click on &quot;Join a Meeting&quot;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Enter the Access Code: &lt;b&gt;%2&lt;/b&gt;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Enter their Name as they would like it to show in the Participant List and Email Address&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Check &quot;Remember Me&quot; if they want to avoid retyping this information in future&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Now Click on the &quot;Join&quot; or &quot;Get Remote Support&quot; button to connect to your Session&lt;/p&gt;&lt;/li&gt;%3&lt;/ol&gt;</source>
        <translation>Peça aos seus convidados para:&lt;ol&gt;&lt;li&gt;&lt;p&gt;Abrir o navegador web e ir a &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Clicar em &quot;Join a Meeting&quot;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Introduzir o código de acesso: &lt;b&gt;%2&lt;/b&gt;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Introduzir o nome, tal como pretendem que apareça na lista de participantes, e o endereço de e-mail&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Marcar &quot;Remember Me&quot; se não quiserem voltar a escrever estas informações no futuro&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Clicar no botão &quot;Join&quot; ou &quot;Get Remote Support&quot; para se ligarem à sua sessão&lt;/p&gt;&lt;/li&gt;%3&lt;/ol&gt;</translation>
    </message>
</context>
<context>
    <name>WizardInviteSelect</name>
    <message>
        <source>Select...</source>
        <translation>Selecionar...</translation>
    </message>
    <message>
        <source>Invite Others</source>
        <translation>Convidar outras pessoas</translation>
    </message>
    <message>
        <source>How would You like to Invite Others</source>
        <translation>Como pretende convidar outras pessoas</translation>
    </message>
    <message>
        <source>How would You like to Invite Others to the Session %1</source>
        <translation>Como pretende convidar outras pessoas para a sessão %1</translation>
    </message>
    <message>
        <source>Available Sessions:</source>
        <translation>Sessões disponíveis:</translation>
    </message>
    <message>
        <source>Invite Someone over the &amp;Telephone</source>
        <translation>Convidar alguém por &amp;telefone</translation>
    </message>
    <message>
        <source>Invite Someone by &amp;Instant Messenger</source>
        <translation>Convidar alguém por mensagens &amp;instantâneas</translation>
    </message>
    <message>
        <source>Invite Someone by &amp;Email</source>
        <translation>Convidar alguém por &amp;e-mail</translation>
    </message>
</context>
<context>
    <name>Xps</name>
    <message>
        <source>The web server %1 is reached over plain http: your password and location key travel unencrypted. Use an https address for the web server.</source>
        <translation>O servidor web %1 é acedido por http simples: a sua palavra-passe e a chave de localização circulam sem encriptação. Use um endereço https para o servidor web.</translation>
    </message>
    <message>
        <source>Failed Initial Connectivity Test to Server %1.</source>
        <translation>Falha no teste de conectividade inicial ao servidor %1.</translation>
    </message>
    <message>
        <source>Your account is not active.</source>
        <translation>A sua conta não está ativa.</translation>
    </message>
    <message>
        <source>Please click OK to open a browser to:</source>
        <translation>Clique em OK para abrir um navegador em:</translation>
    </message>
    <message>
        <source>No Data Servers Available</source>
        <translation>Não há servidores de dados disponíveis</translation>
    </message>
    <message>
        <source>Could Not Connect to the Web Server</source>
        <translation>Não foi possível ligar ao servidor web</translation>
    </message>
    <message>
        <source>Unknown Server Response (%1).  Please try again.</source>
        <translation>Resposta desconhecida do servidor (%1).  Tente novamente.</translation>
    </message>
    <message>
        <source>Invalid or empty file cannot be uploaded: &apos;%1&apos;</source>
        <translation>Um ficheiro inválido ou vazio não pode ser enviado: &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>addRoom</name>
    <message>
        <source>Add New Room</source>
        <translation>Adicionar nova sala</translation>
    </message>
    <message>
        <source>Enter New Room Name</source>
        <translation>Introduza o nome da nova sala</translation>
    </message>
    <message>
        <source>You are now being directed to the Room Info page where you can adjust the settings for your room.</source>
        <translation>Vai agora ser encaminhado para a página de informações da sala, onde pode ajustar as definições da sala.</translation>
    </message>
</context>
<context>
    <name>sipx</name>
    <message>
        <source>Failed to create voice stack %1</source>
        <translation>Falha ao criar a pilha de voz %1</translation>
    </message>
    <message>
        <source>Error creating transport %1</source>
        <translation>Erro ao criar o transporte %1</translation>
    </message>
    <message>
        <source>Error starting voice stack %1</source>
        <translation>Erro ao iniciar a pilha de voz %1</translation>
    </message>
    <message>
        <source>Could not detect a sound output device.  Please connect a speaker or headset and try again.</source>
        <translation>Não foi possível detetar um dispositivo de saída de som.  Ligue altifalantes ou auscultadores e tente novamente.</translation>
    </message>
    <message>
        <source>There was an error connecting to the voice server: %1</source>
        <translation>Ocorreu um erro ao ligar ao servidor de voz: %1</translation>
    </message>
    <message>
        <source>The sound device could not be switched: the sound system does not answer. The call keeps its devices until it does.</source>
        <translation>Não foi possível mudar o dispositivo de som: o sistema de som não responde. A chamada mantém os seus dispositivos até que responda.</translation>
    </message>
</context>
<context>
    <name>tq4</name>
    <message>
        <source>Error Loading Locale</source>
        <translation>Erro ao carregar o idioma</translation>
    </message>
    <message>
        <source>Could not load the language file.
Please make sure the lang_*.qm is in the correct folder.</source>
        <translation>Não foi possível carregar o ficheiro de idioma.
Certifique-se de que o lang_*.qm está na pasta correta.</translation>
    </message>
    <message>
        <source>TQ%1 on %2</source>
        <translation>TQ%1 em %2</translation>
    </message>
    <message>
        <source>Running as Administrator</source>
        <translation>Em execução como administrador</translation>
    </message>
    <message>
        <source>Run as Administrator</source>
        <translation>Executar como administrador</translation>
    </message>
    <message>
        <source>Disconnect from Call and Close Application?</source>
        <translation>Desligar da chamada e fechar a aplicação?</translation>
    </message>
    <message>
        <source>Annotate Menu</source>
        <translation>Menu Anotar</translation>
    </message>
    <message>
        <source>Shared Whiteboard</source>
        <translation>Quadro branco partilhado</translation>
    </message>
    <message>
        <source>Desktop Annotations</source>
        <translation>Anotações no ambiente de trabalho</translation>
    </message>
    <message>
        <source>Could not start/stop the recording.<byte value="xd"/>
Information Code: The operation timed out.</source>
        <translation>Não foi possível iniciar/parar a gravação.<byte value="xd"/>
Código de informação: a operação excedeu o tempo limite.</translation>
    </message>
    <message>
        <source>Error loading font </source>
        <translation>Erro ao carregar o tipo de letra </translation>
    </message>
    <message>
        <source>Welcome Screen</source>
        <translation>Ecrã de boas-vindas</translation>
    </message>
    <message>
        <source>Presenter &amp;Module Loaded</source>
        <translation>&amp;Módulo de apresentador carregado</translation>
    </message>
    <message>
        <source>Load Presenter &amp;Module</source>
        <translation>Carregar &amp;módulo de apresentador</translation>
    </message>
    <message>
        <source>Presenter &amp;Module Unavailable</source>
        <translation>&amp;Módulo de apresentador indisponível</translation>
    </message>
    <message>
        <source>Do you want to hang up the current call to dial another call?</source>
        <translation>Pretende desligar a chamada atual para fazer outra chamada?</translation>
    </message>
    <message>
        <source>voicemail</source>
        <translation>mensagem de voz</translation>
    </message>
    <message>
        <source>voicemails</source>
        <translation>mensagens de voz</translation>
    </message>
    <message>
        <source>Add &amp;New Meeting</source>
        <translation>Adicionar &amp;nova reunião</translation>
    </message>
    <message>
        <source>H&amp;ost a Meeting</source>
        <translation>&amp;Organizar uma reunião</translation>
    </message>
    <message>
        <source>&amp;Join a Meeting</source>
        <translation>&amp;Entrar numa reunião</translation>
    </message>
    <message>
        <source>Account Settings</source>
        <translation>Definições da conta</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Definições de rede</translation>
    </message>
    <message>
        <source>Audio Tuning &amp;Wizard</source>
        <translation>&amp;Assistente de ajuste de áudio</translation>
    </message>
    <message>
        <source>&amp;Invite Others</source>
        <translation>&amp;Convidar outras pessoas</translation>
    </message>
    <message>
        <source>&amp;Lock Meeting</source>
        <translation>Blo&amp;quear reunião</translation>
    </message>
    <message>
        <source>Un&amp;lock Meeting</source>
        <translation>Desblo&amp;quear reunião</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>A atualizar...</translation>
    </message>
    <message>
        <source>Raise &amp;Hand</source>
        <translation>&amp;Levantar a mão</translation>
    </message>
    <message>
        <source>Lower &amp;Hand</source>
        <translation>&amp;Baixar a mão</translation>
    </message>
    <message>
        <source>Mute My &amp;Mic</source>
        <translation>Desativar o &amp;meu microfone</translation>
    </message>
    <message>
        <source>Unmute My &amp;Mic</source>
        <translation>Ativar o &amp;meu microfone</translation>
    </message>
    <message>
        <source>Mute E&amp;veryone</source>
        <translation>Desati&amp;var o som de todos</translation>
    </message>
    <message>
        <source>&amp;Unmute Everyone</source>
        <translation>Ati&amp;var o som de todos</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Desligar</translation>
    </message>
    <message>
        <source>&amp;Disconnect Myself</source>
        <translation>&amp;Desligar-me</translation>
    </message>
    <message>
        <source>Disconnect &amp;Everyone</source>
        <translation>Desligar &amp;todos</translation>
    </message>
    <message>
        <source>E&amp;xit Application</source>
        <translation>&amp;Sair da aplicação</translation>
    </message>
    <message>
        <source>View P&amp;resentation</source>
        <translation>Ver ap&amp;resentação</translation>
    </message>
    <message>
        <source>Hide P&amp;resentation</source>
        <translation>Ocultar ap&amp;resentação</translation>
    </message>
    <message>
        <source>&amp;Start Presenting</source>
        <translation>&amp;Iniciar apresentação</translation>
    </message>
    <message>
        <source>&amp;Stop Presenting</source>
        <translation>&amp;Terminar apresentação</translation>
    </message>
    <message>
        <source>Presentation Set&amp;tings</source>
        <translation>De&amp;finições da apresentação</translation>
    </message>
    <message>
        <source>Pause &amp;Presentation</source>
        <translation>&amp;Pausar apresentação</translation>
    </message>
    <message>
        <source>Resume &amp;Presentation</source>
        <translation>&amp;Retomar apresentação</translation>
    </message>
    <message>
        <source>Disconnect from the Test My Setup playback?</source>
        <translation>Desligar da reprodução de Testar a minha configuração?</translation>
    </message>
    <message>
        <source>Enter PIN for Remote Support:</source>
        <translation>Introduza o PIN da assistência remota:</translation>
    </message>
    <message>
        <source>Allow %1 to take remote control of your system?</source>
        <translation>Permitir que %1 controle remotamente o seu sistema?</translation>
    </message>
    <message>
        <source>My Number: %1</source>
        <translation>O meu número: %1</translation>
    </message>
    <message>
        <source>You are already logged in at:</source>
        <translation>Já tem sessão iniciada em:</translation>
    </message>
    <message>
        <source>Log in from this location instead?</source>
        <translation>Iniciar sessão a partir deste local?</translation>
    </message>
    <message>
        <source>tq5 could not connect to the server.

You may be offline or blocked by a firewall or content filter.</source>
        <translation>O tq5 não conseguiu ligar-se ao servidor.

Pode estar offline ou bloqueado por uma firewall ou por um filtro de conteúdos.</translation>
    </message>
    <message>
        <source>Do you want to attempt to connect to the server again or enter offline mode?</source>
        <translation>Pretende tentar ligar-se novamente ao servidor ou entrar no modo offline?</translation>
    </message>
    <message>
        <source>Stay Offline</source>
        <translation>Ficar offline</translation>
    </message>
    <message>
        <source>Go Online</source>
        <translation>Ficar online</translation>
    </message>
    <message>
        <source> (Offline Mode)</source>
        <translation> (modo offline)</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Reverter</translation>
    </message>
    <message>
        <source>Manage Account Profiles</source>
        <translation>Gerir perfis de conta</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>A desligar</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Your Call is Disconnected</source>
        <translation>A sua chamada foi desligada</translation>
    </message>
    <message>
        <source>A Data Session has been added to your Phone Call</source>
        <translation>Foi adicionada uma sessão de dados à sua chamada telefónica</translation>
    </message>
    <message>
        <source>You are now Connected to your Data Session</source>
        <translation>Está agora ligado à sua sessão de dados</translation>
    </message>
    <message>
        <source>A Data Session has been removed from your Phone Call</source>
        <translation>Foi removida uma sessão de dados da sua chamada telefónica</translation>
    </message>
    <message>
        <source>A Phone Call has been added to your Data Session</source>
        <translation>Foi adicionada uma chamada telefónica à sua sessão de dados</translation>
    </message>
    <message>
        <source>You are now Connected to your Phone Call</source>
        <translation>Está agora ligado à sua chamada telefónica</translation>
    </message>
    <message>
        <source>A Phone Call has been removed from your Data Session</source>
        <translation>Foi removida uma chamada telefónica da sua sessão de dados</translation>
    </message>
    <message>
        <source>Call From: %1</source>
        <translation>Chamada de: %1</translation>
    </message>
    <message>
        <source>Meeting: %1</source>
        <translation>Reunião: %1</translation>
    </message>
    <message>
        <source>Redialing into the room to remain in Auto Support Mode.</source>
        <translation>A voltar a ligar para a sala para permanecer no modo de assistência automática.</translation>
    </message>
    <message>
        <source> (idle)</source>
        <translation> (inativo)</translation>
    </message>
    <message>
        <source>Duration: %1 (%2)</source>
        <translation>Duração: %1 (%2)</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <comment>current time ; call info</comment>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <comment>call duration ; call info</comment>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>%1  %2  %3</source>
        <comment>current time ; user name ; call info</comment>
        <translation>%1  %2  %3</translation>
    </message>
    <message>
        <source>Recording In Progress</source>
        <translation>Gravação em curso</translation>
    </message>
    <message>
        <source>Recording Stopped</source>
        <translation>Gravação parada</translation>
    </message>
    <message>
        <source>Playback Started</source>
        <translation>Reprodução iniciada</translation>
    </message>
    <message>
        <source>Playback Stopped</source>
        <translation>Reprodução parada</translation>
    </message>
    <message>
        <source>There was an error processing data from the server. Please &lt;a href=&quot;%1&quot;&gt;click here&lt;/a&gt; for assistance.</source>
        <translation>Ocorreu um erro ao processar os dados do servidor. &lt;a href=&quot;%1&quot;&gt;Clique aqui&lt;/a&gt; para obter ajuda.</translation>
    </message>
    <message>
        <source>Corrupt tile detected.  Please update your client to the latest version to avoid problems viewing the remote image.</source>
        <translation>Foi detetado um mosaico danificado.  Atualize o cliente para a versão mais recente para evitar problemas na visualização da imagem remota.</translation>
    </message>
    <message>
        <source>Your Presenter Module Driver requires a REBOOT before you can share your desktop or applications.</source>
        <translation>O controlador do módulo de apresentador requer um REINÍCIO antes de poder partilhar o ambiente de trabalho ou aplicações.</translation>
    </message>
    <message>
        <source>You were disconnected by a moderator</source>
        <translation>Foi desligado por um moderador</translation>
    </message>
    <message>
        <source>The meeting was ended by a moderator</source>
        <translation>A reunião foi terminada por um moderador</translation>
    </message>
    <message>
        <source>Your remote support request was declined.</source>
        <translation>O seu pedido de assistência remota foi recusado.</translation>
    </message>
    <message>
        <source>PIN=%1</source>
        <translation>PIN=%1</translation>
    </message>
    <message>
        <source>InComing Call</source>
        <translation>Chamada recebida</translation>
    </message>
    <message>
        <source>from</source>
        <translation>de</translation>
    </message>
    <message>
        <source>caller-id</source>
        <translation>identificação do chamador</translation>
    </message>
    <message>
        <source>to</source>
        <translation>para</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Ocupado</translation>
    </message>
    <message>
        <source>Voice features disabled because UDP Traffic appears to be blocked.</source>
        <translation>Funcionalidades de voz desativadas porque o tráfego UDP parece estar bloqueado.</translation>
    </message>
    <message>
        <source>You are experiencing a problem with your audio subsystem and may require that you restart your computer.</source>
        <translation>Há um problema com o subsistema de áudio e poderá ter de reiniciar o computador.</translation>
    </message>
    <message>
        <source>%1 new and %2 old %3</source>
        <translation>%3: %1 nova(s) e %2 antiga(s)</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>%1 %2 nova(s)</translation>
    </message>
    <message>
        <source>Press to Dial</source>
        <translation>Prima para marcar</translation>
    </message>
    <message>
        <source>Network cable unplugged</source>
        <translation>Cabo de rede desligado</translation>
    </message>
    <message>
        <source>Disable &amp;VoIP</source>
        <translation>Desativar &amp;VoIP</translation>
    </message>
    <message>
        <source>Enable &amp;VoIP</source>
        <translation>Ativar &amp;VoIP</translation>
    </message>
    <message>
        <source>The call could not be transferred to %1.</source>
        <translation>Não foi possível transferir a chamada para %1.</translation>
    </message>
    <message>
        <source>&amp;Volume Control</source>
        <translation>Controlo de &amp;volume</translation>
    </message>
    <message>
        <source>&amp;Microphone</source>
        <translation>&amp;Microfone</translation>
    </message>
    <message>
        <source>&amp;Speakers</source>
        <translation>&amp;Altifalantes</translation>
    </message>
    <message>
        <source>&amp;Mute All Participants</source>
        <translation>Desativar o &amp;som de todos os participantes</translation>
    </message>
    <message>
        <source>&amp;Unmute All Participants</source>
        <translation>Ativar o s&amp;om de todos os participantes</translation>
    </message>
    <message>
        <source>Mute Menu</source>
        <translation>Menu Desativar som</translation>
    </message>
    <message>
        <source>Disconnect Menu</source>
        <translation>Menu Desligar</translation>
    </message>
    <message>
        <source>Presentation Menu</source>
        <translation>Menu Apresentação</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Iniciar gravação</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Parar gravação</translation>
    </message>
    <message>
        <source>Open Recording Dialog...</source>
        <translation>Abrir a caixa de diálogo de gravação...</translation>
    </message>
    <message>
        <source>Manage My Recordings Online...</source>
        <translation>Gerir as minhas gravações online...</translation>
    </message>
    <message>
        <source>Recording Menu</source>
        <translation>Menu Gravação</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Anfitrião</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Convidado</translation>
    </message>
    <message>
        <source>Moderator</source>
        <translation>Moderador</translation>
    </message>
    <message>
        <source>Presenting</source>
        <translation>A apresentar</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Assistido</translation>
    </message>
    <message>
        <source>Supporting</source>
        <translation>A prestar assistência</translation>
    </message>
    <message>
        <source>Playback Recording</source>
        <translation>Reproduzir gravação</translation>
    </message>
    <message>
        <source>Please enter the 8 digit Playback number:</source>
        <translation>Introduza o número de reprodução de 8 dígitos:</translation>
    </message>
    <message>
        <source>Rejoin Meeting</source>
        <translation>Voltar a entrar na reunião</translation>
    </message>
    <message>
        <source>The connection to meeting %1 was lost.</source>
        <translation>A ligação à reunião %1 perdeu-se.</translation>
    </message>
    <message>
        <source>&amp;Rejoin</source>
        <translation>&amp;Voltar a entrar</translation>
    </message>
    <message>
        <source>Connection Lost</source>
        <translation>Ligação perdida</translation>
    </message>
    <message>
        <source>The connection to the meeting was lost.</source>
        <translation>A ligação à reunião perdeu-se.</translation>
    </message>
    <message numerus="yes">
        <source>The meeting could not be rejoined after %n tries.</source>
        <translation>
            <numerusform>Não foi possível voltar a entrar na reunião após %n tentativa.</numerusform>
            <numerusform>Não foi possível voltar a entrar na reunião após %n tentativas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tq4Class</name>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferências</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Show &amp;Logs</source>
        <translation>Mostrar &amp;registos</translation>
    </message>
    <message>
        <source>&amp;Call</source>
        <translation>&amp;Chamada</translation>
    </message>
    <message>
        <source>Show Participant List</source>
        <translation>Mostrar lista de participantes</translation>
    </message>
    <message>
        <source>Show Hand Raise List</source>
        <translation>Mostrar lista de mãos levantadas</translation>
    </message>
    <message>
        <source>&amp;Text Chat</source>
        <translation>Chat de &amp;texto</translation>
    </message>
    <message>
        <source>&amp;Share</source>
        <translation>&amp;Partilhar</translation>
    </message>
    <message>
        <source>Check for &amp;New Version</source>
        <translation>Procurar &amp;nova versão</translation>
    </message>
    <message>
        <source>Remote &amp;Control</source>
        <translation>Controlo &amp;remoto</translation>
    </message>
    <message>
        <source>Voicemail</source>
        <translation>Correio de voz</translation>
    </message>
    <message>
        <source>Click to Lock Session</source>
        <translation>Clique para bloquear a sessão</translation>
    </message>
    <message>
        <source>Show Remote View</source>
        <translation>Mostrar vista remota</translation>
    </message>
    <message>
        <source>Click to Raise Your Hand</source>
        <translation>Clique para levantar a mão</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Encerrar reunião</translation>
    </message>
    <message>
        <source>Pause Sharing</source>
        <translation>Pausar partilha</translation>
    </message>
    <message>
        <source>Dock Left</source>
        <translation>Ancorar à esquerda</translation>
    </message>
    <message>
        <source>Dock Right</source>
        <translation>Ancorar à direita</translation>
    </message>
    <message>
        <source>Floating Window</source>
        <translation>Janela flutuante</translation>
    </message>
    <message>
        <source>Floating Window On Top</source>
        <translation>Janela flutuante sempre visível</translation>
    </message>
    <message>
        <source>Test Q</source>
        <translation>Test Q</translation>
    </message>
    <message>
        <source>No Queue Memberships</source>
        <translation>Sem filas de espera associadas</translation>
    </message>
    <message>
        <source>&amp;Login</source>
        <translation>&amp;Iniciar sessão</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Convidar</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>Anotar</translation>
    </message>
    <message>
        <source>System &amp;Information</source>
        <translation>&amp;Informações do sistema</translation>
    </message>
    <message>
        <source>&amp;Support</source>
        <translation>&amp;Suporte</translation>
    </message>
    <message>
        <source>Speaker Phone</source>
        <translation>Alta-voz</translation>
    </message>
    <message>
        <source>Load Presenter &amp;Module</source>
        <translation>Carregar &amp;módulo de apresentador</translation>
    </message>
    <message>
        <source>&amp;SIP</source>
        <translation>&amp;SIP</translation>
    </message>
    <message>
        <source>Enable &amp;VoIP</source>
        <translation>Ativar &amp;VoIP</translation>
    </message>
    <message>
        <source>Audio Tuning Wizard</source>
        <translation>Assistente de ajuste de áudio</translation>
    </message>
    <message>
        <source>Call Info</source>
        <translation>Informações da chamada</translation>
    </message>
    <message>
        <source>What&apos;s New...</source>
        <translation>Novidades...</translation>
    </message>
    <message>
        <source>Upload Logs to Support Team</source>
        <translation>Enviar registos à equipa de suporte</translation>
    </message>
    <message>
        <source>Upload Screen Shot to Support Team</source>
        <translation>Enviar captura de ecrã à equipa de suporte</translation>
    </message>
    <message>
        <source>What Am I Sending</source>
        <translation>O que estou a enviar</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Ficheiros</translation>
    </message>
    <message>
        <source>Viewer Scaling</source>
        <translation>Escala do visualizador</translation>
    </message>
    <message>
        <source>Create Shortcut</source>
        <translation>Criar atalho</translation>
    </message>
    <message>
        <source>Run as Administrator</source>
        <translation>Executar como administrador</translation>
    </message>
    <message>
        <source>język polski</source>
        <translation>język polski</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>New Translation</source>
        <translation>Nova tradução</translation>
    </message>
    <message>
        <source>Português</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Manage Account Profiles</source>
        <translation>Gerir perfis de conta</translation>
    </message>
    <message>
        <source>SIP TCP Signalling</source>
        <translation>Sinalização SIP por TCP</translation>
    </message>
    <message>
        <source>Splash Screen</source>
        <translation>Ecrã inicial</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Terminar sessão</translation>
    </message>
    <message>
        <source>sdg</source>
        <translation>sdg</translation>
    </message>
    <message>
        <source>Leave Meeting</source>
        <translation>Sair da reunião</translation>
    </message>
    <message>
        <source>Manage Moderators</source>
        <translation>Gerir moderadores</translation>
    </message>
    <message>
        <source>Set Automatic Remote Support</source>
        <translation>Definir assistência remota automática</translation>
    </message>
    <message>
        <source>Clear Web Cache</source>
        <translation>Limpar cache web</translation>
    </message>
    <message>
        <source>Go Online</source>
        <translation>Ficar online</translation>
    </message>
    <message>
        <source>Login...</source>
        <translation>Iniciar sessão...</translation>
    </message>
    <message>
        <source>Meeting Feedback</source>
        <translation>Comentários sobre a reunião</translation>
    </message>
    <message>
        <source>Use Web Whiteboard</source>
        <translation>Usar o quadro branco web</translation>
    </message>
    <message>
        <source>Reload Web Whiteboard</source>
        <translation>Recarregar o quadro branco web</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Developer Function</source>
        <translation>Função de programador</translation>
    </message>
    <message>
        <source>Play Recording...</source>
        <translation>Reproduzir gravação...</translation>
    </message>
    <message>
        <source>Live Support</source>
        <translation>Suporte em direto</translation>
    </message>
    <message>
        <source>2 abc</source>
        <translation>2 abc</translation>
    </message>
    <message>
        <source>3 def</source>
        <translation>3 def</translation>
    </message>
    <message>
        <source>4 ghi</source>
        <translation>4 ghi</translation>
    </message>
    <message>
        <source>5 jkl</source>
        <translation>5 jkl</translation>
    </message>
    <message>
        <source>6 mno</source>
        <translation>6 mno</translation>
    </message>
    <message>
        <source>7 pqrs</source>
        <translation>7 pqrs</translation>
    </message>
    <message>
        <source>8 tuv</source>
        <translation>8 tuv</translation>
    </message>
    <message>
        <source>9 wxyz</source>
        <translation>9 wxyz</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Nederlands</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>Afrikaans</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>TQ4</source>
        <translation>TQ4</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message>
        <source>TqPhone</source>
        <translation>TqPhone</translation>
    </message>
    <message>
        <source>Dial Number</source>
        <translation>Marcar número</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Enter Access Code or Voice Number Here</source>
        <translation>Introduza aqui o código de acesso ou o número de voz</translation>
    </message>
    <message>
        <source>HangUp</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Atender</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Ativar som</translation>
    </message>
    <message>
        <source>My Recordings</source>
        <translation>As minhas gravações</translation>
    </message>
    <message>
        <source>How-to Videos</source>
        <translation>Vídeos de instruções</translation>
    </message>
    <message>
        <source>My Sessions</source>
        <translation>As minhas sessões</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Lista de participantes</translation>
    </message>
    <message>
        <source>Click on a name to provide remote control, co-presenter or remote support functionality.</source>
        <translation>Clique num nome para lhe dar controlo remoto, a função de copresentador ou assistência remota.</translation>
    </message>
    <message>
        <source>Hand Raise</source>
        <translation>Mão levantada</translation>
    </message>
    <message>
        <source>Auto Accept</source>
        <translation>Aceitar automaticamente</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Select the person you want to chat to</source>
        <translation>Selecione a pessoa com quem pretende conversar</translation>
    </message>
    <message>
        <source>Enter Chat Here:</source>
        <translation>Escreva aqui a mensagem:</translation>
    </message>
    <message>
        <source>Click here to always view most recent chat</source>
        <translation>Clique aqui para ver sempre o chat mais recente</translation>
    </message>
    <message>
        <source>Click here to send your text chat</source>
        <translation>Clique aqui para enviar a sua mensagem de chat</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Ficheiro</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Selecionar idioma</translation>
    </message>
    <message>
        <source>Select Account Profile</source>
        <translation>Selecionar perfil de conta</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>Ferramen&amp;tas</translation>
    </message>
    <message>
        <source>&amp;Audio</source>
        <translation>Á&amp;udio</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>Encrypted Chat and Presentation</source>
        <translation>Conversa e apresentação encriptadas</translation>
    </message>
</context>
<context>
    <name>tqApp</name>
    <message>
        <source>Disconnect from Call and Close Application?</source>
        <translation>Desligar da chamada e fechar a aplicação?</translation>
    </message>
    <message>
        <source>Disconnect from Call and Suspend?</source>
        <translation>Desligar da chamada e suspender?</translation>
    </message>
</context>
<context>
    <name>tqphone</name>
    <message>
        <source>VoIP: In Coming Call</source>
        <translation>VoIP: chamada recebida</translation>
    </message>
    <message>
        <source>from</source>
        <translation>de</translation>
    </message>
    <message>
        <source>caller-id</source>
        <translation>identificação do chamador</translation>
    </message>
    <message>
        <source>to</source>
        <translation>para</translation>
    </message>
    <message>
        <source>The voice engine %1 could not be loaded, so calls are not available. Installing the client again may repair it.</source>
        <translation>Não foi possível carregar o motor de voz %1, pelo que as chamadas não estão disponíveis. Reinstalar o cliente pode resolver o problema.</translation>
    </message>
</context>
<context>
    <name>updater</name>
    <message>
        <source>A required update must be installed before you can continue.</source>
        <translation>É necessário instalar uma atualização obrigatória antes de continuar.</translation>
    </message>
    <message>
        <source>A new version of the client software is available for download.</source>
        <translation>Está disponível para transferência uma nova versão do software cliente.</translation>
    </message>
    <message>
        <source>&amp;Start Download</source>
        <translation>&amp;Iniciar transferência</translation>
    </message>
    <message>
        <source>&amp;Start Install</source>
        <translation>&amp;Iniciar instalação</translation>
    </message>
    <message>
        <source>Download size error.  Expected %1 bytes, but received %2 bytes.  Please try again</source>
        <translation>Erro no tamanho da transferência.  Eram esperados %1 bytes, mas foram recebidos %2 bytes.  Tente novamente</translation>
    </message>
    <message>
        <source>Incomplete download.  Please try again</source>
        <translation>Transferência incompleta.  Tente novamente</translation>
    </message>
</context>
<context>
    <name>updaterClass</name>
    <message>
        <source>0% Downloaded</source>
        <translation>0% transferido</translation>
    </message>
    <message>
        <source>na</source>
        <translation>n/d</translation>
    </message>
    <message>
        <source>&amp;Cancel Download</source>
        <translation>&amp;Cancelar transferência</translation>
    </message>
    <message>
        <source>&amp;Start Download</source>
        <translation>&amp;Iniciar transferência</translation>
    </message>
</context>
</TS>
