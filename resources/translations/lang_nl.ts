<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name></name>
    <message>
        <source>Hand Raise</source>
        <translation>Opgestoken handen</translation>
    </message>
    <message>
        <source>Choose a Room</source>
        <translation>Kies een ruimte</translation>
    </message>
    <message>
        <source>Add a Room</source>
        <translation>Ruimte toevoegen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Naam:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Access Code:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Toegangscode:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlaten</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Deelnemen</translation>
    </message>
    <message>
        <source>Click here to enable or disable scaling of the shared screen</source>
        <translation>Klik hier om het schalen van het gedeelde scherm in of uit te schakelen</translation>
    </message>
    <message>
        <source>Show Board Only</source>
        <translation>Alleen bord weergeven</translation>
    </message>
    <message>
        <source>Show Screen and Board</source>
        <translation>Scherm en bord weergeven</translation>
    </message>
    <message>
        <source>Show Screen Only</source>
        <translation>Alleen scherm weergeven</translation>
    </message>
    <message>
        <source>Toggle Scaling for Shared Screen Viewer</source>
        <translation>Schalen van gedeeld scherm in-/uitschakelen</translation>
    </message>
    <message>
        <source>Zoom Out Shared Screen Viewer</source>
        <translation>Uitzoomen op gedeeld scherm</translation>
    </message>
    <message>
        <source>Zoom In Shared Screen Viewer</source>
        <translation>Inzoomen op gedeeld scherm</translation>
    </message>
    <message>
        <source>Save Screen Capture of Presentation Area</source>
        <translation>Schermopname van presentatiegebied opslaan</translation>
    </message>
    <message>
        <source>Change Grading Directory</source>
        <translation>Beoordelingsmap wijzigen</translation>
    </message>
    <message>
        <source>Reload Tabs</source>
        <translation>Tabbladen opnieuw laden</translation>
    </message>
    <message>
        <source>Show or Hide Toolbars</source>
        <translation>Werkbalken weergeven of verbergen</translation>
    </message>
    <message>
        <source>Whiteboard History</source>
        <translation>Whiteboardgeschiedenis</translation>
    </message>
    <message>
        <source>&lt;b&gt;Room:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Ruimte:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>You are currently in this Meeting</source>
        <translation>U bent momenteel in deze vergadering</translation>
    </message>
    <message>
        <source>You are currently watching this recording</source>
        <translation>U bekijkt momenteel deze opname</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Undock Panel</source>
        <translation>Paneel losmaken</translation>
    </message>
    <message>
        <source>Hide Panel</source>
        <translation>Paneel verbergen</translation>
    </message>
    <message>
        <source>Participant List (%1)</source>
        <translation>Deelnemerslijst (%1)</translation>
    </message>
    <message>
        <source>Text Chat</source>
        <translation>Tekstchat</translation>
    </message>
    <message>
        <source>Make Text Smaller</source>
        <translation>Tekst kleiner maken</translation>
    </message>
    <message>
        <source>Reset Text Size</source>
        <translation>Tekstgrootte herstellen</translation>
    </message>
    <message>
        <source>Make Text Bigger</source>
        <translation>Tekst groter maken</translation>
    </message>
    <message>
        <source>Switch to Audio Tuning Wizard</source>
        <translation>Overschakelen naar wizard audio-afstemming</translation>
    </message>
    <message>
        <source>Start or Stop Recording the Meeting</source>
        <translation>Opname van de vergadering starten of stoppen</translation>
    </message>
    <message>
        <source>Show Participant List, Hand Raise List and Text Chat</source>
        <translation>Deelnemerslijst, lijst opgestoken handen en tekstchat weergeven</translation>
    </message>
    <message>
        <source>Raise or Lower Your Hand</source>
        <translation>Hand opsteken of laten zakken</translation>
    </message>
    <message>
        <source>Annotate Your Screen</source>
        <translation>Uw scherm annoteren</translation>
    </message>
    <message>
        <source>Show the Support Dialog</source>
        <translation>Ondersteuningsvenster weergeven</translation>
    </message>
    <message>
        <source>Show the Call Information Dialog</source>
        <translation>Venster met oproepgegevens weergeven</translation>
    </message>
    <message>
        <source> Share
Screen</source>
        <translation> Scherm
delen</translation>
    </message>
    <message>
        <source>Share
Board</source>
        <translation>Bord
delen</translation>
    </message>
    <message>
        <source>Show Floating Windows</source>
        <translation>Zwevende vensters weergeven</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Deelnemerslijst</translation>
    </message>
    <message>
        <source>None Selected</source>
        <translation>Niets geselecteerd</translation>
    </message>
    <message>
        <source>Please Add a Room</source>
        <translation>Voeg een ruimte toe</translation>
    </message>
    <message>
        <source>Please Select a Room</source>
        <translation>Selecteer een ruimte</translation>
    </message>
    <message>
        <source>Mini</source>
        <translation>Mini</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Ruimten</translation>
    </message>
    <message>
        <source>Show or Hide Your Room List</source>
        <translation>Uw lijst met ruimten weergeven of verbergen</translation>
    </message>
    <message>
        <source>Click here to maximize
the presentation area.</source>
        <translation>Klik hier om het presentatiegebied
te maximaliseren.</translation>
    </message>
    <message>
        <source>My Meetings</source>
        <translation>Mijn vergaderingen</translation>
    </message>
    <message>
        <source>My Recordings</source>
        <translation>Mijn opnamen</translation>
    </message>
    <message>
        <source>How-to Videos</source>
        <translation>Instructievideo&apos;s</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Room Actions</source>
        <translation>Ruimteacties</translation>
    </message>
    <message>
        <source>Recent Playback</source>
        <translation>Recent afgespeeld</translation>
    </message>
    <message>
        <source>Recent Room</source>
        <translation>Recente ruimte</translation>
    </message>
    <message>
        <source>&lt;b&gt;Presenter:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Presentator:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Choose a room in the room list, or join a meeting by its access code.</source>
        <translation>Kies een ruimte in de ruimtelijst of neem deel aan een vergadering met de toegangscode.</translation>
    </message>
</context>
<context>
    <name>Annotation::AnnotationToolbar</name>
    <message>
        <source>Annotation</source>
        <translation>Annotatie</translation>
    </message>
    <message>
        <source>Draw On Screen</source>
        <translation>Op scherm tekenen</translation>
    </message>
    <message>
        <source>Draw On White Board</source>
        <translation>Op whiteboard tekenen</translation>
    </message>
    <message>
        <source>Save Annotation</source>
        <translation>Annotatie opslaan</translation>
    </message>
    <message>
        <source>Load Annotation</source>
        <translation>Annotatie laden</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Set Pen Color</source>
        <translation>Penkleur instellen</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Tekst toevoegen</translation>
    </message>
    <message>
        <source>Draw Freehand</source>
        <translation>Uit de vrije hand tekenen</translation>
    </message>
    <message>
        <source>Draw Straight Lines</source>
        <translation>Rechte lijnen tekenen</translation>
    </message>
    <message>
        <source>Draw Pointing Arrow</source>
        <translation>Pijl tekenen</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Markeren</translation>
    </message>
    <message>
        <source>Draw Ellipse/Circle</source>
        <translation>Ellips/cirkel tekenen</translation>
    </message>
    <message>
        <source>Draw Rectangle/Square</source>
        <translation>Rechthoek/vierkant tekenen</translation>
    </message>
    <message>
        <source>Save Annotation To File</source>
        <translation>Annotatie opslaan in bestand</translation>
    </message>
    <message>
        <source>No screen image was captured.</source>
        <translation>Er is geen schermafbeelding vastgelegd.</translation>
    </message>
    <message>
        <source>The annotation could not be saved to %1: %2</source>
        <translation>De annotatie kon niet worden opgeslagen in %1: %2</translation>
    </message>
    <message>
        <source>saveBgButtonMenu</source>
        <translation>saveBgButtonMenu</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Set Working Directory</source>
        <translation>Werkmap instellen</translation>
    </message>
    <message>
        <source>Set Filename Prefix</source>
        <translation>Bestandsvoorvoegsel instellen</translation>
    </message>
    <message>
        <source>Choose Working Directory</source>
        <translation>Werkmap kiezen</translation>
    </message>
    <message>
        <source>Enter File Prefix</source>
        <translation>Bestandsvoorvoegsel invoeren</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Tekst:</translation>
    </message>
    <message>
        <source>Load Annotation From File</source>
        <translation>Annotatie laden uit bestand</translation>
    </message>
    <message>
        <source>Working Directory</source>
        <translation>Werkmap</translation>
    </message>
</context>
<context>
    <name>Annotation::TextDisplayFrame</name>
    <message>
        <source>Text Edit</source>
        <translation>Tekst bewerken</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>Annotation::TextEditTool</name>
    <message>
        <source>Bold Text</source>
        <translation>Vette tekst</translation>
    </message>
    <message>
        <source>Italic Text</source>
        <translation>Cursieve tekst</translation>
    </message>
    <message>
        <source>Underline Text</source>
        <translation>Onderstreepte tekst</translation>
    </message>
    <message>
        <source>Justify Text</source>
        <translation>Tekst uitvullen</translation>
    </message>
    <message>
        <source>Left Justify Text</source>
        <translation>Tekst links uitlijnen</translation>
    </message>
    <message>
        <source>Center Text</source>
        <translation>Tekst centreren</translation>
    </message>
    <message>
        <source>Right Justify Text</source>
        <translation>Tekst rechts uitlijnen</translation>
    </message>
</context>
<context>
    <name>Annotation::TextInput</name>
    <message>
        <source>Cancel Edit</source>
        <translation>Bewerken annuleren</translation>
    </message>
    <message>
        <source>Edit Done</source>
        <translation>Bewerken gereed</translation>
    </message>
</context>
<context>
    <name>Annotation::WhiteBoard</name>
    <message>
        <source>Set Pen Size</source>
        <translation>Pengrootte instellen</translation>
    </message>
    <message>
        <source>Select pen size between 1 and 50:</source>
        <translation>Kies een pengrootte tussen 1 en 50:</translation>
    </message>
</context>
<context>
    <name>ChatDockWidget</name>
    <message>
        <source>Public Chat</source>
        <translation>Openbare chat</translation>
    </message>
    <message>
        <source>All Moderators</source>
        <translation>Alle moderators</translation>
    </message>
    <message>
        <source>Text Chat</source>
        <translation>Tekstchat</translation>
    </message>
    <message>
        <source>Chat Not Allowed</source>
        <translation>Chat niet toegestaan</translation>
    </message>
    <message>
        <source>Private Chat to &apos;%1&apos;</source>
        <translation>Privéchat met &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Enter Chat Here:</source>
        <translation>Typ hier uw bericht:</translation>
    </message>
    <message>
        <source>Public Chat Not Allowed</source>
        <translation>Openbare chat niet toegestaan</translation>
    </message>
    <message>
        <source>Chat from unknown removed</source>
        <translation>Chatbericht van onbekende verwijderd</translation>
    </message>
    <message>
        <source>Privately to %1</source>
        <translation>Privé aan %1</translation>
    </message>
    <message>
        <source>%1 (publicly)</source>
        <translation>%1 (openbaar)</translation>
    </message>
    <message>
        <source>This meeting does not allow public chat</source>
        <translation>Deze vergadering staat geen openbare chat toe</translation>
    </message>
    <message>
        <source>This meeting does not allow private chat with %1</source>
        <translation>Deze vergadering staat geen privéchat met %1 toe</translation>
    </message>
</context>
<context>
    <name>ColorPickerDropdown</name>
    <message>
        <source>Yellow</source>
        <translation>Geel</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turkoois</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Roze</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Donkerblauw</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blauwgroen</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Donkergroen</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Donkerrood</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>Donkergeel</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grijs</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>Lichtgrijs</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Zwart</translation>
    </message>
</context>
<context>
    <name>CorvaPresenter</name>
    <message>
        <source>Installing Presenter Module...</source>
        <translation>Presentatormodule installeren...</translation>
    </message>
</context>
<context>
    <name>CorvaViewCall</name>
    <message>
        <source>Voice Call</source>
        <translation>Spraakoproep</translation>
    </message>
    <message>
        <source>Presenter View: %1</source>
        <translation>Presentatorweergave: %1</translation>
    </message>
    <message>
        <source>Unknown Data Server Error (%1).  Please try again.</source>
        <translation>Onbekende fout van de dataserver (%1).  Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Join the meeting with the access code %1?</source>
        <translation>Deelnemen aan de vergadering met toegangscode %1?</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>Probeer het opnieuw</translation>
    </message>
    <message>
        <source>TQ5 Could Not Connect to the Server. You may have lost internet connection, be blocked by a firewall, or be blocked by a content filter</source>
        <translation>TQ5 kon geen verbinding maken met de server. Mogelijk is uw internetverbinding verbroken, of wordt u geblokkeerd door een firewall of een inhoudsfilter</translation>
    </message>
    <message>
        <source>Invalid Access Code.</source>
        <translation>Ongeldige toegangscode.</translation>
    </message>
    <message>
        <source>%1 not logged in.</source>
        <translation>%1 is niet aangemeld.</translation>
    </message>
    <message>
        <source>%1 already logged in from another location.</source>
        <translation>%1 is al aangemeld vanaf een andere locatie.</translation>
    </message>
    <message>
        <source>%1 already logged in from same location.</source>
        <translation>%1 is al aangemeld vanaf dezelfde locatie.</translation>
    </message>
    <message>
        <source>Invalid Account.</source>
        <translation>Ongeldig account.</translation>
    </message>
    <message>
        <source>Data Server Connection Error</source>
        <translation>Fout bij verbinden met dataserver</translation>
    </message>
    <message>
        <source>Access denied to meeting (Invalid one-time password)</source>
        <translation>Toegang tot vergadering geweigerd (ongeldig eenmalig wachtwoord)</translation>
    </message>
    <message>
        <source>Expired Account.</source>
        <translation>Account verlopen.</translation>
    </message>
    <message>
        <source>Too many concurrent meetings</source>
        <translation>Te veel gelijktijdige vergaderingen</translation>
    </message>
    <message>
        <source>Please try again later or Upgrade your Account</source>
        <translation>Probeer het later opnieuw of upgrade uw account</translation>
    </message>
    <message>
        <source>Invalid Meeting.</source>
        <translation>Ongeldige vergadering.</translation>
    </message>
    <message>
        <source>File not found or you are not the owner of file.</source>
        <translation>Bestand niet gevonden of u bent niet de eigenaar van het bestand.</translation>
    </message>
    <message>
        <source>Data Service Parameter Error.  Please Update your Software.</source>
        <translation>Parameterfout van de dataservice.  Werk uw software bij.</translation>
    </message>
    <message>
        <source>Access not allowed outside scheduled times.</source>
        <translation>Toegang niet toegestaan buiten de geplande tijden.</translation>
    </message>
    <message>
        <source>DNS Address Resolution Information Code.</source>
        <translation>Informatiecode DNS-adresomzetting.</translation>
    </message>
    <message>
        <source>Data Call Rejected.</source>
        <translation>Data-oproep geweigerd.</translation>
    </message>
    <message>
        <source>Invalid Data Session.</source>
        <translation>Ongeldige datasessie.</translation>
    </message>
    <message>
        <source>Data Server Full.</source>
        <translation>Dataserver vol.</translation>
    </message>
    <message>
        <source>This Meeting is Full.
Please contact the host or moderator and request that the meeting capacity be adjusted so that you may join.</source>
        <translation>Deze vergadering is vol.
Neem contact op met de organisator of moderator en vraag om de capaciteit van de vergadering aan te passen, zodat u kunt deelnemen.</translation>
    </message>
    <message>
        <source>This Meeting is Locked.
Please contact the host or moderator and request that the meeting be unlocked so that you may join.</source>
        <translation>Deze vergadering is vergrendeld.
Neem contact op met de organisator of moderator en vraag om de vergadering te ontgrendelen, zodat u kunt deelnemen.</translation>
    </message>
    <message>
        <source>Password Required.</source>
        <translation>Wachtwoord vereist.</translation>
    </message>
    <message>
        <source>Invalid Password.</source>
        <translation>Ongeldig wachtwoord.</translation>
    </message>
    <message>
        <source>Top Provider can not be contacted</source>
        <translation>Kan geen contact maken met de hoofdprovider</translation>
    </message>
    <message>
        <source>Invalid Certificate.</source>
        <translation>Ongeldig certificaat.</translation>
    </message>
    <message>
        <source>Missing SSL Library.</source>
        <translation>SSL-bibliotheek ontbreekt.</translation>
    </message>
    <message>
        <source>Data Call Information Code</source>
        <translation>Informatiecode data-oproep</translation>
    </message>
    <message>
        <source>Software Update Required.</source>
        <translation>Software-update vereist.</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>The meeting&apos;s server does not answer</source>
        <translation>De server van de vergadering reageert niet</translation>
    </message>
</context>
<context>
    <name>CorvaViewPresentation</name>
    <message>
        <source>Someone else</source>
        <translation>Iemand anders</translation>
    </message>
    <message>
        <source>%1 is already presenting.  Do you want to present instead?</source>
        <translation>%1 presenteert al.  Wilt u in plaats daarvan presenteren?</translation>
    </message>
    <message>
        <source>Screen Sharing Stopped</source>
        <translation>Scherm delen gestopt</translation>
    </message>
    <message>
        <source>Screen Sharing has been stopped because your display configuration has changed. Changes to display configuration must be made prior to screen share. Please try again.</source>
        <translation>Scherm delen is gestopt omdat uw beeldschermconfiguratie is gewijzigd. Wijzigingen in de beeldschermconfiguratie moeten vóór het delen van het scherm worden gemaakt. Probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsController</name>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Web Browser</source>
        <translation>Webbrowser</translation>
    </message>
    <message>
        <source>No web browser could be started to open %1</source>
        <translation>Er kon geen webbrowser worden gestart om %1 te openen</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Systeeminformatie</translation>
    </message>
    <message>
        <source>No system information tool is installed. This is what the client knows of the computer:</source>
        <translation>Er is geen systeeminformatieprogramma geïnstalleerd. Dit weet de client over de computer:</translation>
    </message>
</context>
<context>
    <name>DialController</name>
    <message>
        <source>This will allow guests to take control of of your system at any time.</source>
        <translation>Hiermee kunnen gasten op elk moment uw systeem overnemen.</translation>
    </message>
    <message>
        <source>A required update must be installed before you can continue.</source>
        <translation>Er moet een verplichte update worden geïnstalleerd voordat u verder kunt gaan.</translation>
    </message>
    <message>
        <source>VoIP stack not properly initialized.</source>
        <translation>VoIP-stack niet goed geïnitialiseerd.</translation>
    </message>
    <message>
        <source>You need to disconnect from the current meeting before you can use an autoconfig link. Please disconnect from the meeting and try again.</source>
        <translation>U moet de verbinding met de huidige vergadering verbreken voordat u een autoconfiguratiekoppeling kunt gebruiken. Verbreek de verbinding met de vergadering en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Enter Slave Mode?  </source>
        <translation>Slave-modus starten?  </translation>
    </message>
    <message>
        <source>Do you want to stop the recording?</source>
        <translation>Wilt u de opname stoppen?</translation>
    </message>
    <message>
        <source>End meeting and disconnect everyone from room?</source>
        <translation>Vergadering beëindigen en iedereen uit de ruimte verbreken?</translation>
    </message>
    <message>
        <source>Exit current meeting?</source>
        <translation>Huidige vergadering verlaten?</translation>
    </message>
    <message>
        <source>You need to disconnect your current meeting before dialing. Disconnect now?</source>
        <translation>U moet de verbinding met uw huidige vergadering verbreken voordat u kunt bellen. Nu verbreken?</translation>
    </message>
    <message>
        <source>Your Voice connection has dropped unexpectedly. Please follow this link for additional information on how to resolve your issue:
&lt;a href=&apos;%1&apos;&gt;Click here.&lt;/a&gt;</source>
        <translation>Uw spraakverbinding is onverwacht verbroken. Volg deze koppeling voor meer informatie over het oplossen van het probleem:
&lt;a href=&apos;%1&apos;&gt;Klik hier.&lt;/a&gt;</translation>
    </message>
    <message>
        <source>You are already in a meeting. Leave it before you join another one.</source>
        <translation>U bent al in een vergadering. Verlaat deze voordat u aan een andere deelneemt.</translation>
    </message>
    <message>
        <source>Would you like to end the playback?</source>
        <translation>Wilt u het afspelen beëindigen?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Would you like to end the meeting as well (this will disconnect everyone)?</source>
        <translation>Wilt u ook de vergadering beëindigen (hiermee wordt de verbinding met iedereen verbroken)?</translation>
    </message>
    <message>
        <source>Don&apos;t Leave</source>
        <translation>Niet verlaten</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlaten</translation>
    </message>
    <message>
        <source>Leave and End Meeting</source>
        <translation>Verlaten en vergadering beëindigen</translation>
    </message>
</context>
<context>
    <name>DialogAbout</name>
    <message>
        <source>Packet Capture</source>
        <translation>Pakketopname</translation>
    </message>
    <message>
        <source>Account Details</source>
        <translation>Accountgegevens</translation>
    </message>
    <message>
        <source>    Packet Capture Options    </source>
        <translation>    Opties voor pakketopname    </translation>
    </message>
    <message>
        <source>Detect Packet Capture Driver</source>
        <translation>Stuurprogramma voor pakketopname detecteren</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Send Capture to Support Team</source>
        <translation>Opname naar supportteam sturen</translation>
    </message>
    <message>
        <source>Packets Captured</source>
        <translation>Opgenomen pakketten</translation>
    </message>
    <message>
        <source>Hide Dialog</source>
        <translation>Venster verbergen</translation>
    </message>
    <message>
        <source>Get more details</source>
        <translation>Meer details</translation>
    </message>
    <message>
        <source>Please click on &quot;Get more details&quot; for instruction on how to install the required Packet Capture Driver</source>
        <translation>Klik op &quot;Meer details&quot; voor instructies om het vereiste stuurprogramma voor pakketopname te installeren</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>%1 uploaden</translation>
    </message>
    <message>
        <source>The packet capture could not start: %1</source>
        <translation>De pakketopname kon niet starten: %1</translation>
    </message>
    <message>
        <source>%1 Crash Reports found on your system.
Press &apos;Save&apos; to upload reports to Quillmark, or press &apos;Discard&apos; to delete the reports.</source>
        <translation>%1 crashrapporten gevonden op uw systeem.
Klik op &apos;Opslaan&apos; om de rapporten naar Quillmark te uploaden, of op &apos;Verwerpen&apos; om ze te verwijderen.</translation>
    </message>
</context>
<context>
    <name>DialogBeGuestClass</name>
    <message>
        <source>Join a Meeting</source>
        <translation>Deelnemen aan vergadering</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Toegangscode</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>DialogFiles</name>
    <message>
        <source>File Manager</source>
        <translation>Bestandsbeheer</translation>
    </message>
    <message>
        <source>    Search Criteria    </source>
        <translation>    Zoekcriteria    </translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Bestandslocatie</translation>
    </message>
    <message>
        <source>From Date</source>
        <translation>Vanaf datum</translation>
    </message>
    <message>
        <source>To Date</source>
        <translation>Tot datum</translation>
    </message>
    <message>
        <source>Current Files</source>
        <translation>Huidige bestanden</translation>
    </message>
    <message>
        <source>All Files (Current and Archived Files)</source>
        <translation>Alle bestanden (huidige en gearchiveerde)</translation>
    </message>
    <message>
        <source>Archived Files</source>
        <translation>Gearchiveerde bestanden</translation>
    </message>
    <message>
        <source>Use Date Range</source>
        <translation>Datumbereik gebruiken</translation>
    </message>
    <message>
        <source>Search Now</source>
        <translation>Nu zoeken</translation>
    </message>
    <message>
        <source>File Search Results</source>
        <translation>Zoekresultaten bestanden</translation>
    </message>
    <message>
        <source>Auto Archive on Download</source>
        <translation>Automatisch archiveren bij downloaden</translation>
    </message>
    <message>
        <source>Disable Delete</source>
        <translation>Verwijderen uitschakelen</translation>
    </message>
    <message>
        <source>Search Criteria Changed. Click &quot;Search Now&quot;</source>
        <translation>Zoekcriteria gewijzigd. Klik op &quot;Nu zoeken&quot;</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Download Selected Files</source>
        <translation>Geselecteerde bestanden downloaden</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiveren</translation>
    </message>
    <message>
        <source>Archive Selected Files</source>
        <translation>Geselecteerde bestanden archiveren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete Selected Files</source>
        <translation>Geselecteerde bestanden verwijderen</translation>
    </message>
    <message>
        <source>Upload...</source>
        <translation>Uploaden...</translation>
    </message>
    <message>
        <source>Select File to Upload...</source>
        <translation>Bestand selecteren om te uploaden...</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Uploaded By</source>
        <translation>Geüpload door</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Bestandsgrootte</translation>
    </message>
    <message>
        <source>      Search Results      </source>
        <translation>      Zoekresultaten      </translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Restore Selected Files from Archive</source>
        <translation>Geselecteerde bestanden uit archief herstellen</translation>
    </message>
    <message>
        <source>&apos;From Date&apos; must be before or same as &apos;To Date&apos;</source>
        <translation>&apos;Vanaf datum&apos; moet vóór of gelijk aan &apos;Tot datum&apos; zijn</translation>
    </message>
    <message>
        <source>No files currently selected.</source>
        <translation>Er zijn geen bestanden geselecteerd.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Bestand opslaan</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 downloaden</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>%1 uploaden</translation>
    </message>
    <message>
        <source>%1 %2 selected files?</source>
        <translation>%1 %2 geselecteerde bestanden?</translation>
    </message>
    <message>
        <source>DELETE %1 Selected File(s)?</source>
        <translation>%1 geselecteerde bestand(en) VERWIJDEREN?</translation>
    </message>
</context>
<context>
    <name>DialogGuestPrompt</name>
    <message>
        <source>Join a Meeting</source>
        <translation>Deelnemen aan vergadering</translation>
    </message>
    <message>
        <source>Please Provide the Session Information:</source>
        <translation>Geef de sessiegegevens op:</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Toegangscode</translation>
    </message>
    <message>
        <source>Show My Name As</source>
        <translation>Mijn naam weergeven als</translation>
    </message>
    <message>
        <source>EMail Address</source>
        <translation>E-mailadres</translation>
    </message>
    <message>
        <source>Frequent Guest</source>
        <translation>Vaste gast</translation>
    </message>
    <message>
        <source>(Add Shortcut to Desktop)</source>
        <translation>(Snelkoppeling op bureaublad maken)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>DialogHideWindowClass</name>
    <message>
        <source>TQ5 is still running...</source>
        <translation>TQ5 is nog actief...</translation>
    </message>
    <message>
        <source> &amp;Exit Application</source>
        <translation> &amp;Toepassing afsluiten</translation>
    </message>
    <message>
        <source>TQ5 will disconnect from any active calls, close the main window and close the tray icon.</source>
        <translation>TQ5 verbreekt alle actieve gesprekken en sluit het hoofdvenster en het systeemvakpictogram.</translation>
    </message>
    <message>
        <source> &amp;Hide Application</source>
        <translation> Toepassing &amp;verbergen</translation>
    </message>
    <message>
        <source>TQ5 will continue to run so that you can make and receive voice and web conferencing calls quickly.</source>
        <translation>TQ5 blijft actief, zodat u snel spraak- en webconferentiegesprekken kunt voeren en ontvangen.</translation>
    </message>
    <message>
        <source>Always ask</source>
        <translation>Altijd vragen</translation>
    </message>
</context>
<context>
    <name>DialogInfo</name>
    <message>
        <source>1) Dial Teleconference Number with Phone</source>
        <translation>1) Bel het teleconferentienummer met een telefoon</translation>
    </message>
    <message>
        <source>Emergency Backup Number:</source>
        <translation>Noodnummer:</translation>
    </message>
    <message>
        <source>Please contact the host for audio options for the session.</source>
        <translation>Neem contact op met de organisator voor de audio-opties van de sessie.</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Nummer:</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>Pincode:</translation>
    </message>
    <message>
        <source>Access Code was copied to the clipboard.</source>
        <translation>De toegangscode is naar het klembord gekopieerd.</translation>
    </message>
</context>
<context>
    <name>DialogInfoClass</name>
    <message>
        <source>Call Information</source>
        <translation>Oproepgegevens</translation>
    </message>
    <message>
        <source>Meeting Title</source>
        <translation>Titel van vergadering</translation>
    </message>
    <message>
        <source>xxx</source>
        <translation>xxx</translation>
    </message>
    <message>
        <source>Access Code and PIN</source>
        <translation>Toegangscode en pincode</translation>
    </message>
    <message>
        <source>Copy Access Code to Clipboard</source>
        <translation>Toegangscode naar klembord kopiëren</translation>
    </message>
    <message>
        <source>Teleconference Options</source>
        <translation>Opties voor teleconferentie</translation>
    </message>
    <message>
        <source>  1) Dial Teleconference Number with Telephone</source>
        <translation>  1) Bel het teleconferentienummer met een telefoon</translation>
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
        <translation>Finland: +358 9 2316 0400
Zweden: +46 8 5052 0400
VK: +44 20 3608 0400
VS: +1 212 555 0140
VS gratis**: +1 800 555 0140
Australië: +61 2 8015 0400
Hongkong: +852 3018 0400
Nieuw-Zeeland: +64 9 801 0400
Zuid-Afrika: +27 11 083 0400</translation>
    </message>
    <message>
        <source>  2) Connect with TQ5</source>
        <translation>  2) Verbinden met TQ5</translation>
    </message>
    <message>
        <source>Connect with TQ5 Now*</source>
        <translation>Nu verbinden met TQ5*</translation>
    </message>
    <message>
        <source>* No additional charges apply.
** Only available in 
select conferences</source>
        <translation>* Geen extra kosten.
** Alleen beschikbaar in
bepaalde conferenties</translation>
    </message>
</context>
<context>
    <name>DialogRecord</name>
    <message>
        <source>You must be connected to a call first to record it</source>
        <translation>U moet eerst met een gesprek verbonden zijn om het op te nemen</translation>
    </message>
    <message>
        <source>You can not alter this recording</source>
        <translation>U kunt deze opname niet wijzigen</translation>
    </message>
    <message>
        <source>Recording of &quot;%1&quot; (%2)</source>
        <translation>Opname van &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>Do you want to share the recording in this meeting?</source>
        <translation>Wilt u de opname in deze vergadering delen?</translation>
    </message>
    <message>
        <source>Stopping Recording</source>
        <translation>Opname wordt gestopt</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Can Not Stop Recording</source>
        <translation>Kan opname niet stoppen</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>Not Recording</source>
        <translation>Geen opname</translation>
    </message>
    <message>
        <source>Can Not Start Recording</source>
        <translation>Kan opname niet starten</translation>
    </message>
    <message>
        <source>Can Not Record a Recording</source>
        <translation>Kan geen opname van een opname maken</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Verbinding verbroken</translation>
    </message>
    <message>
        <source>Recording &apos;%1&apos;: %2</source>
        <translation>Opname &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Recording In Progress</source>
        <translation>Opname bezig</translation>
    </message>
    <message>
        <source>Please select or enter Recording to play first</source>
        <translation>Selecteer of voer eerst een opname in om af te spelen</translation>
    </message>
    <message>
        <source>You may not play this recording while already in a session.</source>
        <translation>U kunt deze opname niet afspelen terwijl u al in een sessie bent.</translation>
    </message>
    <message>
        <source>Could not start Playing %1 into Session %2</source>
        <translation>Kan afspelen van %1 in sessie %2 niet starten</translation>
    </message>
    <message>
        <source>Playback of %1 into %2 starting...</source>
        <translation>Afspelen van %1 in %2 wordt gestart...</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Not Playing</source>
        <translation>Niet afspelen</translation>
    </message>
    <message>
        <source>Pause Play</source>
        <translation>Afspelen pauzeren</translation>
    </message>
    <message>
        <source>Start Play</source>
        <translation>Afspelen starten</translation>
    </message>
    <message>
        <source>Resume Play</source>
        <translation>Afspelen hervatten</translation>
    </message>
    <message>
        <source>Playback Position</source>
        <translation>Afspeelpositie</translation>
    </message>
    <message>
        <source>Playback Stopped</source>
        <translation>Afspelen gestopt</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Are you sure you want to delete recording
%1?</source>
        <translation>Weet u zeker dat u de opname
%1 wilt verwijderen?</translation>
    </message>
</context>
<context>
    <name>DialogRecordClass</name>
    <message>
        <source>Recorder</source>
        <translation>Recorder</translation>
    </message>
    <message>
        <source>Goto Beginning</source>
        <translation>Naar begin</translation>
    </message>
    <message>
        <source>Last Section</source>
        <translation>Vorige sectie</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Terugspoelen</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Opnemen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>Afspelen stoppen</translation>
    </message>
    <message>
        <source>Fast Forward</source>
        <translation>Vooruitspoelen</translation>
    </message>
    <message>
        <source>Next Section</source>
        <translation>Volgende sectie</translation>
    </message>
    <message>
        <source>Goto End</source>
        <translation>Naar einde</translation>
    </message>
    <message>
        <source>Manage Online</source>
        <translation>Online beheren</translation>
    </message>
    <message>
        <source>Show More</source>
        <translation>Meer weergeven</translation>
    </message>
    <message>
        <source>Refresh List</source>
        <translation>Lijst vernieuwen</translation>
    </message>
    <message>
        <source>Playback Progress</source>
        <translation>Voortgang afspelen</translation>
    </message>
    <message>
        <source>Recorded Meetings</source>
        <translation>Opgenomen vergaderingen</translation>
    </message>
    <message>
        <source>Recording and Playback Status</source>
        <translation>Status opnemen en afspelen</translation>
    </message>
</context>
<context>
    <name>DialogRecordInfoClass</name>
    <message>
        <source>Recording Info</source>
        <translation>Opname-info</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Naam</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>&amp;Beschrijving</translation>
    </message>
    <message>
        <source>Hide Dialog while Recording</source>
        <translation>Venster verbergen tijdens opnemen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>DialogShortcutClass</name>
    <message>
        <source>Create User Shortcut</source>
        <translation>Gebruikerssnelkoppeling maken</translation>
    </message>
    <message>
        <source>Shortcut Name</source>
        <translation>Naam van snelkoppeling</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Create Shortcut</source>
        <translation>Snelkoppeling maken</translation>
    </message>
</context>
<context>
    <name>DialogSupport</name>
    <message>
        <source>Support</source>
        <translation>Ondersteuning</translation>
    </message>
    <message>
        <source>Account Details</source>
        <translation>Accountgegevens</translation>
    </message>
    <message>
        <source>Provide Feedback On Your Experience or Request Email Support</source>
        <translation>Geef feedback over uw ervaring of vraag ondersteuning per e-mail</translation>
    </message>
    <message>
        <source>Upload Logs</source>
        <translation>Logboeken uploaden</translation>
    </message>
    <message>
        <source>Upload Screenshot</source>
        <translation>Schermafbeelding uploaden</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Retake</source>
        <translation>Opnieuw maken</translation>
    </message>
    <message>
        <source>Screen Shot Preview</source>
        <translation>Voorbeeld schermafbeelding</translation>
    </message>
    <message>
        <source>Open Packet Capture Dialog</source>
        <translation>Venster Pakketopname openen</translation>
    </message>
    <message>
        <source>Hide Dialog</source>
        <translation>Venster verbergen</translation>
    </message>
    <message>
        <source>Invalid Email Address</source>
        <translation>Ongeldig e-mailadres</translation>
    </message>
    <message>
        <source>Please enter a valid email address before submitting the support request.</source>
        <translation>Voer een geldig e-mailadres in voordat u het ondersteuningsverzoek verzendt.</translation>
    </message>
    <message>
        <source>Uploading screen shot</source>
        <translation>Schermafbeelding uploaden</translation>
    </message>
    <message>
        <source>Thank you for your support request.</source>
        <translation>Bedankt voor uw ondersteuningsverzoek.</translation>
    </message>
    <message>
        <source>Thank you. We appreciate your feedback!</source>
        <translation>Bedankt. We waarderen uw feedback!</translation>
    </message>
    <message>
        <source>Error submitting request. Please try again</source>
        <translation>Fout bij verzenden van verzoek. Probeer het opnieuw</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Onderwerp</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>My Email</source>
        <translation>Mijn e-mailadres</translation>
    </message>
</context>
<context>
    <name>DialogTransferClass</name>
    <message>
        <source>Transfer Call</source>
        <translation>Gesprek doorverbinden</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>DialogVoipTuner</name>
    <message>
        <source>You will be disconnected from your current meeting. Do you wish to continue?</source>
        <translation>De verbinding met uw huidige vergadering wordt verbroken. Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>No test running</source>
        <translation>Geen test bezig</translation>
    </message>
    <message>
        <source>Not Tested</source>
        <translation>Niet getest</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Testen...</translation>
    </message>
    <message>
        <source>Do you hear audio from the correct device?</source>
        <translation>Hoort u geluid van het juiste apparaat?</translation>
    </message>
    <message>
        <source>Playing audio using &quot;%1&quot;</source>
        <translation>Geluid afspelen via &quot;%1&quot;</translation>
    </message>
    <message>
        <source>PASSED</source>
        <translation>GESLAAGD</translation>
    </message>
    <message>
        <source>Do you still hear audio?</source>
        <translation>Hoort u nog steeds geluid?</translation>
    </message>
    <message>
        <source>Playing audio from the server.</source>
        <translation>Geluid van de server afspelen.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Click Yes if your voice was acceptable when it is played back</source>
        <translation>Klik op Ja als uw stem bij het afspelen goed klonk</translation>
    </message>
    <message>
        <source>Speak into your microphone. Testing &quot;%1&quot;</source>
        <translation>Spreek in uw microfoon. &quot;%1&quot; wordt getest</translation>
    </message>
    <message>
        <source>Congratulations!  Your successfully configured your audio settings.&lt;br /&gt;&lt;br /&gt;You can close the tuner window now.</source>
        <translation>Gefeliciteerd!  U hebt uw audio-instellingen ingesteld.&lt;br /&gt;&lt;br /&gt;U kunt het afstemvenster nu sluiten.</translation>
    </message>
    <message>
        <source>No speaker devices found!</source>
        <translation>Geen luidsprekers gevonden!</translation>
    </message>
    <message>
        <source>No microphone devices found!</source>
        <translation>Geen microfoons gevonden!</translation>
    </message>
    <message>
        <source>Volume Control</source>
        <translation>Volumeregeling</translation>
    </message>
</context>
<context>
    <name>DialogVoipTunerClass</name>
    <message>
        <source>Audio Tuning Wizard</source>
        <translation>Wizard audio-afstemming</translation>
    </message>
    <message>
        <source>Before starting the test, please make sure that your microphone and speakers are connected and the volume settings are at a comfortable level.</source>
        <translation>Controleer voordat u de test start of uw microfoon en luidsprekers zijn aangesloten en het volume op een prettig niveau staat.</translation>
    </message>
    <message>
        <source>Audio Control Panel</source>
        <translation>Audioconfiguratiescherm</translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>Test starten</translation>
    </message>
    <message>
        <source>Cancel Test</source>
        <translation>Test annuleren</translation>
    </message>
    <message>
        <source>    Test Details    </source>
        <translation>    Testdetails    </translation>
    </message>
    <message>
        <source>No Suggestions</source>
        <translation>Geen suggesties</translation>
    </message>
    <message>
        <source>Speaker Test</source>
        <translation>Luidsprekertest</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>Verbindingstest</translation>
    </message>
    <message>
        <source>Microphone Test</source>
        <translation>Microfoontest</translation>
    </message>
    <message>
        <source>Not Testing....</source>
        <translation>Geen test bezig....</translation>
    </message>
    <message>
        <source>Not Testing...</source>
        <translation>Geen test bezig...</translation>
    </message>
    <message>
        <source>    Question?    </source>
        <translation>    Vraag?    </translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>HandRaiseDockWidget</name>
    <message>
        <source>%1 (me)</source>
        <translation>%1 (ik)</translation>
    </message>
</context>
<context>
    <name>InComingDialog</name>
    <message>
        <source>InComing Call: </source>
        <translation>Inkomende oproep: </translation>
    </message>
    <message>
        <source>from</source>
        <translation>van</translation>
    </message>
    <message>
        <source>caller-id</source>
        <translation>beller-ID</translation>
    </message>
    <message>
        <source>to</source>
        <translation>aan</translation>
    </message>
</context>
<context>
    <name>InComingDialogClass</name>
    <message>
        <source>Answer Incoming Call?</source>
        <translation>Inkomende oproep beantwoorden?</translation>
    </message>
    <message>
        <source>from</source>
        <translation>van</translation>
    </message>
    <message>
        <source>Lookup</source>
        <translation>Opzoeken</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Weigeren</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Negeren</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Beantwoorden</translation>
    </message>
</context>
<context>
    <name>Item</name>
    <message>
        <source>Enter text</source>
        <translation>Tekst invoeren</translation>
    </message>
</context>
<context>
    <name>KR::BpmnToolBar</name>
    <message>
        <source>Diagrams</source>
        <translation>Diagrammen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Gebeurtenissen</translation>
    </message>
    <message>
        <source>Start Event</source>
        <translation>Startgebeurtenis</translation>
    </message>
    <message>
        <source>Intermediate Event</source>
        <translation>Tussengebeurtenis</translation>
    </message>
    <message>
        <source>End Event</source>
        <translation>Eindgebeurtenis</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Activiteiten</translation>
    </message>
    <message>
        <source>Task Activity</source>
        <translation>Taak</translation>
    </message>
    <message>
        <source>Sub Process Activity</source>
        <translation>Subproces</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Connectors</source>
        <translation>Verbindingen</translation>
    </message>
    <message>
        <source>Sequence Flow</source>
        <translation>Sequentiestroom</translation>
    </message>
    <message>
        <source>Message Flow</source>
        <translation>Berichtenstroom</translation>
    </message>
    <message>
        <source>Association Flow</source>
        <translation>Associatie</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Annotatie</translation>
    </message>
    <message>
        <source>Artifacts</source>
        <translation>Artefacten</translation>
    </message>
    <message>
        <source>Data Object</source>
        <translation>Dataobject</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groep</translation>
    </message>
</context>
<context>
    <name>KR::BrevlowApi</name>
    <message>
        <source>Select Grading Base Folder</source>
        <translation>Basismap voor beoordeling selecteren</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>The file %1 may run a program on this computer. Open it?</source>
        <translation>Het bestand %1 kan een programma op deze computer uitvoeren. Openen?</translation>
    </message>
    <message>
        <source>Cannot Access Folder</source>
        <translation>Geen toegang tot map</translation>
    </message>
    <message>
        <source>Cannot access the Grading Folder : %1</source>
        <translation>Geen toegang tot de beoordelingsmap: %1</translation>
    </message>
</context>
<context>
    <name>KR::CAppChooser</name>
    <message>
        <source>&amp;Highest Quality, for high color graphics only (slower)</source>
        <translation>&amp;Hoogste kwaliteit, alleen voor kleurrijke afbeeldingen (trager)</translation>
    </message>
    <message>
        <source>High Quality (&amp;recommended)</source>
        <translation>Hoge kwaliteit (&amp;aanbevolen)</translation>
    </message>
    <message>
        <source>&amp;Medium Quality, limited colors (faster)</source>
        <translation>&amp;Gemiddelde kwaliteit, beperkte kleuren (sneller)</translation>
    </message>
    <message>
        <source>&amp;Low Quality, black and white (fastest)</source>
        <translation>&amp;Lage kwaliteit, zwart-wit (snelst)</translation>
    </message>
    <message>
        <source>Share Screen Settings</source>
        <translation>Instellingen voor scherm delen</translation>
    </message>
    <message>
        <source>Select an Application to Share: (Clear regions to share Applications)</source>
        <translation>Selecteer een toepassing om te delen: (wis de gebieden om toepassingen te delen)</translation>
    </message>
    <message>
        <source>Hidden regions of Shared Applications appear solid Green to Guests</source>
        <translation>Verborgen gebieden van gedeelde toepassingen zijn voor gasten effen groen</translation>
    </message>
    <message>
        <source>Choose Region</source>
        <translation>Gebied kiezen</translation>
    </message>
    <message>
        <source>Remove All Regions</source>
        <translation>Alle gebieden verwijderen</translation>
    </message>
    <message>
        <source>Custom Region</source>
        <translation>Aangepast gebied</translation>
    </message>
    <message>
        <source>    Presentation Quality    </source>
        <translation>    Presentatiekwaliteit    </translation>
    </message>
    <message>
        <source>Start Sharing</source>
        <translation>Delen starten</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Delen stoppen</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Beeldschermen</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureaublad</translation>
    </message>
    <message>
        <source>Is Shared</source>
        <translation>Wordt gedeeld</translation>
    </message>
    <message>
        <source>Note that hidden areas will be appear Green to Guests</source>
        <translation>Let op: verborgen gebieden zijn voor gasten groen</translation>
    </message>
    <message>
        <source>Is Not Shared</source>
        <translation>Wordt niet gedeeld</translation>
    </message>
    <message>
        <source>Select to share</source>
        <translation>Selecteren om te delen</translation>
    </message>
    <message>
        <source>Select an Application to Share:</source>
        <translation>Selecteer een toepassing om te delen:</translation>
    </message>
</context>
<context>
    <name>KR::ColorPicker</name>
    <message>
        <source>Black</source>
        <translation>Zwart</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Wit</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Oranje</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Geel</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyaan</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Roze</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grijs</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>Lichtgrijs</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Donkerrood</translation>
    </message>
    <message>
        <source>Dark Orange</source>
        <translation>Donkeroranje</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>Donkergeel</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Donkergroen</translation>
    </message>
    <message>
        <source>Dark Cyan</source>
        <translation>Donkercyaan</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Donkerblauw</translation>
    </message>
    <message>
        <source>Dark Pink</source>
        <translation>Donkerroze</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Dark Magenta</source>
        <translation>Donkermagenta</translation>
    </message>
    <message>
        <source>Secondary Color</source>
        <translation>Secundaire kleur</translation>
    </message>
    <message>
        <source>Primary Color</source>
        <translation>Primaire kleur</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Dekking:</translation>
    </message>
    <message>
        <source>Default Colors</source>
        <translation>Standaardkleuren</translation>
    </message>
    <message>
        <source>Swap Colors</source>
        <translation>Kleuren omwisselen</translation>
    </message>
    <message>
        <source>More Colors</source>
        <translation>Meer kleuren</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparant</translation>
    </message>
</context>
<context>
    <name>KR::ColorPickerDropdown</name>
    <message>
        <source>Colorpicker</source>
        <translation>Kleurkiezer</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>Geen kleur</translation>
    </message>
    <message>
        <source>Stop Highlighting</source>
        <translation>Markeren stoppen</translation>
    </message>
</context>
<context>
    <name>KR::DialogUrlText</name>
    <message>
        <source>Text to display: </source>
        <translation>Weer te geven tekst: </translation>
    </message>
    <message>
        <source>URL: </source>
        <translation>URL: </translation>
    </message>
    <message>
        <source>Warning: The URL is not in the suggested format.</source>
        <translation>Waarschuwing: de URL heeft niet de voorgestelde notatie.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepteren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Adding URL</source>
        <translation>URL toevoegen</translation>
    </message>
</context>
<context>
    <name>KR::Document</name>
    <message>
        <source>Error dropping</source>
        <translation>Fout bij neerzetten</translation>
    </message>
    <message>
        <source>Not all of the dropped items couldn&apos;t be processed into images.
Please only drop image files.</source>
        <translation>Niet alle neergezette items konden tot afbeeldingen worden verwerkt.
Zet alleen afbeeldingsbestanden neer.</translation>
    </message>
    <message>
        <source>Slide not large enough</source>
        <translation>Dia niet groot genoeg</translation>
    </message>
    <message>
        <source>The pasted contents are larger than the slide.
Do you want to resize the slide to fit the contents
or scale the contents to fit the slide?</source>
        <translation>De geplakte inhoud is groter dan de dia.
Wilt u de dia aanpassen aan de inhoud
of de inhoud schalen zodat die op de dia past?</translation>
    </message>
    <message>
        <source>Resize Slide</source>
        <translation>Dia vergroten of verkleinen</translation>
    </message>
    <message>
        <source>Scale Contents</source>
        <translation>Inhoud schalen</translation>
    </message>
</context>
<context>
    <name>KR::DocumentToolBar</name>
    <message>
        <source>Outline</source>
        <translation>Omtrek</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>Gevuld</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Effen</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Verf</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Lijn</translation>
    </message>
    <message>
        <source>Dashed Line</source>
        <translation>Stippellijn</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pijl</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Penseel</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechthoek</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellips</translation>
    </message>
    <message>
        <source>Regular Polygon</source>
        <translation>Regelmatige veelhoek</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Driehoek</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Vierkant</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>Vijfhoek</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Zeshoek</translation>
    </message>
    <message>
        <source>Heptagon</source>
        <translation>Zevenhoek</translation>
    </message>
    <message>
        <source>Octagon</source>
        <translation>Achthoek</translation>
    </message>
    <message>
        <source>Freehand Polygon</source>
        <translation>Vrije veelhoek</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Markeerstift</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>Schermopname</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Image URL</source>
        <translation>Afbeeldings-URL</translation>
    </message>
</context>
<context>
    <name>KR::GraphicsScene</name>
    <message>
        <source>Slide not large enough</source>
        <translation>Dia niet groot genoeg</translation>
    </message>
    <message>
        <source>The pasted contents are larger than the slide.
 Do you want to enlarge the slide to fit the contents
 or scale the contents to fit the slide?</source>
        <translation>De geplakte inhoud is groter dan de dia.
 Wilt u de dia vergroten zodat de inhoud past
 of de inhoud schalen zodat die op de dia past?</translation>
    </message>
    <message>
        <source>Enlarge Slide</source>
        <translation>Dia vergroten</translation>
    </message>
    <message>
        <source>Scale Contents</source>
        <translation>Inhoud schalen</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breedte</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hoogte</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Venster</translation>
    </message>
</context>
<context>
    <name>KR::HiddenUndoItemsListModel</name>
    <message>
        <source>Begin Edit</source>
        <translation>Bewerking starten</translation>
    </message>
</context>
<context>
    <name>KR::KrRecordedVideoList</name>
    <message>
        <source>Are you sure you want to delete recording
%1?</source>
        <translation>Weet u zeker dat u de opname
%1 wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected recordings?</source>
        <translation>Weet u zeker dat u de geselecteerde opnamen wilt verwijderen?</translation>
    </message>
    <message>
        <source>Do you want to share the recording in this meeting?</source>
        <translation>Wilt u de opname in deze vergadering delen?</translation>
    </message>
    <message>
        <source>You can share this recorded session via the following link: %1

Copy the Link to the Clipboard?</source>
        <translation>U kunt deze opgenomen sessie delen via de volgende koppeling: %1

De koppeling naar het klembord kopiëren?</translation>
    </message>
</context>
<context>
    <name>KR::KrSessionOptions</name>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Disconnect and dial the selected room?</source>
        <translation>Verbinding verbreken en de geselecteerde ruimte bellen?</translation>
    </message>
    <message>
        <source>Stop Remote Support</source>
        <translation>Ondersteuning op afstand stoppen</translation>
    </message>
    <message>
        <source>Click to Stop Remote Support</source>
        <translation>Klik om ondersteuning op afstand te stoppen</translation>
    </message>
    <message>
        <source>Are you sure you want to lock this meeting?  Anyone that gets disconnected will not be able to re-enter once the meeting is locked.</source>
        <translation>Weet u zeker dat u deze vergadering wilt vergrendelen?  Wie de verbinding verliest, kan niet meer deelnemen zodra de vergadering is vergrendeld.</translation>
    </message>
</context>
<context>
    <name>KR::KrViewer</name>
    <message>
        <source>%1% saturation </source>
        <translation>%1% verzadiging </translation>
    </message>
    <message>
        <source>Scaled</source>
        <translation>Geschaald</translation>
    </message>
    <message>
        <source>View Locked</source>
        <translation>Weergave vergrendeld</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Show Normal</source>
        <translation>Normaal weergeven</translation>
    </message>
    <message>
        <source>Show Scaled</source>
        <translation>Geschaald weergeven</translation>
    </message>
    <message>
        <source>View Unlocked</source>
        <translation>Weergave ontgrendeld</translation>
    </message>
    <message>
        <source>Play From Beginning</source>
        <translation>Vanaf begin afspelen</translation>
    </message>
    <message>
        <source>Step Back</source>
        <translation>Stap terug</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Step Forward</source>
        <translation>Stap vooruit</translation>
    </message>
    <message>
        <source>Goto End</source>
        <translation>Naar einde</translation>
    </message>
    <message>
        <source>Play Duration</source>
        <translation>Afspeelduur</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Resume Play</source>
        <translation>Afspelen hervatten</translation>
    </message>
    <message>
        <source>Pause Play</source>
        <translation>Afspelen pauzeren</translation>
    </message>
    <message>
        <source>Playback Position</source>
        <translation>Afspeelpositie</translation>
    </message>
</context>
<context>
    <name>KR::KrWebView</name>
    <message>
        <source>Web authentication failed. Cannot edit sessions.</source>
        <translation>Webverificatie mislukt. Kan sessies niet bewerken.</translation>
    </message>
    <message>
        <source>Network Cache HTTP Directory (%1) was not cleared.</source>
        <translation>HTTP-map van netwerkcache (%1) is niet gewist.</translation>
    </message>
    <message>
        <source>Network Cache HTTPS Directory (%1) was not cleared.</source>
        <translation>HTTPS-map van netwerkcache (%1) is niet gewist.</translation>
    </message>
    <message>
        <source>Clear Network Cache</source>
        <translation>Netwerkcache wissen</translation>
    </message>
</context>
<context>
    <name>KR::Login</name>
    <message>
        <source>Join a Meeting or
 Play a Recording</source>
        <translation>Deelnemen aan vergadering of
 opname afspelen</translation>
    </message>
    <message>
        <source>New users, or to switch users, please close this window by clicking the &quot;Exit&quot; button below, and in Brevlow click &lt;br&gt;&lt;b&gt;&quot;TQ5 As Me&quot;&lt;/b&gt;</source>
        <translation>Nieuwe gebruikers, of om van gebruiker te wisselen: sluit dit venster met de knop &quot;Afsluiten&quot; hieronder en klik in Brevlow op &lt;br&gt;&lt;b&gt;&quot;TQ5 As Me&quot;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Auto-Login (Brevlow Users)&lt;/b&gt;</source>
        <translation>&lt;b&gt;Automatisch aanmelden (Brevlow-gebruikers)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Auto-Login</source>
        <translation>Automatisch aanmelden</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Join Meeting</source>
        <translation>Deelnemen aan vergadering</translation>
    </message>
    <message>
        <source>Test Setup</source>
        <translation>Installatie testen</translation>
    </message>
    <message>
        <source>Login Info</source>
        <translation>Aanmeldingsgegevens</translation>
    </message>
    <message>
        <source>Invalid username or password on
%1</source>
        <translation>Ongeldige gebruikersnaam of wachtwoord op
%1</translation>
    </message>
    <message>
        <source>You are logged out, server is set to
%1</source>
        <translation>U bent afgemeld, de server is ingesteld op
%1</translation>
    </message>
    <message>
        <source>Change Server</source>
        <translation>Server wijzigen</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Server (Changing your server will log you out):</source>
        <translation>Server (als u de server wijzigt, wordt u afgemeld):</translation>
    </message>
</context>
<context>
    <name>KR::PointerDialog</name>
    <message>
        <source>Pointers</source>
        <translation>Aanwijzers</translation>
    </message>
    <message>
        <source>My Pointer</source>
        <translation>Mijn aanwijzer</translation>
    </message>
    <message>
        <source>Click to Point</source>
        <translation>Klikken om aan te wijzen</translation>
    </message>
    <message>
        <source>Follows Mouse</source>
        <translation>Volgt de muis</translation>
    </message>
    <message>
        <source>Guest Pointers</source>
        <translation>Aanwijzers van gasten</translation>
    </message>
    <message>
        <source>Visible to me</source>
        <translation>Zichtbaar voor mij</translation>
    </message>
    <message>
        <source>Visible to others</source>
        <translation>Zichtbaar voor anderen</translation>
    </message>
    <message>
        <source>Do not display names with Pointer</source>
        <translation>Geen namen bij aanwijzer weergeven</translation>
    </message>
    <message>
        <source>Display names with Pointer</source>
        <translation>Namen bij aanwijzer weergeven</translation>
    </message>
    <message>
        <source>Clear Pointers</source>
        <translation>Aanwijzers wissen</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Als standaard instellen</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standaardwaarden herstellen</translation>
    </message>
    <message>
        <source>Unlock Pointers</source>
        <translation>Aanwijzers ontgrendelen</translation>
    </message>
    <message>
        <source>Lock Pointers</source>
        <translation>Aanwijzers vergrendelen</translation>
    </message>
</context>
<context>
    <name>KR::RotateDialog</name>
    <message>
        <source>Custom Rotation</source>
        <translation>Aangepaste rotatie</translation>
    </message>
    <message>
        <source>Angle (Degrees)</source>
        <translation>Hoek (graden)</translation>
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
        <translation>Tip: houd Shift ingedrukt om in stappen van 15° te draaien </translation>
    </message>
</context>
<context>
    <name>KR::ScreenCaptureWidget</name>
    <message>
        <source>Accept (Return)</source>
        <translation>Accepteren (Enter)</translation>
    </message>
    <message>
        <source>Cancel (Escape)</source>
        <translation>Annuleren (Escape)</translation>
    </message>
    <message>
        <source>Save in new workbook (Shift + Return)</source>
        <translation>Opslaan in nieuwe werkmap (Shift + Enter)</translation>
    </message>
</context>
<context>
    <name>KR::ScreenRegionWidget</name>
    <message>
        <source>You are in a Full Screen default region.
To share this region, click the Start Sharing button.

To create your own region, first click the Remove All Regions button.</source>
        <translation>U bevindt zich in een standaardgebied voor volledig scherm.
Klik op de knop Delen starten om dit gebied te delen.

Klik eerst op de knop Alle gebieden verwijderen om uw eigen gebied te maken.</translation>
    </message>
    <message>
        <source>Click and Drag to move a region.</source>
        <translation>Klik en sleep om een gebied te verplaatsen.</translation>
    </message>
    <message>
        <source>Click and Drag to create a region.</source>
        <translation>Klik en sleep om een gebied te maken.</translation>
    </message>
    <message>
        <source>

Right Click and Drag to create a hidden region.</source>
        <translation>

Klik met rechts en sleep om een verborgen gebied te maken.</translation>
    </message>
</context>
<context>
    <name>KR::TextEdit</name>
    <message>
        <source>Text Editor</source>
        <translation>Teksteditor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
</context>
<context>
    <name>KR::TextMiniToolbar</name>
    <message>
        <source>Text Color</source>
        <translation>Tekstkleur</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tekengrootte</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Vet</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursief</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Onderstrepen</translation>
    </message>
    <message>
        <source>Strike out</source>
        <translation>Doorhalen</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Uitlijning</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Links uitlijnen</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Centreren</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Rechts uitlijnen</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Uitvullen</translation>
    </message>
    <message>
        <source>Bold (</source>
        <translation>Vet (</translation>
    </message>
    <message>
        <source>Italic (</source>
        <translation>Cursief (</translation>
    </message>
    <message>
        <source>Underline (</source>
        <translation>Onderstrepen (</translation>
    </message>
    <message>
        <source>Highlighter Color - to change the color, pick a color from the dropdown box next to the Highlighter Mode button</source>
        <translation>Markeerkleur - kies een kleur in de keuzelijst naast de knop Markeermodus om de kleur te wijzigen</translation>
    </message>
    <message>
        <source>Enable or Disable Highlighter Mode - In this mode you can drag select text to highlight it</source>
        <translation>Markeermodus in- of uitschakelen - in deze modus kunt u tekst markeren door deze te selecteren</translation>
    </message>
    <message>
        <source>Text Formatting</source>
        <translation>Tekstopmaak</translation>
    </message>
</context>
<context>
    <name>KR::TroubleShootingApi</name>
    <message>
        <source>Troubleshooting</source>
        <translation>Probleemoplossing</translation>
    </message>
    <message>
        <source>The troubleshooting page asks to dial %1. Dial now?</source>
        <translation>De pagina voor probleemoplossing vraagt %1 te bellen. Nu bellen?</translation>
    </message>
    <message>
        <source>The troubleshooting page asks to record the network traffic of this computer. Start the capture?</source>
        <translation>De pagina voor probleemoplossing vraagt het netwerkverkeer van deze computer op te nemen. Opname starten?</translation>
    </message>
    <message>
        <source>The troubleshooting page asks to send the last network capture to the service. Send it?</source>
        <translation>De pagina voor probleemoplossing vraagt de laatste netwerkopname naar de service te sturen. Verzenden?</translation>
    </message>
    <message>
        <source>The troubleshooting page asks to download the client&apos;s update. Download it?</source>
        <translation>De pagina voor probleemoplossing vraagt de update van de client te downloaden. Downloaden?</translation>
    </message>
</context>
<context>
    <name>KR::UndoGroup</name>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>%1 ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw uitvoeren</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>%1 opnieuw uitvoeren</translation>
    </message>
</context>
<context>
    <name>KR::UrlMiniToolbar</name>
    <message>
        <source>Launch For Everyone</source>
        <translation>Openen voor iedereen</translation>
    </message>
    <message>
        <source>Launch For Me</source>
        <translation>Openen voor mij</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
</context>
<context>
    <name>KR::WbImageUpload</name>
    <message>
        <source>Upload Failed</source>
        <translation>Uploaden mislukt</translation>
    </message>
    <message>
        <source>The image failed the upload to the server.</source>
        <translation>Het uploaden van de afbeelding naar de server is mislukt.</translation>
    </message>
</context>
<context>
    <name>KR::WbPropertiesBar</name>
    <message>
        <source>Outline</source>
        <translation>Omtrek</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>Gevuld</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Massief</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschappen</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breedte:</translation>
    </message>
    <message>
        <source>Pen line width</source>
        <translation>Lijndikte van de pen</translation>
    </message>
    <message>
        <source>Sides:</source>
        <translation>Zijden:</translation>
    </message>
    <message>
        <source>Number of polygon&apos;s sides</source>
        <translation>Aantal zijden van de veelhoek</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Stijl:</translation>
    </message>
    <message>
        <source>Fill style</source>
        <translation>Vulstijl</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Lettertype:</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Lettertypefamilie</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Grootte:</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tekengrootte</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Uitlijning:</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Vet</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursief</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Onderstrepen</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Doorhalen</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Links uitlijnen</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Centreren</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Rechts uitlijnen</translation>
    </message>
    <message>
        <source>Justified</source>
        <translation>Uitgevuld</translation>
    </message>
</context>
<context>
    <name>KR::WbYoutubeDownloader</name>
    <message>
        <source>Cannot get video id for %1</source>
        <translation>Kan video-ID voor %1 niet ophalen</translation>
    </message>
    <message>
        <source>Error processing youtube information</source>
        <translation>Fout bij verwerken van YouTube-informatie</translation>
    </message>
</context>
<context>
    <name>KR::WhiteBoardWindow</name>
    <message>
        <source>Not initialized</source>
        <translation>Niet geïnitialiseerd</translation>
    </message>
    <message>
        <source>&amp;Start Sharing Whiteboard</source>
        <translation>Whiteboard &amp;delen starten</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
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
        <translation>Whiteboard delen pauzeren</translation>
    </message>
    <message>
        <source>Pau&amp;se Sharing Whiteboard</source>
        <translation>Whiteboard delen pau&amp;zeren</translation>
    </message>
    <message>
        <source>Start Sharing Whiteboard</source>
        <translation>Whiteboard delen starten</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Niet verbonden</translation>
    </message>
    <message>
        <source>Please upgrade your client and reconnect</source>
        <translation>Werk uw client bij en maak opnieuw verbinding</translation>
    </message>
    <message>
        <source>Client Not Compatible</source>
        <translation>Client niet compatibel</translation>
    </message>
    <message>
        <source>Cannot be presenter</source>
        <translation>Kan geen presentator worden</translation>
    </message>
    <message>
        <source>Take Presentation</source>
        <translation>Presentatie overnemen</translation>
    </message>
    <message>
        <source>Take Pre&amp;sentation</source>
        <translation>Pre&amp;sentatie overnemen</translation>
    </message>
    <message>
        <source>Enter Url</source>
        <translation>URL invoeren</translation>
    </message>
    <message>
        <source>Enter Url:</source>
        <translation>URL invoeren:</translation>
    </message>
    <message>
        <source>Blank Image</source>
        <translation>Lege afbeelding</translation>
    </message>
    <message>
        <source>The image you captured is blank (all black).
If you believe this to be a problem, would you like to visit a webpage to help diagnose the issue?</source>
        <translation>De vastgelegde afbeelding is leeg (helemaal zwart).
Als u denkt dat dit een probleem is, wilt u dan een webpagina bezoeken die helpt het te onderzoeken?</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Koppeling openen</translation>
    </message>
    <message>
        <source>The presenter asks to open this address:
%1

Open it?</source>
        <translation>De presentator vraagt dit adres te openen:
%1

Openen?</translation>
    </message>
    <message>
        <source>Cannot Paste</source>
        <translation>Kan niet plakken</translation>
    </message>
    <message>
        <source>Cannot paste the information from the clipboard.</source>
        <translation>Kan de informatie van het klembord niet plakken.</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>This action will remove everything on the slide and cannot be undone.
Do you want to continue?</source>
        <translation>Deze actie verwijdert alles op de dia en kan niet ongedaan worden gemaakt.
Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Save as Image</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>Confirm Save</source>
        <translation>Opslaan bevestigen</translation>
    </message>
    <message>
        <source> already exists.
Do you want to replace it?</source>
        <translation> bestaat al.
Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>Error Saving Image</source>
        <translation>Fout bij opslaan van afbeelding</translation>
    </message>
    <message>
        <source>There was an error saving the slide as in the selected format.</source>
        <translation>Er is een fout opgetreden bij het opslaan van de dia in de gekozen indeling.</translation>
    </message>
    <message>
        <source>Error Saving as PDF</source>
        <translation>Fout bij opslaan als PDF</translation>
    </message>
    <message>
        <source> cannot be opened for writing.
Please ensure that the file is not already open.</source>
        <translation> kan niet worden geopend om te schrijven.
Controleer of het bestand niet al geopend is.</translation>
    </message>
    <message>
        <source> cannot be saved.
Please ensure that there is enough avaible disk space.</source>
        <translation> kan niet worden opgeslagen.
Controleer of er voldoende schijfruimte beschikbaar is.</translation>
    </message>
    <message>
        <source>Can&apos;t Print Workbook</source>
        <translation>Kan werkmap niet afdrukken</translation>
    </message>
    <message>
        <source>You do not have permission to print this workbook.</source>
        <translation>U hebt geen toestemming om deze werkmap af te drukken.</translation>
    </message>
    <message>
        <source>Temporary File</source>
        <translation>Tijdelijk bestand</translation>
    </message>
    <message>
        <source>Warning: This file is saved in a Temporary Directory. Please save to a different location.</source>
        <translation>Waarschuwing: dit bestand is opgeslagen in een tijdelijke map. Sla het op een andere locatie op.</translation>
    </message>
    <message>
        <source>Save Document</source>
        <translation>Document opslaan</translation>
    </message>
    <message>
        <source>Quillmark files (*.krd);;PDF files (*.pdf)</source>
        <translation>Quillmark-bestanden (*.krd);;PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>Backup error</source>
        <translation>Back-upfout</translation>
    </message>
    <message>
        <source>Couldn&apos;t backup the file before saving.
Continue saving without a backup?</source>
        <translation>Kan geen back-up van het bestand maken voor het opslaan.
Opslaan zonder back-up voortzetten?</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Bestandsfout</translation>
    </message>
    <message>
        <source>Failed to save to %1</source>
        <translation>Opslaan naar %1 mislukt</translation>
    </message>
    <message>
        <source>Open Document</source>
        <translation>Document openen</translation>
    </message>
    <message>
        <source>Quillmark files (*.krd);; Quillmark backup files (*.bak)</source>
        <translation>Quillmark-bestanden (*.krd);; Quillmark-back-upbestanden (*.bak)</translation>
    </message>
    <message>
        <source>Autosave found.</source>
        <translation>Automatisch opgeslagen versie gevonden.</translation>
    </message>
    <message>
        <source>TQ5 detected a newer version of this workbook that was autosaved to: %1

Would you like to open the autosaved filed instead?</source>
        <translation>TQ5 heeft een nieuwere versie van deze werkmap gevonden die automatisch is opgeslagen in: %1

Wilt u in plaats daarvan het automatisch opgeslagen bestand openen?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Information may be lost</source>
        <translation>Mogelijk gaat informatie verloren</translation>
    </message>
    <message>
        <source>Compressing the workbook will remove some historical items to reduce the file size. Do you wish to continue?</source>
        <translation>Bij het comprimeren van de werkmap worden enkele historische items verwijderd om het bestand kleiner te maken. Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Wijzigingen opslaan</translation>
    </message>
    <message>
        <source>The workbook needs to be saved before it can be compressed.

Do you wish to save it now and continue?</source>
        <translation>De werkmap moet worden opgeslagen voordat deze kan worden gecomprimeerd.

Wilt u deze nu opslaan en doorgaan?</translation>
    </message>
    <message>
        <source>Compress And Save Document</source>
        <translation>Document comprimeren en opslaan</translation>
    </message>
    <message>
        <source>Quillmark files (*.krd)</source>
        <translation>Quillmark-bestanden (*.krd)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif *.tiff *.svg *.mng)</source>
        <translation>Afbeeldingen (*.png *.jpg *.jpeg *.bmp *.gif *.tiff *.svg *.mng)</translation>
    </message>
    <message>
        <source>New Background Image</source>
        <translation>Nieuwe achtergrondafbeelding</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Afbeelding toevoegen</translation>
    </message>
    <message>
        <source>There is no image in the clipboard to paste as the background.</source>
        <translation>Er staat geen afbeelding op het klembord om als achtergrond te plakken.</translation>
    </message>
    <message>
        <source>Load Image From URL</source>
        <translation>Afbeelding laden van URL</translation>
    </message>
    <message>
        <source>Enter the URL for the image.</source>
        <translation>Voer de URL van de afbeelding in.</translation>
    </message>
    <message>
        <source>Only web addresses (http or https) without a user name can be loaded.</source>
        <translation>Alleen webadressen (http of https) zonder gebruikersnaam kunnen worden geladen.</translation>
    </message>
    <message>
        <source>Download Image Error</source>
        <translation>Fout bij downloaden van afbeelding</translation>
    </message>
    <message>
        <source>Downloading image for background, error: %1</source>
        <translation>Downloaden van achtergrondafbeelding, fout: %1</translation>
    </message>
    <message>
        <source>Redirect refused</source>
        <translation>Omleiding geweigerd</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Te veel omleidingen</translation>
    </message>
    <message>
        <source>Downloading image by URL, error: %1</source>
        <translation>Downloaden van afbeelding via URL, fout: %1</translation>
    </message>
    <message>
        <source>Invalid image file</source>
        <translation>Ongeldig afbeeldingsbestand</translation>
    </message>
    <message>
        <source>Download Image Test</source>
        <translation>Test afbeelding downloaden</translation>
    </message>
    <message>
        <source>Downloading image by URL: SUCCESS</source>
        <translation>Downloaden van afbeelding via URL: GESLAAGD</translation>
    </message>
    <message>
        <source>Pointers Locked</source>
        <translation>Aanwijzers vergrendeld</translation>
    </message>
    <message>
        <source>Pointers Unlocked</source>
        <translation>Aanwijzers ontgrendeld</translation>
    </message>
    <message>
        <source>Take Presentation?</source>
        <translation>Presentatie overnemen?</translation>
    </message>
    <message>
        <source>There is another user presenting.
Do you want to present instead?</source>
        <translation>Er presenteert al een andere gebruiker.
Wilt u in plaats daarvan presenteren?</translation>
    </message>
    <message>
        <source>Re&amp;sume Sharing Whiteboard</source>
        <translation>Whiteboard delen &amp;hervatten</translation>
    </message>
    <message>
        <source>Present First</source>
        <translation>Eerst presenteren</translation>
    </message>
    <message>
        <source>Please start presenting the workbook before sharing a copy of a slide.</source>
        <translation>Begin met het presenteren van de werkmap voordat u een kopie van een dia deelt.</translation>
    </message>
    <message>
        <source>Markups*</source>
        <translation>Markeringen*</translation>
    </message>
    <message>
        <source>Shared Slide</source>
        <translation>Gedeelde dia</translation>
    </message>
</context>
<context>
    <name>KR::Workbook</name>
    <message>
        <source>The BPMN slide &quot;%1&quot; holds a diagram, which workbook files and slide copies cannot keep. Remove the slide, or its diagram, and try again.</source>
        <translation>De BPMN-dia &quot;%1&quot; bevat een diagram, dat werkmapbestanden en diakopieën niet kunnen bewaren. Verwijder de dia of het diagram en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Delete Slide</source>
        <translation>Dia verwijderen</translation>
    </message>
    <message>
        <source>Rename Slide</source>
        <translation>Dia hernoemen</translation>
    </message>
    <message>
        <source>Duplicate Slide</source>
        <translation>Dia dupliceren</translation>
    </message>
    <message>
        <source>Shared Slide</source>
        <translation>Gedeelde dia</translation>
    </message>
    <message>
        <source>Confirm resizing</source>
        <translation>Formaat wijzigen bevestigen</translation>
    </message>
    <message>
        <source>Some parts of the shapes on the slides will be hidden if the slides are resized.
Do you want to resize anyway?</source>
        <translation>Sommige delen van de vormen op de dia&apos;s worden verborgen als het formaat van de dia&apos;s wordt gewijzigd.
Wilt u het formaat toch wijzigen?</translation>
    </message>
    <message>
        <source>Error saving file</source>
        <translation>Fout bij opslaan van bestand</translation>
    </message>
    <message>
        <source>Failed to save the slide</source>
        <translation>Opslaan van de dia mislukt</translation>
    </message>
    <message>
        <source>Cannot undo</source>
        <translation>Kan niet ongedaan maken</translation>
    </message>
    <message>
        <source>Deleting the slide cannot be undone.
Do you want to continue?</source>
        <translation>Het verwijderen van de dia kan niet ongedaan worden gemaakt.
Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>New Slide Name</source>
        <translation>Nieuwe dianaam</translation>
    </message>
    <message>
        <source>New Name:</source>
        <translation>Nieuwe naam:</translation>
    </message>
</context>
<context>
    <name>KR::WorkbookBar</name>
    <message>
        <source>Close workbook</source>
        <translation>Werkmap sluiten</translation>
    </message>
    <message>
        <source>You will lose all unsaved changes if the workbook is closed.
Do you want to save the workbook?</source>
        <translation>U verliest alle niet-opgeslagen wijzigingen als de werkmap wordt gesloten.
Wilt u de werkmap opslaan?</translation>
    </message>
</context>
<context>
    <name>KR::titlebar</name>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximaliseren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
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
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alles opslaan</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Yes To All</source>
        <translation>Ja op alles</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>No To All</source>
        <translation>Nee op alles</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Afbreken</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Negeren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerpen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Opnieuw instellen</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standaardwaarden herstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&lt; 1 min</source>
        <translation>&lt; 1 min</translation>
    </message>
    <message>
        <source>%1 secs</source>
        <translation>%1 sec</translation>
    </message>
    <message>
        <source>%1 mins %2</source>
        <translation>%1 min %2</translation>
    </message>
    <message>
        <source>%1 hours %2</source>
        <translation>%1 uur %2</translation>
    </message>
    <message>
        <source>%1 days %2</source>
        <translation>%1 dagen %2</translation>
    </message>
</context>
<context>
    <name>KrAudioSliderItem</name>
    <message>
        <source>Volume Control</source>
        <translation>Volumeregeling</translation>
    </message>
</context>
<context>
    <name>KrConnection</name>
    <message>
        <source>Could not open %1 because it may already be in use by another application or insufficient file permissions.</source>
        <translation>Kan %1 niet openen, omdat het mogelijk al door een andere toepassing wordt gebruikt of de bestandsrechten onvoldoende zijn.</translation>
    </message>
    <message>
        <source>Could not open %1 for writing because it may already be in use by another application or insufficient file permissions.</source>
        <translation>Kan %1 niet openen om te schrijven, omdat het mogelijk al door een andere toepassing wordt gebruikt of de bestandsrechten onvoldoende zijn.</translation>
    </message>
</context>
<context>
    <name>KrFileWriter</name>
    <message>
        <source>the file could not be written</source>
        <translation>het bestand kon niet worden geschreven</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes reached the disk</source>
        <translation>slechts %1 van %2 bytes bereikten de schijf</translation>
    </message>
    <message>
        <source>the file was not written whole</source>
        <translation>het bestand is niet volledig geschreven</translation>
    </message>
</context>
<context>
    <name>KrMessageBox</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Dit bericht niet meer weergeven</translation>
    </message>
    <message>
        <source>No message specified</source>
        <translation>Geen bericht opgegeven</translation>
    </message>
</context>
<context>
    <name>KrMessageBoxDelayedAccept</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>No message text has been set</source>
        <translation>Er is geen berichttekst ingesteld</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Important Notice</source>
        <translation>Belangrijke mededeling</translation>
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
        <translation>Geüpload</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Gedownload</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Uploaden mislukt</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Downloaden mislukt</translation>
    </message>
</context>
<context>
    <name>KrProgressBarClass</name>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>na</source>
        <translation>na</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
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
        <translation>Weergeven bij starten</translation>
    </message>
</context>
<context>
    <name>KrState</name>
    <message>
        <source>Clearing forced data server</source>
        <translation>Geforceerde dataserver wordt gewist</translation>
    </message>
    <message>
        <source>Forcing all data calls to: %1</source>
        <translation>Alle data-oproepen worden geforceerd naar: %1</translation>
    </message>
    <message>
        <source>Clearing forced data guid</source>
        <translation>Geforceerde data-GUID wordt gewist</translation>
    </message>
    <message>
        <source>Forcing all data calls to session guid: %1</source>
        <translation>Alle data-oproepen worden geforceerd naar sessie-GUID: %1</translation>
    </message>
    <message>
        <source>corvaview:&lt;number&gt;|&lt;options&gt;&lt;br /&gt;<byte value="xd"/>
&lt;br /&gt;<byte value="xd"/>
Where options are:&lt;br /&gt;<byte value="xd"/>
%1</source>
        <translation>corvaview:&lt;number&gt;|&lt;options&gt;&lt;br /&gt;<byte value="xd"/>
&lt;br /&gt;<byte value="xd"/>
Mogelijke opties:&lt;br /&gt;<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The link asks for a brand that TQ4 does not have. Nothing was changed.</source>
        <translation>De koppeling vraagt om een merk dat TQ4 niet heeft. Er is niets gewijzigd.</translation>
    </message>
</context>
<context>
    <name>KrStateEngine</name>
    <message>
        <source>KrStateEngine not initialized properly</source>
        <translation>KrStateEngine niet goed geïnitialiseerd</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>n.v.t.</translation>
    </message>
</context>
<context>
    <name>KrStorageNotices</name>
    <message>
        <source>The folder %1 cannot be written (%2). The client goes on without keeping what belongs there.</source>
        <translation>Er kan niet naar de map %1 worden geschreven (%2). De client gaat verder zonder te bewaren wat daar hoort.</translation>
    </message>
    <message>
        <source>The disk is full: %1 could not be written. Free some space on it; until then the client keeps nothing more there.</source>
        <translation>De schijf is vol: %1 kon niet worden geschreven. Maak er ruimte vrij; tot dan bewaart de client daar niets meer.</translation>
    </message>
    <message>
        <source>No log is kept: %1 is a file, not a folder.</source>
        <translation>Er wordt geen logboek bijgehouden: %1 is een bestand, geen map.</translation>
    </message>
    <message>
        <source>No log is kept: the folder %1 cannot be written (%2).</source>
        <translation>Er wordt geen logboek bijgehouden: er kan niet naar de map %1 worden geschreven (%2).</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>het bestand is te groot</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>het bestand kan niet worden gelezen</translation>
    </message>
    <message>
        <source>the file is not a settings file</source>
        <translation>het bestand is geen instellingenbestand</translation>
    </message>
    <message>
        <source>Your settings could not be used (%1) and were reset to the defaults. The old file was kept as %2.</source>
        <translation>Uw instellingen konden niet worden gebruikt (%1) en zijn teruggezet naar de standaardwaarden. Het oude bestand is bewaard als %2.</translation>
    </message>
    <message>
        <source>Your settings in %1 could not be used (%2); the client runs with the default settings.</source>
        <translation>Uw instellingen in %1 konden niet worden gebruikt (%2); de client werkt met de standaardinstellingen.</translation>
    </message>
    <message>
        <source>a file is in its place</source>
        <translation>er staat een bestand op die plek</translation>
    </message>
    <message>
        <source>it cannot be created</source>
        <translation>ze kan niet worden aangemaakt</translation>
    </message>
    <message>
        <source>%1 could not be saved (%2). The file as it was before is kept.</source>
        <translation>%1 kon niet worden opgeslagen (%2). Het bestand blijft zoals het was.</translation>
    </message>
    <message>
        <source>Your settings file was damaged; what could be read of it is kept and the rest is back at the defaults. The damaged file was kept as %1.</source>
        <translation>Uw instellingenbestand was beschadigd; wat ervan gelezen kon worden, is behouden en de rest staat weer op de standaardwaarden. Het beschadigde bestand is bewaard als %1.</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>het bestand is beschadigd</translation>
    </message>
</context>
<context>
    <name>KrSystemTray</name>
    <message>
        <source>&amp;Hide</source>
        <translation>&amp;Verbergen</translation>
    </message>
    <message>
        <source>S&amp;how</source>
        <translation>&amp;Weergeven</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Deelnemen</translation>
    </message>
    <message>
        <source>Disconnect Myself</source>
        <translation>Mijn verbinding verbreken</translation>
    </message>
    <message>
        <source>Disconnect All</source>
        <translation>Iedereen verbreken</translation>
    </message>
    <message>
        <source>&amp;Annotate</source>
        <translation>&amp;Annoteren</translation>
    </message>
    <message>
        <source>&amp;Start Presentation</source>
        <translation>Presentatie &amp;starten</translation>
    </message>
    <message>
        <source>&amp;Pause Presentation</source>
        <translation>Presentatie &amp;pauzeren</translation>
    </message>
    <message>
        <source>&amp;Resume Presentation</source>
        <translation>Presentatie &amp;hervatten</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>&amp;Host...</source>
        <translation>&amp;Organiseren...</translation>
    </message>
    <message>
        <source>Connection timed out.</source>
        <translation>Time-out van verbinding.</translation>
    </message>
    <message>
        <source>No errors.</source>
        <translation>Geen fouten.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Onbekende fout.</translation>
    </message>
    <message>
        <source>Invalid access code.</source>
        <translation>Ongeldige toegangscode.</translation>
    </message>
    <message>
        <source>Not logged in.</source>
        <translation>Niet aangemeld.</translation>
    </message>
    <message>
        <source>Logged in from another location.</source>
        <translation>Aangemeld vanaf een andere locatie.</translation>
    </message>
    <message>
        <source>Logged in from the same location.</source>
        <translation>Aangemeld vanaf dezelfde locatie.</translation>
    </message>
    <message>
        <source>Invalid account.</source>
        <translation>Ongeldig account.</translation>
    </message>
    <message>
        <source>Server not available.</source>
        <translation>Server niet beschikbaar.</translation>
    </message>
    <message>
        <source>Invalid OTP.</source>
        <translation>Ongeldig eenmalig wachtwoord.</translation>
    </message>
    <message>
        <source>Requires an active account.</source>
        <translation>Vereist een actief account.</translation>
    </message>
    <message>
        <source>Too many concurrent sessions.</source>
        <translation>Te veel gelijktijdige sessies.</translation>
    </message>
    <message>
        <source>Invalid session.</source>
        <translation>Ongeldige sessie.</translation>
    </message>
    <message>
        <source>File not found or you are not the owner of file.</source>
        <translation>Bestand niet gevonden of u bent niet de eigenaar van het bestand.</translation>
    </message>
    <message>
        <source>Invalid parameter value.</source>
        <translation>Ongeldige parameterwaarde.</translation>
    </message>
    <message>
        <source>Access not allowed outside scheduled times.</source>
        <translation>Toegang niet toegestaan buiten de geplande tijden.</translation>
    </message>
    <message>
        <source>Not Allowed. Please confirm your login and access rights and try again.</source>
        <translation>Niet toegestaan. Controleer uw aanmelding en toegangsrechten en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Access Denied. Please confirm your login and access rights and try again.</source>
        <translation>Toegang geweigerd. Controleer uw aanmelding en toegangsrechten en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Invalid recording cannot be played back.</source>
        <translation>Ongeldige opname kan niet worden afgespeeld.</translation>
    </message>
    <message>
        <source>Invalid Credentials.  Please enter your username and password again.</source>
        <translation>Ongeldige aanmeldingsgegevens.  Voer uw gebruikersnaam en wachtwoord opnieuw in.</translation>
    </message>
</context>
<context>
    <name>KrTextBrowser</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles selecteren</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Afdrukken...</translation>
    </message>
    <message>
        <source>Save to File...</source>
        <translation>Opslaan in bestand...</translation>
    </message>
    <message>
        <source>Save Selection to File...</source>
        <translation>Selectie opslaan in bestand...</translation>
    </message>
    <message>
        <source>Print Chat</source>
        <translation>Chat afdrukken</translation>
    </message>
    <message>
        <source>Text Only (*.txt)</source>
        <translation>Alleen tekst (*.txt)</translation>
    </message>
    <message>
        <source>HTML version (*.htm *.html)</source>
        <translation>HTML-versie (*.htm *.html)</translation>
    </message>
    <message>
        <source>PDF version (*.pdf)</source>
        <translation>PDF-versie (*.pdf)</translation>
    </message>
    <message>
        <source>Text Options</source>
        <translation>Tekstopties</translation>
    </message>
</context>
<context>
    <name>KrUpdater</name>
    <message>
        <source>New Update Available</source>
        <translation>Nieuwe update beschikbaar</translation>
    </message>
    <message>
        <source>Click here to download %1 version %2</source>
        <translation>Klik hier om %1 versie %2 te downloaden</translation>
    </message>
    <message>
        <source>You have the latest version of</source>
        <translation>U hebt de nieuwste versie van</translation>
    </message>
    <message>
        <source>Latest version</source>
        <translation>Nieuwste versie</translation>
    </message>
    <message>
        <source>Your version</source>
        <translation>Uw versie</translation>
    </message>
    <message>
        <source>Version Number</source>
        <translation>Versienummer</translation>
    </message>
    <message>
        <source>Version To Appear As:</source>
        <translation>Versie weergeven als:</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Downloaden mislukt</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>Probeer het opnieuw</translation>
    </message>
</context>
<context>
    <name>KrWebEngine</name>
    <message>
        <source>This page cannot be shown: a part of the client that shows web pages is missing or damaged. Installing the client again may repair it.</source>
        <translation>Deze pagina kan niet worden weergegeven: een onderdeel van de client dat webpagina&apos;s toont, ontbreekt of is beschadigd. De client opnieuw installeren kan dit herstellen.</translation>
    </message>
</context>
<context>
    <name>KrWindowManager</name>
    <message>
        <source>Add Room</source>
        <translation>Ruimte toevoegen</translation>
    </message>
    <message>
        <source>Join a Meeting</source>
        <translation>Deelnemen aan vergadering</translation>
    </message>
    <message>
        <source>Join another meeting...</source>
        <translation>Deelnemen aan een andere vergadering...</translation>
    </message>
    <message>
        <source>Play a Recording...</source>
        <translation>Opname afspelen...</translation>
    </message>
    <message>
        <source>%1 (%2 - With VoIP)</source>
        <translation>%1 (%2 - met VoIP)</translation>
    </message>
    <message>
        <source>%1 (%2 - Without VoIP)</source>
        <translation>%1 (%2 - zonder VoIP)</translation>
    </message>
    <message>
        <source>Disconnect and dial the selected room?</source>
        <translation>Verbinding verbreken en de geselecteerde ruimte bellen?</translation>
    </message>
    <message>
        <source>Presenter: %1</source>
        <translation>Presentator: %1</translation>
    </message>
    <message>
        <source>Revoke Presenter Rights</source>
        <translation>Presentatorrechten intrekken</translation>
    </message>
    <message>
        <source>Presenter: None</source>
        <translation>Presentator: geen</translation>
    </message>
    <message>
        <source>Change Presenter</source>
        <translation>Presentator wijzigen</translation>
    </message>
    <message>
        <source>Stop Presenting</source>
        <translation>Presenteren stoppen</translation>
    </message>
    <message>
        <source>Show Board</source>
        <translation>Bord weergeven</translation>
    </message>
    <message>
        <source>Stop Presenting Board</source>
        <translation>Bord presenteren stoppen</translation>
    </message>
    <message>
        <source>Volume Control</source>
        <translation>Volumeregeling</translation>
    </message>
    <message>
        <source>Mute All Participants</source>
        <translation>Alle deelnemers dempen</translation>
    </message>
    <message>
        <source>Unmute All Participants</source>
        <translation>Demping van alle deelnemers opheffen</translation>
    </message>
    <message>
        <source>Presentation Capture Success</source>
        <translation>Presentatie vastgelegd</translation>
    </message>
    <message>
        <source>Presentation Capture Failed</source>
        <translation>Presentatie vastleggen mislukt</translation>
    </message>
    <message>
        <source>A Screen Capture of the presentation area has been saved to %1</source>
        <translation>Een schermopname van het presentatiegebied is opgeslagen in %1</translation>
    </message>
    <message>
        <source>A Screen Capture of the presentation could not be saved to %1</source>
        <translation>Een schermopname van de presentatie kon niet worden opgeslagen in %1</translation>
    </message>
    <message>
        <source>Host a Meeting...</source>
        <translation>Vergadering hosten...</translation>
    </message>
    <message>
        <source>Edit Meeting...</source>
        <translation>Vergadering bewerken...</translation>
    </message>
    <message>
        <source>Invite Others...</source>
        <translation>Anderen uitnodigen...</translation>
    </message>
    <message>
        <source>My Meetings</source>
        <translation>Mijn vergaderingen</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Opnamen</translation>
    </message>
    <message>
        <source>How-to Videos</source>
        <translation>Instructievideo&apos;s</translation>
    </message>
</context>
<context>
    <name>LocalSendingView</name>
    <message>
        <source>You are not presenting</source>
        <translation>U presenteert niet</translation>
    </message>
    <message>
        <source>How your shared session looks on other computers</source>
        <translation>Zo ziet uw gedeelde sessie eruit op andere computers</translation>
    </message>
    <message>
        <source>Auto View Snapshots</source>
        <translation>Automatische momentopnamen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>LogWindow</name>
    <message>
        <source>Uploading logs</source>
        <translation>Logboeken uploaden</translation>
    </message>
</context>
<context>
    <name>LogWindowClass</name>
    <message>
        <source>Log Window</source>
        <translation>Logboekvenster</translation>
    </message>
    <message>
        <source>Reset Logs</source>
        <translation>Logboeken opnieuw instellen</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <source>Login Information</source>
        <translation>Aanmeldingsgegevens</translation>
    </message>
    <message>
        <source>Invalid username or password</source>
        <translation>Ongeldige gebruikersnaam of wachtwoord</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Username...</source>
        <translation>Gebruikersnaam...</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Password...</source>
        <translation>Wachtwoord...</translation>
    </message>
    <message>
        <source>Clear Account</source>
        <translation>Account wissen</translation>
    </message>
    <message>
        <source>Change Server</source>
        <translation>Server wijzigen</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>Audio Tuning Wizard</source>
        <translation>Wizard audio-afstemming</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Ondersteuning</translation>
    </message>
    <message>
        <source>Join a Meeting</source>
        <translation>Deelnemen aan vergadering</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Toegangscode</translation>
    </message>
    <message>
        <source>Access Code...</source>
        <translation>Toegangscode...</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Weergavenaam</translation>
    </message>
    <message>
        <source>Name...</source>
        <translation>Naam...</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-mailadres</translation>
    </message>
    <message>
        <source>Email...</source>
        <translation>E-mail...</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Deelnemen</translation>
    </message>
    <message>
        <source>Test My Setup</source>
        <translation>Mijn installatie testen</translation>
    </message>
    <message>
        <source>Play Instructions Recording</source>
        <translation>Instructieopname afspelen</translation>
    </message>
    <message>
        <source>Run Audio Tuning Wizard</source>
        <translation>Wizard audio-afstemming uitvoeren</translation>
    </message>
    <message>
        <source>Auto-Login (Brevlow Users)</source>
        <translation>Automatisch aanmelden (Brevlow-gebruikers)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;New users, or to switch users, please close this window by clicking the &amp;quot;Exit&amp;quot; button below, and in Brevlow click&lt;br/&gt;&lt;b&gt;&amp;quot;TQ5 As Me&amp;quot;&lt;/b&gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Nieuwe gebruikers, of om van gebruiker te wisselen: sluit dit venster met de knop &amp;quot;Afsluiten&amp;quot; hieronder en klik in Brevlow op&lt;br/&gt;&lt;b&gt;&amp;quot;TQ5 As Me&amp;quot;&lt;/b&gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Join A Meeting/
Play Recording</source>
        <translation>Deelnemen aan vergadering/
Opname afspelen</translation>
    </message>
    <message>
        <source>Auto-Login</source>
        <translation>Automatisch aanmelden</translation>
    </message>
    <message>
        <source>Offline Mode</source>
        <translation>Offlinemodus</translation>
    </message>
</context>
<context>
    <name>MainScene</name>
    <message>
        <source>Error loading QML</source>
        <translation>Fout bij laden van QML</translation>
    </message>
</context>
<context>
    <name>MeetingCallWindowHost</name>
    <message>
        <source>Meeting Not Answering</source>
        <translation>Vergadering reageert niet</translation>
    </message>
    <message>
        <source>The meeting is not answering. What you send now reaches the others once it answers again.</source>
        <translation>De vergadering reageert niet. Wat u nu verstuurt, bereikt de anderen zodra ze weer reageert.</translation>
    </message>
</context>
<context>
    <name>MeetingRoster</name>
    <message>
        <source>at</source>
        <translation>om</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
</context>
<context>
    <name>ModerationController</name>
    <message>
        <source>Hand Raised</source>
        <translation>Hand opgestoken</translation>
    </message>
    <message>
        <source>Hand Lowered</source>
        <translation>Hand laten zakken</translation>
    </message>
    <message>
        <source>Click to grant/revoke privilege</source>
        <translation>Klik om recht toe te kennen/in te trekken</translation>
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
        <translation>Fout</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Download aborted - couldn&apos;t retrieve information from server</source>
        <translation>Download afgebroken - kon geen informatie van de server ophalen</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Voice disabled for this call</source>
        <translation>Spraak uitgeschakeld voor dit gesprek</translation>
    </message>
    <message>
        <source>Auto-accept Support, remote-control and presentation requests</source>
        <translation>Verzoeken voor ondersteuning, bediening op afstand en presentatie automatisch accepteren</translation>
    </message>
    <message>
        <source>Minimize TQ4 on startup</source>
        <translation>TQ4 geminimaliseerd starten</translation>
    </message>
    <message>
        <source>Auto-share Desktop if you are the host (keeps setting)</source>
        <translation>Bureaublad automatisch delen als u de organisator bent (instelling blijft behouden)</translation>
    </message>
    <message>
        <source>Do not auto-share Desktop (keeps setting)</source>
        <translation>Bureaublad niet automatisch delen (instelling blijft behouden)</translation>
    </message>
    <message>
        <source>Reconnect on disconnect even if good disconnect</source>
        <translation>Opnieuw verbinden na verbreken, ook bij een normaal verbreken</translation>
    </message>
    <message>
        <source>A link or another program asks to change how TQ4 works:</source>
        <translation>Een koppeling of een ander programma vraagt om de werking van TQ4 te wijzigen:</translation>
    </message>
    <message>
        <source>Allow this?</source>
        <translation>Toestaan?</translation>
    </message>
</context>
<context>
    <name>ParticipantListDockWidget</name>
    <message>
        <source>Participant List</source>
        <translation>Deelnemerslijst</translation>
    </message>
    <message>
        <source>%1: %2 Total</source>
        <translation>%1: %2 totaal</translation>
    </message>
    <message>
        <source>%1 in Presentation</source>
        <translation>%1 in presentatie</translation>
    </message>
    <message>
        <source>%1 on Voice Bridge</source>
        <translation>%1 op spraakbrug</translation>
    </message>
</context>
<context>
    <name>ParticipantListView</name>
    <message>
        <source>Participant Options</source>
        <translation>Deelnemeropties</translation>
    </message>
    <message>
        <source>Lower Hand</source>
        <translation>Hand laten zakken</translation>
    </message>
    <message>
        <source>Done Speaking</source>
        <translation>Klaar met spreken</translation>
    </message>
    <message>
        <source>Unmute Mic</source>
        <translation>Demping microfoon opheffen</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Dempen</translation>
    </message>
    <message>
        <source>Open Mic</source>
        <translation>Microfoon openen</translation>
    </message>
    <message>
        <source>Raise Hand</source>
        <translation>Hand opsteken</translation>
    </message>
    <message>
        <source>Grant Control</source>
        <translation>Bediening toestaan</translation>
    </message>
    <message>
        <source>Revoke Control</source>
        <translation>Bediening intrekken</translation>
    </message>
    <message>
        <source>Stop Presenting</source>
        <translation>Presenteren stoppen</translation>
    </message>
    <message>
        <source>Make Presenter</source>
        <translation>Presentator maken</translation>
    </message>
    <message>
        <source>Stop Remote Support</source>
        <translation>Ondersteuning op afstand stoppen</translation>
    </message>
    <message>
        <source>Provide Remote Support</source>
        <translation>Ondersteuning op afstand bieden</translation>
    </message>
    <message>
        <source>Revoke Moderator Rights</source>
        <translation>Moderatorrechten intrekken</translation>
    </message>
    <message>
        <source>Grant Moderator Rights</source>
        <translation>Moderatorrechten toekennen</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Verbinding verbreken</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Sorteren op naam</translation>
    </message>
    <message>
        <source>Sort by Role</source>
        <translation>Sorteren op rol</translation>
    </message>
    <message>
        <source>Sort by Arrival</source>
        <translation>Sorteren op aankomst</translation>
    </message>
    <message>
        <source>%1 (me)</source>
        <extracomment>The local participant&apos;s information; %1 is the quoted display name.</extracomment>
        <translation>%1 (ik)</translation>
    </message>
</context>
<context>
    <name>PresentationOptionsWidget</name>
    <message>
        <source>Share Screen Settings</source>
        <translation>Instellingen voor scherm delen</translation>
    </message>
    <message>
        <source>Screen Sharing</source>
        <translation>Scherm delen</translation>
    </message>
    <message>
        <source>Current Time: %1</source>
        <translation>Huidige tijd: %1</translation>
    </message>
</context>
<context>
    <name>ProxyLoginDialogClass</name>
    <message>
        <source>Web Proxy Login</source>
        <translation>Aanmelden bij webproxy</translation>
    </message>
    <message>
        <source>&amp;User name</source>
        <translation>&amp;Gebruikersnaam</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Wachtwoord</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Uploading Images</source>
        <translation>Afbeeldingen uploaden</translation>
    </message>
    <message>
        <source>Uploading Whiteboard Images, please wait...</source>
        <translation>Whiteboardafbeeldingen uploaden, even geduld...</translation>
    </message>
    <message>
        <source>Set slide&apos;s background</source>
        <translation>Achtergrond van dia instellen</translation>
    </message>
    <message>
        <source>Set slide&apos;s backgroundStyle</source>
        <translation>Achtergrondstijl van dia instellen</translation>
    </message>
    <message>
        <source>Set document&apos;s rect</source>
        <translation>Rechthoek van document instellen</translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation>Onbekende opdracht</translation>
    </message>
    <message>
        <source>Slide not large enough</source>
        <translation>Dia niet groot genoeg</translation>
    </message>
    <message>
        <source>The pasted contents are larger than the slide.
Do you want to resize the slide to fit the contents
or scale the contents to fit the slide?</source>
        <translation>De geplakte inhoud is groter dan de dia.
Wilt u de dia aanpassen aan de inhoud
of de inhoud schalen zodat die op de dia past?</translation>
    </message>
    <message>
        <source>Resize Slide</source>
        <translation>Dia vergroten of verkleinen</translation>
    </message>
    <message>
        <source>Scale Contents</source>
        <translation>Inhoud schalen</translation>
    </message>
    <message>
        <source>Double click to edit</source>
        <translation>Dubbelklik om te bewerken</translation>
    </message>
    <message>
        <source>
Ctrl click to open URL link for everyone</source>
        <translation>
Ctrl+klik om de URL-koppeling voor iedereen te openen</translation>
    </message>
    <message>
        <source>The target file isn&apos;t in the correct format</source>
        <translation>Het doelbestand heeft niet de juiste indeling</translation>
    </message>
    <message>
        <source>There is no workbook to save</source>
        <translation>Er is geen werkmap om op te slaan</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Kan %1 niet openen: %2</translation>
    </message>
    <message>
        <source>There is no whiteboard to open %1 in</source>
        <translation>Er is geen whiteboard om %1 in te openen</translation>
    </message>
    <message>
        <source>the file holds no workbook</source>
        <translation>het bestand bevat geen werkmap</translation>
    </message>
    <message>
        <source>Pictures left out</source>
        <translation>Afbeeldingen weggelaten</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) of %1 were left out: the workbook&apos;s pictures would take more memory than a workbook may use.</source>
        <translation>
            <numerusform>%n afbeelding van %1 is weggelaten: de afbeeldingen van de werkmap zouden meer geheugen gebruiken dan een werkmap mag gebruiken.</numerusform>
            <numerusform>%n afbeeldingen van %1 zijn weggelaten: de afbeeldingen van de werkmap zouden meer geheugen gebruiken dan een werkmap mag gebruiken.</numerusform>
        </translation>
    </message>
    <message>
        <source>unreadable at byte %1</source>
        <translation>onleesbaar bij byte %1</translation>
    </message>
    <message>
        <source>the file ends inside a message header</source>
        <translation>het bestand eindigt midden in een berichtkop</translation>
    </message>
    <message>
        <source>a message at byte %1 is empty</source>
        <translation>een bericht bij byte %1 is leeg</translation>
    </message>
    <message>
        <source>a message at byte %1 claims %2 bytes, %3 are left</source>
        <translation>een bericht bij byte %1 claimt %2 bytes, er zijn er nog %3 over</translation>
    </message>
    <message>
        <source>the file does not start with the workbook info</source>
        <translation>het bestand begint niet met de werkmapgegevens</translation>
    </message>
    <message>
        <source>more than %1 slides</source>
        <translation>meer dan %1 dia&apos;s</translation>
    </message>
</context>
<context>
    <name>RecordedDockWidget</name>
    <message>
        <source>Please finish Account Setup to see your Recordings.</source>
        <translation>Voltooi de accountinstelling om uw opnamen te zien.</translation>
    </message>
</context>
<context>
    <name>RecordedTableView</name>
    <message>
        <source>unknown</source>
        <translation>onbekend</translation>
    </message>
    <message>
        <source>Double-Click to Play the Recording,
 Right-Click for more Options
</source>
        <translation>Dubbelklik om de opname af te spelen,
 klik met rechts voor meer opties
</translation>
    </message>
    <message>
        <source>Press Enter to Play the Recording,
 Alt-Enter for more Options
</source>
        <translation>Druk op Enter om de opname af te spelen,
 Alt+Enter voor meer opties
</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Aanmaakdatum</translation>
    </message>
    <message>
        <source>Play %1 (use VoIP for me)</source>
        <translation>%1 afspelen (VoIP gebruiken voor mij)</translation>
    </message>
    <message>
        <source>Play %1 (disable VoIP for me)</source>
        <translation>%1 afspelen (VoIP uitschakelen voor mij)</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>%1 afspelen</translation>
    </message>
    <message>
        <source>Rename Recording</source>
        <translation>Opname hernoemen</translation>
    </message>
    <message>
        <source>Delete Recording</source>
        <translation>Opname verwijderen</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Sorteren op naam</translation>
    </message>
    <message>
        <source>Sort by Description</source>
        <translation>Sorteren op beschrijving</translation>
    </message>
    <message>
        <source>Sort by Number</source>
        <translation>Sorteren op nummer</translation>
    </message>
    <message>
        <source>Sort by Duration</source>
        <translation>Sorteren op duur</translation>
    </message>
    <message>
        <source>Sort by Date Created</source>
        <translation>Sorteren op aanmaakdatum</translation>
    </message>
</context>
<context>
    <name>RecordingsDockBase</name>
    <message>
        <source>Are you sure you want to delete recording %1?</source>
        <translation>Weet u zeker dat u opname %1 wilt verwijderen?</translation>
    </message>
</context>
<context>
    <name>ResetDialog</name>
    <message>
        <source>Reset</source>
        <translation>Opnieuw instellen</translation>
    </message>
    <message>
        <source>Toolbar Settings</source>
        <translation>Werkbalkinstellingen</translation>
    </message>
    <message>
        <source>Reset Color Toolbar to Default Colors</source>
        <translation>Kleurenwerkbalk terugzetten naar standaardkleuren</translation>
    </message>
    <message>
        <source>Reset Highlighter Toolbar to Default Colors</source>
        <translation>Markeerwerkbalk terugzetten naar standaardkleuren</translation>
    </message>
    <message>
        <source>Reset Tools Toolbar to Default Tools Settings</source>
        <translation>Gereedschapswerkbalk terugzetten naar standaardinstellingen</translation>
    </message>
    <message>
        <source>Toolbar Locations</source>
        <translation>Werkbalklocaties</translation>
    </message>
    <message>
        <source>Reset All to Default Locations</source>
        <translation>Alles terugzetten naar standaardlocaties</translation>
    </message>
    <message>
        <source>Reset All to Default Colors, Settings and Locations</source>
        <translation>Alles terugzetten naar standaardkleuren, -instellingen en -locaties</translation>
    </message>
</context>
<context>
    <name>ResizeCanvasDialog</name>
    <message>
        <source>Resize Canvas</source>
        <translation>Canvasgrootte wijzigen</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Formaat wijzigen</translation>
    </message>
    <message>
        <source>Fit to Whiteboard Contents</source>
        <translation>Aanpassen aan inhoud van whiteboard</translation>
    </message>
    <message>
        <source>By Percentage:</source>
        <translation>Op percentage:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>By Size:</source>
        <translation>Op grootte:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breedte:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hoogte:</translation>
    </message>
    <message>
        <source>Apply to All Slides</source>
        <translation>Toepassen op alle dia&apos;s</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Als standaard instellen</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Samenvatting</translation>
    </message>
    <message>
        <source>Original Size:</source>
        <translation>Oorspronkelijke grootte:</translation>
    </message>
    <message>
        <source>New Size:</source>
        <translation>Nieuwe grootte:</translation>
    </message>
    <message>
        <source>Default Size:</source>
        <translation>Standaardgrootte:</translation>
    </message>
    <message>
        <source>Default canvas size set to </source>
        <translation>Standaardcanvasgrootte ingesteld op </translation>
    </message>
</context>
<context>
    <name>RightsController</name>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Make %1 the presenter</source>
        <translation>%1 presentator maken</translation>
    </message>
    <message>
        <source>Allow %1 to provide you with remote support?</source>
        <translation>%1 toestaan u ondersteuning op afstand te bieden?</translation>
    </message>
    <message>
        <source>Playback In Progress</source>
        <translation>Afspelen bezig</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Presentator</translation>
    </message>
    <message>
        <source>Playback Stopped</source>
        <translation>Afspelen gestopt</translation>
    </message>
    <message>
        <source>Not Presenter</source>
        <translation>Geen presentator</translation>
    </message>
    <message>
        <source>Waiting for Remote PIN to be entered by %1. Press Ok to Accept Remote Support without PIN.</source>
        <translation>Wachten tot %1 de externe pincode invoert. Klik op OK om ondersteuning op afstand zonder pincode te accepteren.</translation>
    </message>
    <message>
        <source>Grant remote control to &apos;%1&apos;?</source>
        <translation>Bediening op afstand toestaan aan &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>You are now doing remote control</source>
        <translation>U bedient nu op afstand</translation>
    </message>
    <message>
        <source>Remote control was terminated</source>
        <translation>Bediening op afstand is beëindigd</translation>
    </message>
    <message>
        <source>Provide remote support to %1</source>
        <translation>Ondersteuning op afstand bieden aan %1</translation>
    </message>
    <message>
        <source>Allow %1 Whiteboard Sharing</source>
        <translation>%1 toestaan het whiteboard te delen</translation>
    </message>
    <message>
        <source>Request presentation?</source>
        <translation>Presentatie aanvragen?</translation>
    </message>
    <message>
        <source>Take presentation rights?</source>
        <translation>Presentatierechten overnemen?</translation>
    </message>
    <message>
        <source>View P&amp;resentation</source>
        <translation>P&amp;resentatie weergeven</translation>
    </message>
    <message>
        <source>Hide P&amp;resentation</source>
        <translation>P&amp;resentatie verbergen</translation>
    </message>
    <message>
        <source>Remote Support</source>
        <translation>Ondersteuning op afstand</translation>
    </message>
    <message>
        <source>Automatic Remote Support</source>
        <translation>Automatische ondersteuning op afstand</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Bijwerken...</translation>
    </message>
    <message>
        <source>Are you sure you want to lock this session?  Anyone that gets disconnected will not be able to re-enter once the session is locked.</source>
        <translation>Weet u zeker dat u deze sessie wilt vergrendelen?  Wie de verbinding verliest, kan niet meer deelnemen zodra de sessie is vergrendeld.</translation>
    </message>
    <message>
        <source>Un&amp;lock Meeting</source>
        <translation>Vergadering ont&amp;grendelen</translation>
    </message>
    <message>
        <source>&amp;Lock Meeting</source>
        <translation>Vergadering &amp;vergrendelen</translation>
    </message>
</context>
<context>
    <name>RightsWindowHost</name>
    <message>
        <source>Enter Access Code for automatic shared support:
 (Supplied by the person providing you support.)</source>
        <translation>Voer de toegangscode in voor automatische gedeelde ondersteuning:
 (Verstrekt door degene die u ondersteunt.)</translation>
    </message>
    <message>
        <source>Please select a 4 (or more) digit PIN:
 (Remember to give the PIN to the person providing you
 support to authorize access to your computer.)</source>
        <translation>Kies een pincode van 4 (of meer) cijfers:
 (Geef de pincode aan degene die u ondersteunt
 om toegang tot uw computer toe te staan.)</translation>
    </message>
    <message>
        <source>Automatic Remote Support Mode</source>
        <translation>Modus automatische ondersteuning op afstand</translation>
    </message>
    <message>
        <source>While in this mode all requests for Remote Support will be automatically accepted. Click below to exit.</source>
        <translation>In deze modus worden alle verzoeken voor ondersteuning op afstand automatisch geaccepteerd. Klik hieronder om af te sluiten.</translation>
    </message>
    <message>
        <source>Exit Automatic Remote Support Mode</source>
        <translation>Modus automatische ondersteuning op afstand verlaten</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>New Meeting</source>
        <translation>Nieuwe vergadering</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Access Code will be generated by the server.</source>
        <translation>De toegangscode wordt door de server gegenereerd.</translation>
    </message>
    <message>
        <source>Please enter a session name.</source>
        <translation>Voer een sessienaam in.</translation>
    </message>
    <message>
        <source>Please provide a dial-in number.</source>
        <translation>Geef een inbelnummer op.</translation>
    </message>
    <message>
        <source>Please select &quot;Standard&quot;, &quot;Toll Free&quot; or both to &quot;Allow participants to join by telephone&quot;.</source>
        <translation>Selecteer &quot;Standaard&quot;, &quot;Gratis nummer&quot; of beide bij &quot;Deelnemers laten deelnemen per telefoon&quot;.</translation>
    </message>
    <message>
        <source>Please select phone or VoIP access for &quot;Dunmere Teleconferencing Services&quot;.</source>
        <translation>Selecteer telefoon- of VoIP-toegang voor &quot;Dunmere Teleconferencing Services&quot;.</translation>
    </message>
    <message>
        <source>Moderator PIN must be 4 digits long.</source>
        <translation>De moderatorpincode moet 4 cijfers lang zijn.</translation>
    </message>
</context>
<context>
    <name>SessionClass</name>
    <message>
        <source>Session Information</source>
        <translation>Sessiegegevens</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Sessienaam</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Toegangscode</translation>
    </message>
    <message>
        <source>    Guest Options    </source>
        <translation>    Gastopties    </translation>
    </message>
    <message>
        <source>Allow Guests to See the Participant List</source>
        <translation>Gasten de deelnemerslijst laten zien</translation>
    </message>
    <message>
        <source>Allow Guests to Send Public Chat to All Participants</source>
        <translation>Gasten openbare chatberichten aan alle deelnemers laten sturen</translation>
    </message>
    <message>
        <source>Allow Guests to Send Private Chat to Other Guests</source>
        <translation>Gasten privéchatberichten aan andere gasten laten sturen</translation>
    </message>
    <message>
        <source>Note: Guests can Always Send Private Chat to All Moderators</source>
        <translation>Let op: gasten kunnen altijd privéchatberichten aan alle moderators sturen</translation>
    </message>
    <message>
        <source>    Voice Teleconferencing Options    </source>
        <translation>    Opties voor spraakteleconferentie    </translation>
    </message>
    <message>
        <source>No Voice Services</source>
        <translation>Geen spraakdiensten</translation>
    </message>
    <message>
        <source>Dunmere Teleconferencing Services</source>
        <translation>Dunmere Teleconferencing Services</translation>
    </message>
    <message>
        <source>Allow Participants to Join by Telephone</source>
        <translation>Deelnemers laten deelnemen per telefoon</translation>
    </message>
    <message>
        <source>4 Digit Number</source>
        <translation>Nummer van 4 cijfers</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Toll Free *</source>
        <translation>Gratis nummer *</translation>
    </message>
    <message>
        <source>* Requires Account Activation</source>
        <translation>* Vereist activering van account</translation>
    </message>
    <message>
        <source>Allow Participants to Join by Computer-Phone (VoIP) **</source>
        <translation>Deelnemers laten deelnemen via computertelefoon (VoIP) **</translation>
    </message>
    <message>
        <source>Participants will be able to talk using the TQ5 program or the Dunmere browser plugin.</source>
        <translation>Deelnemers kunnen praten met het programma TQ5 of de Dunmere-browserplug-in.</translation>
    </message>
    <message>
        <source>** Requires Premium Account</source>
        <translation>** Vereist Premium-account</translation>
    </message>
    <message>
        <source>Let Guests Know How Many Participants are Present on Entry</source>
        <translation>Gasten bij binnenkomst laten weten hoeveel deelnemers aanwezig zijn</translation>
    </message>
    <message>
        <source>Mute Guests when they Join</source>
        <translation>Gasten dempen bij deelname</translation>
    </message>
    <message>
        <source>Allow Guests to UnMute Themselves</source>
        <translation>Gasten hun eigen demping laten opheffen</translation>
    </message>
    <message>
        <source>Silence All Chimes and Notifications</source>
        <translation>Alle geluidssignalen en meldingen uitschakelen</translation>
    </message>
    <message>
        <source>Disconnect Everyone When the Last Moderator Leaves</source>
        <translation>Iedereen verbreken wanneer de laatste moderator vertrekt</translation>
    </message>
    <message>
        <source>Note: The Session will not Start until a Moderator is Present</source>
        <translation>Let op: de sessie begint pas als er een moderator aanwezig is</translation>
    </message>
    <message>
        <source>Use My Own Teleconferencing Service</source>
        <translation>Mijn eigen teleconferentiedienst gebruiken</translation>
    </message>
    <message>
        <source>Dial-In Number</source>
        <translation>Inbelnummer</translation>
    </message>
    <message>
        <source>Moderator PIN</source>
        <translation>Pincode moderator</translation>
    </message>
    <message>
        <source>Guest PIN</source>
        <translation>Pincode gast</translation>
    </message>
</context>
<context>
    <name>SessionListDockWidget</name>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation>Weet u zeker dat u %1 wilt verwijderen?</translation>
    </message>
    <message>
        <source>Please finish Account Setup to see your Sessions.</source>
        <translation>Voltooi de accountinstelling om uw sessies te zien.</translation>
    </message>
    <message>
        <source>Please create your first Session.</source>
        <translation>Maak uw eerste sessie.</translation>
    </message>
</context>
<context>
    <name>SessionTableView</name>
    <message>
        <source>Double-Click to Host the Session,
 Right-Click for more Options
</source>
        <translation>Dubbelklik om de sessie te organiseren,
 klik met rechts voor meer opties
</translation>
    </message>
    <message>
        <source>Press Enter to Host the Session,
 Alt-Enter for more Options
</source>
        <translation>Druk op Enter om de sessie te organiseren,
 Alt+Enter voor meer opties
</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Host %1 (use VoIP for me)</source>
        <translation>%1 organiseren (VoIP gebruiken voor mij)</translation>
    </message>
    <message>
        <source>Host %1 (disable VoIP for me)</source>
        <translation>%1 organiseren (VoIP uitschakelen voor mij)</translation>
    </message>
    <message>
        <source>Host %1</source>
        <translation>%1 organiseren</translation>
    </message>
    <message>
        <source>Edit Details</source>
        <translation>Details bewerken</translation>
    </message>
    <message>
        <source>Invite Others</source>
        <translation>Anderen uitnodigen</translation>
    </message>
    <message>
        <source>Delete Meeting</source>
        <translation>Vergadering verwijderen</translation>
    </message>
    <message>
        <source>Join %1</source>
        <translation>Deelnemen aan %1</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Sorteren op naam</translation>
    </message>
    <message>
        <source>Sort by Number</source>
        <translation>Sorteren op nummer</translation>
    </message>
    <message>
        <source>Host a Meeting</source>
        <translation>Vergadering organiseren</translation>
    </message>
    <message>
        <source>Join a Meeting</source>
        <translation>Deelnemen aan vergadering</translation>
    </message>
    <message>
        <source>Add New Meeting</source>
        <translation>Nieuwe vergadering toevoegen</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Do not change the Authentication Server unless directed to by your service provider.</source>
        <translation>Wijzig de verificatieserver alleen als uw serviceprovider daarom vraagt.</translation>
    </message>
    <message>
        <source>Account Setup</source>
        <translation>Accountinstelling</translation>
    </message>
    <message>
        <source>You must validate your account first. Validate now?</source>
        <translation>U moet eerst uw account valideren. Nu valideren?</translation>
    </message>
    <message>
        <source>You must test your network settings first. Test now?</source>
        <translation>U moet eerst uw netwerkinstellingen testen. Nu testen?</translation>
    </message>
    <message>
        <source>Replace the stored account with the account configured by the server &apos;%1&apos;?</source>
        <translation>Het opgeslagen account vervangen door het account dat is geconfigureerd door de server &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Could Not Connect to Server</source>
        <translation>Kan geen verbinding maken met de server</translation>
    </message>
    <message>
        <source>You may be offline or blocked by a firewall or content filter.</source>
        <translation>Mogelijk bent u offline of wordt u geblokkeerd door een firewall of inhoudsfilter.</translation>
    </message>
    <message>
        <source>Invalid User Name or Password</source>
        <translation>Ongeldige gebruikersnaam of wachtwoord</translation>
    </message>
    <message>
        <source>Invalid Credentials. Please enter your User Name and Password again.</source>
        <translation>Ongeldige aanmeldingsgegevens. Voer uw gebruikersnaam en wachtwoord opnieuw in.</translation>
    </message>
    <message>
        <source>Your login information was validated</source>
        <translation>Uw aanmeldingsgegevens zijn gevalideerd</translation>
    </message>
    <message>
        <source>  *[Installed: %1 %2] </source>
        <translation>  *[Geïnstalleerd: %1 %2] </translation>
    </message>
    <message>
        <source>Your connection was successful</source>
        <translation>Uw verbinding is geslaagd</translation>
    </message>
    <message>
        <source>Failed Initial Connectivity Test</source>
        <translation>Eerste connectiviteitstest mislukt</translation>
    </message>
    <message>
        <source>Audio Output (%1ms jitter buffer)</source>
        <translation>Audio-uitvoer (jitterbuffer %1 ms)</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>Systeeminfo</translation>
    </message>
    <message>
        <source>No sound control panel is installed. Install &quot;pavucontrol&quot; to choose and test the sound devices.</source>
        <translation>Er is geen geluidsconfiguratiescherm geïnstalleerd. Installeer &quot;pavucontrol&quot; om de geluidsapparaten te kiezen en te testen.</translation>
    </message>
    <message>
        <source>(%1ms)</source>
        <translation>(%1ms)</translation>
    </message>
    <message>
        <source>Log Details (Restart Required)</source>
        <translation>Logboekdetails (opnieuw starten vereist)</translation>
    </message>
    <message>
        <source>Default Account</source>
        <translation>Standaardaccount</translation>
    </message>
    <message>
        <source>Unknown Account</source>
        <translation>Onbekend account</translation>
    </message>
    <message>
        <source>This option allows you to quickly switch between accounts without a password.  <byte value="xd"/>
<byte value="xd"/>
- Do not use on a public computer.  <byte value="xd"/>
- Only use on a private secure computer.  <byte value="xd"/>
- To disable this option, you need to uninstall and reinstall this client software.<byte value="xd"/>
<byte value="xd"/>
Do you want to continue?</source>
        <translation>Met deze optie kunt u snel zonder wachtwoord tussen accounts wisselen.  <byte value="xd"/>
<byte value="xd"/>
- Niet gebruiken op een openbare computer.  <byte value="xd"/>
- Alleen gebruiken op een privé, beveiligde computer.  <byte value="xd"/>
- Om deze optie uit te schakelen, moet u deze clientsoftware verwijderen en opnieuw installeren.<byte value="xd"/>
<byte value="xd"/>
Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Account %1</source>
        <translation>Account %1</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; Account Profile?</source>
        <translation>Accountprofiel &apos;%1&apos; verwijderen?</translation>
    </message>
    <message>
        <source>Account Profile</source>
        <translation>Accountprofiel</translation>
    </message>
</context>
<context>
    <name>SetupClass</name>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>Do Not Automatically Check for New Releases</source>
        <translation>Niet automatisch controleren op nieuwe versies</translation>
    </message>
    <message>
        <source>Automatically Check for New Stable Releases</source>
        <translation>Automatisch controleren op nieuwe stabiele versies</translation>
    </message>
    <message>
        <source>Automatically Check for New Development Releases</source>
        <translation>Automatisch controleren op nieuwe ontwikkelversies</translation>
    </message>
    <message>
        <source>Log Details</source>
        <translation>Logboekdetails</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimaal</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>Most</source>
        <translation>Meest</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Error Reporting</source>
        <translation>Foutrapportage</translation>
    </message>
    <message>
        <source>Disable Crash Dump Collection and Watchdog</source>
        <translation>Verzamelen van crashdumps en watchdog uitschakelen</translation>
    </message>
    <message>
        <source>Enable Crash Dump Collection and Watchdog</source>
        <translation>Verzamelen van crashdumps en watchdog inschakelen</translation>
    </message>
    <message>
        <source>CallerID Lookup URL</source>
        <translation>URL voor opzoeken beller-ID</translation>
    </message>
    <message>
        <source>Quick Access URL (ALT PAUSE)</source>
        <translation>URL voor snelle toegang (ALT PAUSE)</translation>
    </message>
    <message>
        <source>    Startup Options    </source>
        <translation>    Opstartopties    </translation>
    </message>
    <message>
        <source>Start Application Automatically</source>
        <translation>Toepassing automatisch starten</translation>
    </message>
    <message>
        <source>Start Minimized</source>
        <translation>Geminimaliseerd starten</translation>
    </message>
    <message>
        <source>    Shutdown Options    </source>
        <translation>    Afsluitopties    </translation>
    </message>
    <message>
        <source>Exit button Closes TQ5 and its Tray Icon</source>
        <translation>Knop Afsluiten sluit TQ5 en het systeemvakpictogram</translation>
    </message>
    <message>
        <source>Exit button Hides TQ5</source>
        <translation>Knop Afsluiten verbergt TQ5</translation>
    </message>
    <message>
        <source>Always Ask </source>
        <translation>Altijd vragen </translation>
    </message>
    <message>
        <source>    Add Shortcuts ...    </source>
        <translation>    Snelkoppelingen toevoegen...    </translation>
    </message>
    <message>
        <source>My Desktop</source>
        <translation>Mijn bureaublad</translation>
    </message>
    <message>
        <source>My Programs Menu</source>
        <translation>Mijn programmamenu</translation>
    </message>
    <message>
        <source>    Miscellaneous    </source>
        <translation>    Diversen    </translation>
    </message>
    <message>
        <source>Auto-Share When Hosting</source>
        <translation>Automatisch delen bij organiseren</translation>
    </message>
    <message>
        <source>Screen Capture Delay</source>
        <translation>Vertraging schermopname</translation>
    </message>
    <message>
        <source>(200ms)</source>
        <translation>(200ms)</translation>
    </message>
    <message>
        <source>Auto-Share Recordings</source>
        <translation>Opnamen automatisch delen</translation>
    </message>
    <message>
        <source>Require Encryption</source>
        <translation>Versleuteling vereisen</translation>
    </message>
    <message>
        <source>Show Private Chat With Public Chat</source>
        <translation>Privéchat bij openbare chat weergeven</translation>
    </message>
    <message>
        <source>Save Logs to File</source>
        <translation>Logboeken opslaan in bestand</translation>
    </message>
    <message>
        <source>Account Setup</source>
        <translation>Accountinstelling</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Profielnaam</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliceren</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Revert Profile</source>
        <translation>Profiel terugzetten</translation>
    </message>
    <message>
        <source>Manage Multiple Login Profiles (Requires Uninstall to Disable)</source>
        <translation>Meerdere aanmeldingsprofielen beheren (uitschakelen vereist verwijderen van de software)</translation>
    </message>
    <message>
        <source>    Login Details    </source>
        <translation>    Aanmeldingsgegevens    </translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Your User Name might be your Email Address.</source>
        <translation>Uw gebruikersnaam is mogelijk uw e-mailadres.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Account Type (read only)</source>
        <translation>Accounttype (alleen-lezen)</translation>
    </message>
    <message>
        <source>No Account</source>
        <translation>Geen account</translation>
    </message>
    <message>
        <source>Authentication Server</source>
        <translation>Verificatieserver</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Geavanceerde instellingen</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Clear Account</source>
        <translation>Account wissen</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Voornaam</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Achternaam</translation>
    </message>
    <message>
        <source>My Display Name</source>
        <translation>Mijn weergavenaam</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Bedrijf</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Functie</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefoon</translation>
    </message>
    <message>
        <source>Name of This Location or PC</source>
        <translation>Naam van deze locatie of pc</translation>
    </message>
    <message>
        <source>Manage Online...</source>
        <translation>Online beheren...</translation>
    </message>
    <message>
        <source>Receive InComing Calls at This Location or PC</source>
        <translation>Inkomende oproepen ontvangen op deze locatie of pc</translation>
    </message>
    <message>
        <source>Audio Setup</source>
        <translation>Audio-instelling</translation>
    </message>
    <message>
        <source>Recording / Microphone</source>
        <translation>Opnemen / microfoon</translation>
    </message>
    <message>
        <source>Playback / Headphones</source>
        <translation>Afspelen / hoofdtelefoon</translation>
    </message>
    <message>
        <source>Playback / Speakers</source>
        <translation>Afspelen / luidsprekers</translation>
    </message>
    <message>
        <source>Ring On InComing Call</source>
        <translation>Overgaan bij inkomende oproep</translation>
    </message>
    <message>
        <source>Ring PC Speaker Too</source>
        <translation>Ook pc-luidspreker laten overgaan</translation>
    </message>
    <message>
        <source>(On InComing Cal)</source>
        <translation>(bij inkomende oproep)</translation>
    </message>
    <message>
        <source>    Advanced Features    </source>
        <translation>    Geavanceerde functies    </translation>
    </message>
    <message>
        <source>SIP TCP Signalling</source>
        <translation>SIP-signalering via TCP</translation>
    </message>
    <message>
        <source>SIP Destination Port</source>
        <translation>SIP-doelpoort</translation>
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
        <translation>    Buffergrootte realtime-schuifregelaars    </translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Invoer</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uitvoer</translation>
    </message>
    <message>
        <source>Audio Control Panel</source>
        <translation>Audioconfiguratiescherm</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>Systeeminfo</translation>
    </message>
    <message>
        <source>Network Setup</source>
        <translation>Netwerkinstelling</translation>
    </message>
    <message>
        <source>    Network Proxy Settings    </source>
        <translation>    Netwerkproxy-instellingen    </translation>
    </message>
    <message>
        <source>Connection Type</source>
        <translation>Verbindingstype</translation>
    </message>
    <message>
        <source>No Proxies</source>
        <translation>Geen proxy&apos;s</translation>
    </message>
    <message>
        <source>Auto Discover Proxies</source>
        <translation>Proxy&apos;s automatisch detecteren</translation>
    </message>
    <message>
        <source>Specify Web Proxies</source>
        <translation>Webproxy&apos;s opgeven</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>HTTP-proxy</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>HTTPS Proxy</source>
        <translation>HTTPS-proxy</translation>
    </message>
    <message>
        <source>    Voice UDP Port Number (Requires Application Restart)    </source>
        <translation>    UDP-poortnummer voor spraak (toepassing opnieuw starten vereist)    </translation>
    </message>
    <message>
        <source>Specific</source>
        <translation>Specifiek</translation>
    </message>
    <message>
        <source>Random (Recommended)</source>
        <translation>Willekeurig (aanbevolen)</translation>
    </message>
    <message>
        <source>    Internet Information    </source>
        <translation>    Internetgegevens    </translation>
    </message>
    <message>
        <source>Internet Speed</source>
        <translation>Internetsnelheid</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>56K Dialup Modem</source>
        <translation>56K-inbelmodem</translation>
    </message>
    <message>
        <source>Low Speed DSL/Cable Modem</source>
        <translation>Langzame DSL/kabelmodem</translation>
    </message>
    <message>
        <source>High Speed DSL/Cable Modem</source>
        <translation>Snelle DSL/kabelmodem</translation>
    </message>
    <message>
        <source>Nearest Location</source>
        <translation>Dichtstbijzijnde locatie</translation>
    </message>
    <message>
        <source>Fail call if specified server is unavailable.</source>
        <translation>Gesprek laten mislukken als de opgegeven server niet beschikbaar is.</translation>
    </message>
</context>
<context>
    <name>SharingMenu</name>
    <message>
        <source>Whiteboard Sharing Options</source>
        <translation>Opties voor whiteboard delen</translation>
    </message>
    <message>
        <source>Share Copy of Current Slide</source>
        <translation>Kopie van huidige dia delen</translation>
    </message>
    <message>
        <source>Share and Present Copy of Slide</source>
        <translation>Kopie van dia delen en presenteren</translation>
    </message>
    <message>
        <source>Change Whiteboard Presenter</source>
        <translation>Whiteboardpresentator wijzigen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Organisator</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gast</translation>
    </message>
</context>
<context>
    <name>SupportDialogHead</name>
    <message>
        <source>Copyright Quillmark. All rights reserved.</source>
        <translation>Copyright Quillmark. Alle rechten voorbehouden.</translation>
    </message>
    <message>
        <source>%1 version %2</source>
        <translation>%1 versie %2</translation>
    </message>
</context>
<context>
    <name>TextDefaults</name>
    <message>
        <source>Text Defaults</source>
        <translation>Standaardtekst</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Lettertypefamilie</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tekengrootte</translation>
    </message>
    <message>
        <source>Text Style</source>
        <translation>Tekststijl</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Vet</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursief</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Onderstrepen</translation>
    </message>
    <message>
        <source>Strike-through</source>
        <translation>Doorhalen</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>Teksteditor</translation>
    </message>
    <message>
        <source>Tab Spacing</source>
        <translation>Tabafstand</translation>
    </message>
</context>
<context>
    <name>Tq4MeetingsMenu</name>
    <message>
        <source>Host a Meeting...</source>
        <translation>Vergadering hosten...</translation>
    </message>
    <message>
        <source>Edit Meeting...</source>
        <translation>Vergadering bewerken...</translation>
    </message>
    <message>
        <source>My Meetings</source>
        <translation>Mijn vergaderingen</translation>
    </message>
</context>
<context>
    <name>VideoDockWidget</name>
    <message>
        <source>Please finish Account Setup to see How-to Videos.</source>
        <translation>Voltooi de accountinstelling om instructievideo&apos;s te zien.</translation>
    </message>
</context>
<context>
    <name>VoipTunerWindowHost</name>
    <message>
        <source>The sound settings panel (pavucontrol) is not installed. Install it, or use your desktop&apos;s sound settings.</source>
        <translation>Het geluidsinstellingenpaneel (pavucontrol) is niet geïnstalleerd. Installeer het, of gebruik de geluidsinstellingen van uw bureaublad.</translation>
    </message>
</context>
<context>
    <name>WebViewBridgeObject</name>
    <message>
        <source>Do you want to delete this room?</source>
        <translation>Wilt u deze ruimte verwijderen?</translation>
    </message>
</context>
<context>
    <name>WhiteBoardWindow</name>
    <message>
        <source>D&amp;elete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>&amp;Save Workbook</source>
        <translation>Werkmap o&amp;pslaan</translation>
    </message>
    <message>
        <source>&amp;Close Workbook</source>
        <translation>Werkmap &amp;sluiten</translation>
    </message>
    <message>
        <source>N&amp;ew Slide</source>
        <translation>Nieuwe &amp;dia</translation>
    </message>
    <message>
        <source>&amp;Snap to Grid</source>
        <translation>&amp;Op raster uitlijnen</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation>Op raster uitlijnen</translation>
    </message>
    <message>
        <source>Rotate &amp;45° Clockwise</source>
        <translation>&amp;45° rechtsom draaien</translation>
    </message>
    <message>
        <source>Rotate 45° degrees</source>
        <translation>45° draaien</translation>
    </message>
    <message>
        <source>Rotate 4&amp;5° Counter-Clockwise</source>
        <translation>4&amp;5° linksom draaien</translation>
    </message>
    <message>
        <source>Rotate 45° Counter-Clockwise</source>
        <translation>45° linksom draaien</translation>
    </message>
    <message>
        <source>&amp;Canvas Size...</source>
        <translation>&amp;Canvasgrootte...</translation>
    </message>
    <message>
        <source>Flip &amp;Horizontal</source>
        <translation>&amp;Horizontaal spiegelen</translation>
    </message>
    <message>
        <source>Mirror shape horizontally</source>
        <translation>Vorm horizontaal spiegelen</translation>
    </message>
    <message>
        <source>Flip &amp;Vertical</source>
        <translation>V&amp;erticaal spiegelen</translation>
    </message>
    <message>
        <source>Mirror shape vertically</source>
        <translation>Vorm verticaal spiegelen</translation>
    </message>
    <message>
        <source>Move to &amp;Front</source>
        <translation>Naar voor&amp;grond</translation>
    </message>
    <message>
        <source>Bring shape to the front in Z-Order</source>
        <translation>Vorm naar de voorgrond brengen in de Z-volgorde</translation>
    </message>
    <message>
        <source>Move to &amp;Back</source>
        <translation>Naar achtergron&amp;d</translation>
    </message>
    <message>
        <source>Send shape to back in Z-Order</source>
        <translation>Vorm naar de achtergrond sturen in de Z-volgorde</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Uitzoomen</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Inzoomen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Zoom to &amp;Actual Size</source>
        <translation>Zoomen naar &amp;werkelijke grootte</translation>
    </message>
    <message>
        <source>Scale 1:1</source>
        <translation>Schaal 1:1</translation>
    </message>
    <message>
        <source>Cle&amp;ar background</source>
        <translation>Achtergrond &amp;wissen</translation>
    </message>
    <message>
        <source>Clear background</source>
        <translation>Achtergrond wissen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opnieuw &amp;uitvoeren</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw uitvoeren</translation>
    </message>
    <message>
        <source>&amp;Open Workbook...</source>
        <translation>Werkmap &amp;openen...</translation>
    </message>
    <message>
        <source>Open Workbook</source>
        <translation>Werkmap openen</translation>
    </message>
    <message>
        <source>Save Workbook &amp;As...</source>
        <translation>Werkmap opslaan a&amp;ls...</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>K&amp;nippen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Paste into &amp;new slide</source>
        <translation>Plakken in nieuwe d&amp;ia</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Alles selecteren</translation>
    </message>
    <message>
        <source>&amp;Deselect All</source>
        <translation>Alles d&amp;eselecteren</translation>
    </message>
    <message>
        <source>&amp;Fit To Window</source>
        <translation>&amp;Aanpassen aan venster</translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation>&amp;Raster weergeven</translation>
    </message>
    <message>
        <source>R&amp;esize...</source>
        <translation>&amp;Formaat wijzigen...</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Opnieuw instellen...</translation>
    </message>
    <message>
        <source>Rotate &amp;90° Clockwise</source>
        <translation>&amp;90° rechtsom draaien</translation>
    </message>
    <message>
        <source>Rotate 9&amp;0° Counter-Clockwise</source>
        <translation>9&amp;0° linksom draaien</translation>
    </message>
    <message>
        <source>Rotate &amp;180° Clockwise</source>
        <translation>&amp;180° rechtsom draaien</translation>
    </message>
    <message>
        <source>Rotate C&amp;ustom...</source>
        <translation>&amp;Aangepast draaien...</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>Help-&amp;onderwerpen</translation>
    </message>
    <message>
        <source>T&amp;utorials</source>
        <translation>&amp;Zelfstudies</translation>
    </message>
    <message>
        <source>Rel&amp;ocate Toolbars</source>
        <translation>Werkbalken &amp;verplaatsen</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Over...</translation>
    </message>
    <message>
        <source>Fit to &amp;Width</source>
        <translation>Aanpassen aan &amp;breedte</translation>
    </message>
    <message>
        <source>Fit to Width</source>
        <translation>Aanpassen aan breedte</translation>
    </message>
    <message>
        <source>Fit to &amp;Height</source>
        <translation>Aanpassen aan &amp;hoogte</translation>
    </message>
    <message>
        <source>Fit to Height</source>
        <translation>Aanpassen aan hoogte</translation>
    </message>
    <message>
        <source>Show &amp;History</source>
        <translation>&amp;Geschiedenis weergeven</translation>
    </message>
    <message>
        <source>Cl&amp;ose Polygon</source>
        <translation>Veelhoek &amp;sluiten</translation>
    </message>
    <message>
        <source>Show &amp;Bookmarks</source>
        <translation>&amp;Bladwijzers weergeven</translation>
    </message>
    <message>
        <source>Show Bookmarks</source>
        <translation>Bladwijzers weergeven</translation>
    </message>
    <message>
        <source>RestoreImageToOriginalSize</source>
        <translation>RestoreImageToOriginalSize</translation>
    </message>
    <message>
        <source>Restore To Original Size</source>
        <translation>Oorspronkelijke grootte herstellen</translation>
    </message>
    <message>
        <source>&amp;New Workbook</source>
        <translation>&amp;Nieuwe werkmap</translation>
    </message>
    <message>
        <source>Listen for clients</source>
        <translation>Luisteren naar clients</translation>
    </message>
    <message>
        <source>Connect to server</source>
        <translation>Verbinden met server</translation>
    </message>
    <message>
        <source>From &amp;File...</source>
        <translation>Uit &amp;bestand...</translation>
    </message>
    <message>
        <source>From &amp;Clipboard</source>
        <translation>Van &amp;klembord</translation>
    </message>
    <message>
        <source>&amp;Not Scaled</source>
        <translation>&amp;Niet geschaald</translation>
    </message>
    <message>
        <source>&amp;Scaled</source>
        <translation>&amp;Geschaald</translation>
    </message>
    <message>
        <source>S&amp;tretched</source>
        <translation>&amp;Uitgerekt</translation>
    </message>
    <message>
        <source>Cente&amp;red</source>
        <translation>Ge&amp;centreerd</translation>
    </message>
    <message>
        <source>&amp;Tiled</source>
        <translation>Naast &amp;elkaar</translation>
    </message>
    <message>
        <source>Du&amp;plicate Slide</source>
        <translation>Dia &amp;dupliceren</translation>
    </message>
    <message>
        <source>Dele&amp;te Empty Slides</source>
        <translation>&amp;Lege dia&apos;s verwijderen</translation>
    </message>
    <message>
        <source>Pause Session</source>
        <translation>Sessie pauzeren</translation>
    </message>
    <message>
        <source>Hide Connect Menu</source>
        <translation>Menu Verbinden verbergen</translation>
    </message>
    <message>
        <source>&amp;Bring Forward</source>
        <translation>Naar &amp;voren</translation>
    </message>
    <message>
        <source>Bring shape forward in the Z-Order</source>
        <translation>Vorm naar voren brengen in de Z-volgorde</translation>
    </message>
    <message>
        <source>&amp;Send Backward</source>
        <translation>Naar ach&amp;teren</translation>
    </message>
    <message>
        <source>Send shape backward in the Z-Order</source>
        <translation>Vorm naar achteren sturen in de Z-volgorde</translation>
    </message>
    <message>
        <source>Cle&amp;ar Slide</source>
        <translation>Dia &amp;wissen</translation>
    </message>
    <message>
        <source>Clear Slide</source>
        <translation>Dia wissen</translation>
    </message>
    <message>
        <source>&amp;Start Sharing Board</source>
        <translation>Bord &amp;delen starten</translation>
    </message>
    <message>
        <source>Resume Session</source>
        <translation>Sessie hervatten</translation>
    </message>
    <message>
        <source>&amp;Pointer</source>
        <translation>&amp;Aanwijzer</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Aanwijzer</translation>
    </message>
    <message>
        <source>swapColors</source>
        <translation>swapColors</translation>
    </message>
    <message>
        <source>Swap Colors</source>
        <translation>Kleuren omwisselen</translation>
    </message>
    <message>
        <source>defaultColors</source>
        <translation>defaultColors</translation>
    </message>
    <message>
        <source>Reset to Default Colors</source>
        <translation>Standaardkleuren herstellen</translation>
    </message>
    <message>
        <source>Promote to Presenter</source>
        <translation>Promoveren tot presentator</translation>
    </message>
    <message>
        <source>S&amp;top Sharing Board</source>
        <translation>Bord delen s&amp;toppen</translation>
    </message>
    <message>
        <source>Stop Sharing Board</source>
        <translation>Bord delen stoppen</translation>
    </message>
    <message>
        <source>Take Presentation</source>
        <translation>Presentatie overnemen</translation>
    </message>
    <message>
        <source>Make Me Moderator</source>
        <translation>Mij moderator maken</translation>
    </message>
    <message>
        <source>Make Me Presenter</source>
        <translation>Mij presentator maken</translation>
    </message>
    <message>
        <source>Lose connection</source>
        <translation>Verbinding verliezen</translation>
    </message>
    <message>
        <source>Pause Presentation (debug)</source>
        <translation>Presentatie pauzeren (debug)</translation>
    </message>
    <message>
        <source>Save Slide As &amp;Image</source>
        <translation>Dia opslaan als &amp;afbeelding</translation>
    </message>
    <message>
        <source>Save Slide As Image</source>
        <translation>Dia opslaan als afbeelding</translation>
    </message>
    <message>
        <source>New BPMN Slide</source>
        <translation>Nieuwe BPMN-dia</translation>
    </message>
    <message>
        <source>&amp;Print Workbook...</source>
        <translation>Werkmap afdr&amp;ukken...</translation>
    </message>
    <message>
        <source>Print Workbook</source>
        <translation>Werkmap afdrukken</translation>
    </message>
    <message>
        <source>Add Unknown Command</source>
        <translation>Onbekende opdracht toevoegen</translation>
    </message>
    <message>
        <source>Allow Student Pointers</source>
        <translation>Aanwijzers van leerlingen toestaan</translation>
    </message>
    <message>
        <source>Allow Students to use pointers</source>
        <translation>Leerlingen aanwijzers laten gebruiken</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>Aanwijzers</translation>
    </message>
    <message>
        <source>Add Movie Shape</source>
        <translation>Filmvorm toevoegen</translation>
    </message>
    <message>
        <source>Duplicate Shared Slide for Guests</source>
        <translation>Gedeelde dia dupliceren voor gasten</translation>
    </message>
    <message>
        <source>New Snapshot from Slide</source>
        <translation>Nieuwe momentopname van dia</translation>
    </message>
    <message>
        <source>Compress Workbook</source>
        <translation>Werkmap comprimeren</translation>
    </message>
    <message>
        <source>Compress And Save Workbook...</source>
        <translation>Werkmap comprimeren en opslaan...</translation>
    </message>
    <message>
        <source>Configure Text Defaults...</source>
        <translation>Standaardtekst configureren...</translation>
    </message>
    <message>
        <source>Open from Cloud</source>
        <translation>Openen vanuit cloud</translation>
    </message>
    <message>
        <source>Upload Workbook to Cloud</source>
        <translation>Werkmap naar cloud uploaden</translation>
    </message>
    <message>
        <source>Reload Slide</source>
        <translation>Dia opnieuw laden</translation>
    </message>
    <message>
        <source>From URL...</source>
        <translation>Van URL...</translation>
    </message>
    <message>
        <source>Test Cloud Access</source>
        <translation>Cloudtoegang testen</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Bladwijzers</translation>
    </message>
    <message>
        <source>Add bookmark (Ctrl+K)</source>
        <translation>Bladwijzer toevoegen (Ctrl+K)</translation>
    </message>
    <message>
        <source>Remove bookmark</source>
        <translation>Bladwijzer verwijderen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessie</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objecten</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>Achter&amp;grond</translation>
    </message>
    <message>
        <source>From Library</source>
        <translation>Uit bibliotheek</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
</context>
<context>
    <name>WizardHostSession</name>
    <message>
        <source>Host A Session Wizard</source>
        <translation>Wizard Sessie organiseren</translation>
    </message>
    <message>
        <source>Host Now</source>
        <translation>Nu organiseren</translation>
    </message>
</context>
<context>
    <name>WizardHostSessionPage1</name>
    <message>
        <source>Available Meetings:</source>
        <translation>Beschikbare vergaderingen:</translation>
    </message>
    <message>
        <source>Access Code:</source>
        <translation>Toegangscode:</translation>
    </message>
    <message>
        <source>Dial using VoIP:</source>
        <translation>Bellen via VoIP:</translation>
    </message>
    <message>
        <source>Start sharing immediately:</source>
        <translation>Direct beginnen met delen:</translation>
    </message>
    <message>
        <source>Guests will see participant list:</source>
        <translation>Gasten zien deelnemerslijst:</translation>
    </message>
    <message>
        <source>Guests can public chat:</source>
        <translation>Gasten kunnen openbaar chatten:</translation>
    </message>
    <message>
        <source>Guest-to-Guest private chat:</source>
        <translation>Privéchat tussen gasten:</translation>
    </message>
    <message>
        <source>Mute Guests when they Join:</source>
        <translation>Gasten dempen bij deelname:</translation>
    </message>
    <message>
        <source>Guests can UnMute themselves:</source>
        <translation>Gasten kunnen eigen demping opheffen:</translation>
    </message>
    <message>
        <source>Voice dial-in number:</source>
        <translation>Inbelnummer voor spraak:</translation>
    </message>
    <message>
        <source>Moderator access code:</source>
        <translation>Toegangscode moderator:</translation>
    </message>
    <message>
        <source>Guest access code:</source>
        <translation>Toegangscode gast:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Selecteren...</translation>
    </message>
    <message>
        <source>Host A Meeting</source>
        <translation>Vergadering organiseren</translation>
    </message>
    <message>
        <source>Selected Planned Session or Create New Meeting</source>
        <translation>Kies een geplande sessie of maak een nieuwe vergadering</translation>
    </message>
    <message>
        <source>%1 with PIN %2</source>
        <translation>%1 met pincode %2</translation>
    </message>
    <message>
        <source>  (VoIP not available)</source>
        <translation>  (VoIP niet beschikbaar)</translation>
    </message>
    <message>
        <source>Create Meeting</source>
        <translation>Vergadering maken</translation>
    </message>
    <message>
        <source>Edit Meeting</source>
        <translation>Vergadering bewerken</translation>
    </message>
    <message>
        <source>Please create a new session first</source>
        <translation>Maak eerst een nieuwe sessie</translation>
    </message>
</context>
<context>
    <name>WizardInvite</name>
    <message>
        <source>Invite Wizard</source>
        <translation>Wizard Uitnodigen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>For voice teleconferencing, please dial &lt;b&gt;%1&lt;/b&gt; and enter PIN: &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>Bel voor spraakteleconferentie &lt;b&gt;%1&lt;/b&gt; en voer de pincode in: &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>WizardInviteEMail</name>
    <message>
        <source>Invite Others By Email</source>
        <translation>Anderen uitnodigen per e-mail</translation>
    </message>
    <message>
        <source>Please follow these Instructions</source>
        <translation>Volg deze instructies</translation>
    </message>
    <message>
        <source>Please follow these Instructions to Invite Others to the Session %1</source>
        <translation>Volg deze instructies om anderen uit te nodigen voor sessie %1</translation>
    </message>
    <message>
        <source>Please enter the guest email addresses (separated by commas) and click &lt;b&gt;Send Email&lt;/b&gt;</source>
        <translation>Voer de e-mailadressen van de gasten in (gescheiden door komma&apos;s) en klik op &lt;b&gt;E-mail verzenden&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>E-mail verzenden</translation>
    </message>
    <message>
        <source>Prompt guest for name and email</source>
        <translation>Gast om naam en e-mailadres vragen</translation>
    </message>
    <message>
        <source>Provide remote support</source>
        <translation>Ondersteuning op afstand bieden</translation>
    </message>
    <message>
        <source>Use teleconferencing</source>
        <translation>Teleconferentie gebruiken</translation>
    </message>
    <message>
        <source>guest@example.com</source>
        <translation>guest@example.com</translation>
    </message>
    <message>
        <source>Please enter one or more e-mail addresses separated by a comma</source>
        <translation>Voer een of meer e-mailadressen in, gescheiden door een komma</translation>
    </message>
    <message>
        <source>Please fix the invalid email address in the list</source>
        <translation>Corrigeer het ongeldige e-mailadres in de lijst</translation>
    </message>
    <message>
        <source>Sending the email invitation...</source>
        <translation>E-mailuitnodiging wordt verzonden...</translation>
    </message>
    <message>
        <source>The email invitation could not be sent. Please try again.</source>
        <translation>De e-mailuitnodiging kon niet worden verzonden. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Email invitation was sent</source>
        <translation>E-mailuitnodiging is verzonden</translation>
    </message>
    <message>
        <source>Error:  Please send email first or cancel</source>
        <translation>Fout:  verzend eerst de e-mail of annuleer</translation>
    </message>
</context>
<context>
    <name>WizardInviteIM</name>
    <message>
        <source>Invite Others By Instant Messenger</source>
        <translation>Anderen uitnodigen via chatprogramma</translation>
    </message>
    <message>
        <source>Please follow these Instructions</source>
        <translation>Volg deze instructies</translation>
    </message>
    <message>
        <source>Please follow these Instructions to Invite Others to the Session %1</source>
        <translation>Volg deze instructies om anderen uit te nodigen voor sessie %1</translation>
    </message>
    <message>
        <source>Open your Instant Messenger and PASTE the &lt;b&gt;Invite Message&lt;/b&gt; from your clipboard.</source>
        <translation>Open uw chatprogramma en PLAK het &lt;b&gt;uitnodigingsbericht&lt;/b&gt; van uw klembord.</translation>
    </message>
    <message>
        <source>Prompt guest for name and email</source>
        <translation>Gast om naam en e-mailadres vragen</translation>
    </message>
    <message>
        <source>Provide remote support</source>
        <translation>Ondersteuning op afstand bieden</translation>
    </message>
    <message>
        <source>Use teleconferencing</source>
        <translation>Teleconferentie gebruiken</translation>
    </message>
    <message>
        <source>Please join me at %1%2</source>
        <translation>Doe mee op %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Invite Message&lt;/b&gt; is already in your clipboard:&lt;br /&gt;%1</source>
        <translation>Het &lt;b&gt;uitnodigingsbericht&lt;/b&gt; staat al op uw klembord:&lt;br /&gt;%1</translation>
    </message>
</context>
<context>
    <name>WizardInvitePhone</name>
    <message>
        <source>Invite Others By Telephone</source>
        <translation>Anderen uitnodigen per telefoon</translation>
    </message>
    <message>
        <source>Please follow these Instructions</source>
        <translation>Volg deze instructies</translation>
    </message>
    <message>
        <source>Please follow these Instructions to Invite Others to the Session %1</source>
        <translation>Volg deze instructies om anderen uit te nodigen voor sessie %1</translation>
    </message>
    <message>
        <source>Please ask your guests to:&lt;ol&gt;&lt;li&gt;&lt;p&gt;Open their web browser and go to &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Now Click on &quot;Join a Meeting&quot;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Enter the Access Code: &lt;b&gt;%2&lt;/b&gt;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Enter their Name as they would like it to show in the Participant List and Email Address&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Check &quot;Remember Me&quot; if they want to avoid retyping this information in future&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Now Click on the &quot;Join&quot; or &quot;Get Remote Support&quot; button to connect to your Session&lt;/p&gt;&lt;/li&gt;%3&lt;/ol&gt;</source>
        <translation>Vraag uw gasten om:&lt;ol&gt;&lt;li&gt;&lt;p&gt;Hun webbrowser te openen en naar &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; te gaan&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Op &quot;Join a Meeting&quot; te klikken&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;De toegangscode in te voeren: &lt;b&gt;%2&lt;/b&gt;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Hun naam zoals die in de deelnemerslijst moet verschijnen en hun e-mailadres in te voeren&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;&quot;Remember Me&quot; aan te vinken als ze deze gegevens in de toekomst niet opnieuw willen typen&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Op de knop &quot;Join&quot; of &quot;Get Remote Support&quot; te klikken om verbinding te maken met uw sessie&lt;/p&gt;&lt;/li&gt;%3&lt;/ol&gt;</translation>
    </message>
</context>
<context>
    <name>WizardInviteSelect</name>
    <message>
        <source>Select...</source>
        <translation>Selecteren...</translation>
    </message>
    <message>
        <source>Invite Others</source>
        <translation>Anderen uitnodigen</translation>
    </message>
    <message>
        <source>How would You like to Invite Others</source>
        <translation>Hoe wilt u anderen uitnodigen</translation>
    </message>
    <message>
        <source>How would You like to Invite Others to the Session %1</source>
        <translation>Hoe wilt u anderen uitnodigen voor sessie %1</translation>
    </message>
    <message>
        <source>Available Sessions:</source>
        <translation>Beschikbare sessies:</translation>
    </message>
    <message>
        <source>Invite Someone over the &amp;Telephone</source>
        <translation>Iemand uitnodigen per &amp;telefoon</translation>
    </message>
    <message>
        <source>Invite Someone by &amp;Instant Messenger</source>
        <translation>Iemand uitnodigen via &amp;chatprogramma</translation>
    </message>
    <message>
        <source>Invite Someone by &amp;Email</source>
        <translation>Iemand uitnodigen per &amp;e-mail</translation>
    </message>
</context>
<context>
    <name>Xps</name>
    <message>
        <source>The web server %1 is reached over plain http: your password and location key travel unencrypted. Use an https address for the web server.</source>
        <translation>De webserver %1 wordt bereikt via gewoon http: uw wachtwoord en locatiesleutel gaan onversleuteld over het netwerk. Gebruik een https-adres voor de webserver.</translation>
    </message>
    <message>
        <source>Failed Initial Connectivity Test to Server %1.</source>
        <translation>Eerste connectiviteitstest met server %1 mislukt.</translation>
    </message>
    <message>
        <source>Your account is not active.</source>
        <translation>Uw account is niet actief.</translation>
    </message>
    <message>
        <source>Please click OK to open a browser to:</source>
        <translation>Klik op OK om een browser te openen naar:</translation>
    </message>
    <message>
        <source>No Data Servers Available</source>
        <translation>Geen dataservers beschikbaar</translation>
    </message>
    <message>
        <source>Could Not Connect to the Web Server</source>
        <translation>Kan geen verbinding maken met de webserver</translation>
    </message>
    <message>
        <source>Unknown Server Response (%1).  Please try again.</source>
        <translation>Onbekend serverantwoord (%1).  Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Invalid or empty file cannot be uploaded: &apos;%1&apos;</source>
        <translation>Ongeldig of leeg bestand kan niet worden geüpload: &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>addRoom</name>
    <message>
        <source>Add New Room</source>
        <translation>Nieuwe ruimte toevoegen</translation>
    </message>
    <message>
        <source>Enter New Room Name</source>
        <translation>Voer de naam van de nieuwe ruimte in</translation>
    </message>
    <message>
        <source>You are now being directed to the Room Info page where you can adjust the settings for your room.</source>
        <translation>U wordt nu doorgestuurd naar de pagina Ruimte-info, waar u de instellingen van uw ruimte kunt aanpassen.</translation>
    </message>
</context>
<context>
    <name>sipx</name>
    <message>
        <source>Failed to create voice stack %1</source>
        <translation>Spraakstack %1 maken mislukt</translation>
    </message>
    <message>
        <source>Error creating transport %1</source>
        <translation>Fout bij maken van transport %1</translation>
    </message>
    <message>
        <source>Error starting voice stack %1</source>
        <translation>Fout bij starten van spraakstack %1</translation>
    </message>
    <message>
        <source>Could not detect a sound output device.  Please connect a speaker or headset and try again.</source>
        <translation>Geen geluidsuitvoerapparaat gevonden.  Sluit een luidspreker of headset aan en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>There was an error connecting to the voice server: %1</source>
        <translation>Er is een fout opgetreden bij het verbinden met de spraakserver: %1</translation>
    </message>
    <message>
        <source>The sound device could not be switched: the sound system does not answer. The call keeps its devices until it does.</source>
        <translation>Het geluidsapparaat kon niet worden gewisseld: het geluidssysteem antwoordt niet. Het gesprek houdt zijn apparaten tot het antwoordt.</translation>
    </message>
</context>
<context>
    <name>tq4</name>
    <message>
        <source>Error Loading Locale</source>
        <translation>Fout bij laden van taal</translation>
    </message>
    <message>
        <source>Could not load the language file.
Please make sure the lang_*.qm is in the correct folder.</source>
        <translation>Kan het taalbestand niet laden.
Controleer of lang_*.qm in de juiste map staat.</translation>
    </message>
    <message>
        <source>TQ%1 on %2</source>
        <translation>TQ%1 op %2</translation>
    </message>
    <message>
        <source>Running as Administrator</source>
        <translation>Uitgevoerd als administrator</translation>
    </message>
    <message>
        <source>Run as Administrator</source>
        <translation>Uitvoeren als administrator</translation>
    </message>
    <message>
        <source>Disconnect from Call and Close Application?</source>
        <translation>Gesprek verbreken en toepassing sluiten?</translation>
    </message>
    <message>
        <source>Annotate Menu</source>
        <translation>Menu Annoteren</translation>
    </message>
    <message>
        <source>Shared Whiteboard</source>
        <translation>Gedeeld whiteboard</translation>
    </message>
    <message>
        <source>Desktop Annotations</source>
        <translation>Bureaubladannotaties</translation>
    </message>
    <message>
        <source>Could not start/stop the recording.<byte value="xd"/>
Information Code: The operation timed out.</source>
        <translation>Kan de opname niet starten/stoppen.<byte value="xd"/>
Informatiecode: time-out van de bewerking.</translation>
    </message>
    <message>
        <source>Error loading font </source>
        <translation>Fout bij laden van lettertype </translation>
    </message>
    <message>
        <source>Welcome Screen</source>
        <translation>Welkomstscherm</translation>
    </message>
    <message>
        <source>Presenter &amp;Module Loaded</source>
        <translation>Presentator&amp;module geladen</translation>
    </message>
    <message>
        <source>Load Presenter &amp;Module</source>
        <translation>Presentator&amp;module laden</translation>
    </message>
    <message>
        <source>Presenter &amp;Module Unavailable</source>
        <translation>Presentator&amp;module niet beschikbaar</translation>
    </message>
    <message>
        <source>Do you want to hang up the current call to dial another call?</source>
        <translation>Wilt u het huidige gesprek beëindigen om een ander nummer te bellen?</translation>
    </message>
    <message>
        <source>voicemail</source>
        <translation>voicemailbericht</translation>
    </message>
    <message>
        <source>voicemails</source>
        <translation>voicemailberichten</translation>
    </message>
    <message>
        <source>Add &amp;New Meeting</source>
        <translation>&amp;Nieuwe vergadering toevoegen</translation>
    </message>
    <message>
        <source>H&amp;ost a Meeting</source>
        <translation>Vergadering &amp;organiseren</translation>
    </message>
    <message>
        <source>&amp;Join a Meeting</source>
        <translation>&amp;Deelnemen aan vergadering</translation>
    </message>
    <message>
        <source>Account Settings</source>
        <translation>Accountinstellingen</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Netwerkinstellingen</translation>
    </message>
    <message>
        <source>Audio Tuning &amp;Wizard</source>
        <translation>&amp;Wizard audio-afstemming</translation>
    </message>
    <message>
        <source>&amp;Invite Others</source>
        <translation>Anderen &amp;uitnodigen</translation>
    </message>
    <message>
        <source>&amp;Lock Meeting</source>
        <translation>Vergadering &amp;vergrendelen</translation>
    </message>
    <message>
        <source>Un&amp;lock Meeting</source>
        <translation>Vergadering ont&amp;grendelen</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Bijwerken...</translation>
    </message>
    <message>
        <source>Raise &amp;Hand</source>
        <translation>&amp;Hand opsteken</translation>
    </message>
    <message>
        <source>Lower &amp;Hand</source>
        <translation>&amp;Hand laten zakken</translation>
    </message>
    <message>
        <source>Mute My &amp;Mic</source>
        <translation>&amp;Mijn microfoon dempen</translation>
    </message>
    <message>
        <source>Unmute My &amp;Mic</source>
        <translation>Demping van &amp;mijn microfoon opheffen</translation>
    </message>
    <message>
        <source>Mute E&amp;veryone</source>
        <translation>&amp;Iedereen dempen</translation>
    </message>
    <message>
        <source>&amp;Unmute Everyone</source>
        <translation>Demping van iedereen &amp;opheffen</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Verbinding verbreken</translation>
    </message>
    <message>
        <source>&amp;Disconnect Myself</source>
        <translation>Mijn &amp;verbinding verbreken</translation>
    </message>
    <message>
        <source>Disconnect &amp;Everyone</source>
        <translation>&amp;Iedereen verbreken</translation>
    </message>
    <message>
        <source>E&amp;xit Application</source>
        <translation>Toepassing &amp;afsluiten</translation>
    </message>
    <message>
        <source>View P&amp;resentation</source>
        <translation>P&amp;resentatie weergeven</translation>
    </message>
    <message>
        <source>Hide P&amp;resentation</source>
        <translation>P&amp;resentatie verbergen</translation>
    </message>
    <message>
        <source>&amp;Start Presenting</source>
        <translation>Presenteren &amp;starten</translation>
    </message>
    <message>
        <source>&amp;Stop Presenting</source>
        <translation>Presenteren &amp;stoppen</translation>
    </message>
    <message>
        <source>Presentation Set&amp;tings</source>
        <translation>Presentatie-ins&amp;tellingen</translation>
    </message>
    <message>
        <source>Pause &amp;Presentation</source>
        <translation>Presentatie &amp;pauzeren</translation>
    </message>
    <message>
        <source>Resume &amp;Presentation</source>
        <translation>Presentatie &amp;hervatten</translation>
    </message>
    <message>
        <source>Disconnect from the Test My Setup playback?</source>
        <translation>Verbinding met het afspelen van Mijn installatie testen verbreken?</translation>
    </message>
    <message>
        <source>Enter PIN for Remote Support:</source>
        <translation>Voer de pincode in voor ondersteuning op afstand:</translation>
    </message>
    <message>
        <source>Allow %1 to take remote control of your system?</source>
        <translation>%1 toestaan uw systeem op afstand te bedienen?</translation>
    </message>
    <message>
        <source>My Number: %1</source>
        <translation>Mijn nummer: %1</translation>
    </message>
    <message>
        <source>You are already logged in at:</source>
        <translation>U bent al aangemeld op:</translation>
    </message>
    <message>
        <source>Log in from this location instead?</source>
        <translation>In plaats daarvan vanaf deze locatie aanmelden?</translation>
    </message>
    <message>
        <source>tq5 could not connect to the server.

You may be offline or blocked by a firewall or content filter.</source>
        <translation>tq5 kon geen verbinding maken met de server.

Mogelijk bent u offline of wordt u geblokkeerd door een firewall of inhoudsfilter.</translation>
    </message>
    <message>
        <source>Do you want to attempt to connect to the server again or enter offline mode?</source>
        <translation>Wilt u opnieuw proberen verbinding te maken met de server of overschakelen naar de offlinemodus?</translation>
    </message>
    <message>
        <source>Stay Offline</source>
        <translation>Offline blijven</translation>
    </message>
    <message>
        <source>Go Online</source>
        <translation>Online gaan</translation>
    </message>
    <message>
        <source> (Offline Mode)</source>
        <translation> (offlinemodus)</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Terugzetten</translation>
    </message>
    <message>
        <source>Manage Account Profiles</source>
        <translation>Accountprofielen beheren</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>Verbinding verbreken</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Verbinding verbroken</translation>
    </message>
    <message>
        <source>Your Call is Disconnected</source>
        <translation>Uw gesprek is verbroken</translation>
    </message>
    <message>
        <source>A Data Session has been added to your Phone Call</source>
        <translation>Er is een datasessie aan uw telefoongesprek toegevoegd</translation>
    </message>
    <message>
        <source>You are now Connected to your Data Session</source>
        <translation>U bent nu verbonden met uw datasessie</translation>
    </message>
    <message>
        <source>A Data Session has been removed from your Phone Call</source>
        <translation>Er is een datasessie uit uw telefoongesprek verwijderd</translation>
    </message>
    <message>
        <source>A Phone Call has been added to your Data Session</source>
        <translation>Er is een telefoongesprek aan uw datasessie toegevoegd</translation>
    </message>
    <message>
        <source>You are now Connected to your Phone Call</source>
        <translation>U bent nu verbonden met uw telefoongesprek</translation>
    </message>
    <message>
        <source>A Phone Call has been removed from your Data Session</source>
        <translation>Er is een telefoongesprek uit uw datasessie verwijderd</translation>
    </message>
    <message>
        <source>Call From: %1</source>
        <translation>Oproep van: %1</translation>
    </message>
    <message>
        <source>Meeting: %1</source>
        <translation>Vergadering: %1</translation>
    </message>
    <message>
        <source>Redialing into the room to remain in Auto Support Mode.</source>
        <translation>Opnieuw inbellen in de ruimte om in de modus automatische ondersteuning te blijven.</translation>
    </message>
    <message>
        <source> (idle)</source>
        <translation> (inactief)</translation>
    </message>
    <message>
        <source>Duration: %1 (%2)</source>
        <translation>Duur: %1 (%2)</translation>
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
        <translation>Opname bezig</translation>
    </message>
    <message>
        <source>Recording Stopped</source>
        <translation>Opname gestopt</translation>
    </message>
    <message>
        <source>Playback Started</source>
        <translation>Afspelen gestart</translation>
    </message>
    <message>
        <source>Playback Stopped</source>
        <translation>Afspelen gestopt</translation>
    </message>
    <message>
        <source>There was an error processing data from the server. Please &lt;a href=&quot;%1&quot;&gt;click here&lt;/a&gt; for assistance.</source>
        <translation>Er is een fout opgetreden bij het verwerken van gegevens van de server. &lt;a href=&quot;%1&quot;&gt;Klik hier&lt;/a&gt; voor hulp.</translation>
    </message>
    <message>
        <source>Corrupt tile detected.  Please update your client to the latest version to avoid problems viewing the remote image.</source>
        <translation>Beschadigde tegel gevonden.  Werk uw client bij naar de nieuwste versie om problemen bij het bekijken van het externe beeld te voorkomen.</translation>
    </message>
    <message>
        <source>Your Presenter Module Driver requires a REBOOT before you can share your desktop or applications.</source>
        <translation>Het stuurprogramma van uw presentatormodule vereist een HERSTART voordat u uw bureaublad of toepassingen kunt delen.</translation>
    </message>
    <message>
        <source>You were disconnected by a moderator</source>
        <translation>Uw verbinding is verbroken door een moderator</translation>
    </message>
    <message>
        <source>The meeting was ended by a moderator</source>
        <translation>De vergadering is beëindigd door een moderator</translation>
    </message>
    <message>
        <source>Your remote support request was declined.</source>
        <translation>Uw verzoek om ondersteuning op afstand is geweigerd.</translation>
    </message>
    <message>
        <source>PIN=%1</source>
        <translation>PIN=%1</translation>
    </message>
    <message>
        <source>InComing Call</source>
        <translation>Inkomende oproep</translation>
    </message>
    <message>
        <source>from</source>
        <translation>van</translation>
    </message>
    <message>
        <source>caller-id</source>
        <translation>beller-ID</translation>
    </message>
    <message>
        <source>to</source>
        <translation>aan</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Bezet</translation>
    </message>
    <message>
        <source>Voice features disabled because UDP Traffic appears to be blocked.</source>
        <translation>Spraakfuncties uitgeschakeld omdat UDP-verkeer geblokkeerd lijkt te zijn.</translation>
    </message>
    <message>
        <source>You are experiencing a problem with your audio subsystem and may require that you restart your computer.</source>
        <translation>Er is een probleem met uw audiosysteem; mogelijk moet u uw computer opnieuw opstarten.</translation>
    </message>
    <message>
        <source>%1 new and %2 old %3</source>
        <translation>%1 nieuwe en %2 oude %3</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>%1 nieuwe %2</translation>
    </message>
    <message>
        <source>Press to Dial</source>
        <translation>Druk om te bellen</translation>
    </message>
    <message>
        <source>Network cable unplugged</source>
        <translation>Netwerkkabel losgekoppeld</translation>
    </message>
    <message>
        <source>Disable &amp;VoIP</source>
        <translation>&amp;VoIP uitschakelen</translation>
    </message>
    <message>
        <source>Enable &amp;VoIP</source>
        <translation>VoIP &amp;inschakelen</translation>
    </message>
    <message>
        <source>The call could not be transferred to %1.</source>
        <translation>Het gesprek kon niet worden doorverbonden naar %1.</translation>
    </message>
    <message>
        <source>&amp;Volume Control</source>
        <translation>&amp;Volumeregeling</translation>
    </message>
    <message>
        <source>&amp;Microphone</source>
        <translation>&amp;Microfoon</translation>
    </message>
    <message>
        <source>&amp;Speakers</source>
        <translation>&amp;Luidsprekers</translation>
    </message>
    <message>
        <source>&amp;Mute All Participants</source>
        <translation>Alle deelnemers &amp;dempen</translation>
    </message>
    <message>
        <source>&amp;Unmute All Participants</source>
        <translation>Demping van alle deelnemers &amp;opheffen</translation>
    </message>
    <message>
        <source>Mute Menu</source>
        <translation>Menu Dempen</translation>
    </message>
    <message>
        <source>Disconnect Menu</source>
        <translation>Menu Verbinding verbreken</translation>
    </message>
    <message>
        <source>Presentation Menu</source>
        <translation>Menu Presentatie</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Open Recording Dialog...</source>
        <translation>Opnamevenster openen...</translation>
    </message>
    <message>
        <source>Manage My Recordings Online...</source>
        <translation>Mijn opnamen online beheren...</translation>
    </message>
    <message>
        <source>Recording Menu</source>
        <translation>Menu Opname</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Organisator</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gast</translation>
    </message>
    <message>
        <source>Moderator</source>
        <translation>Moderator</translation>
    </message>
    <message>
        <source>Presenting</source>
        <translation>Presenteert</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Ondersteund</translation>
    </message>
    <message>
        <source>Supporting</source>
        <translation>Ondersteunt</translation>
    </message>
    <message>
        <source>Playback Recording</source>
        <translation>Opname afspelen</translation>
    </message>
    <message>
        <source>Please enter the 8 digit Playback number:</source>
        <translation>Voer het 8-cijferige afspeelnummer in:</translation>
    </message>
    <message>
        <source>Rejoin Meeting</source>
        <translation>Opnieuw deelnemen aan vergadering</translation>
    </message>
    <message>
        <source>The connection to meeting %1 was lost.</source>
        <translation>De verbinding met vergadering %1 is verbroken.</translation>
    </message>
    <message>
        <source>&amp;Rejoin</source>
        <translation>&amp;Opnieuw deelnemen</translation>
    </message>
    <message>
        <source>Connection Lost</source>
        <translation>Verbinding verbroken</translation>
    </message>
    <message>
        <source>The connection to the meeting was lost.</source>
        <translation>De verbinding met de vergadering is verbroken.</translation>
    </message>
    <message numerus="yes">
        <source>The meeting could not be rejoined after %n tries.</source>
        <translation>
            <numerusform>Na %n poging kon niet opnieuw aan de vergadering worden deelgenomen.</numerusform>
            <numerusform>Na %n pogingen kon niet opnieuw aan de vergadering worden deelgenomen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tq4Class</name>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Voorkeuren</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>Show &amp;Logs</source>
        <translation>&amp;Logboeken weergeven</translation>
    </message>
    <message>
        <source>&amp;Call</source>
        <translation>&amp;Gesprek</translation>
    </message>
    <message>
        <source>Show Participant List</source>
        <translation>Deelnemerslijst weergeven</translation>
    </message>
    <message>
        <source>Show Hand Raise List</source>
        <translation>Lijst opgestoken handen weergeven</translation>
    </message>
    <message>
        <source>&amp;Text Chat</source>
        <translation>&amp;Tekstchat</translation>
    </message>
    <message>
        <source>&amp;Share</source>
        <translation>&amp;Delen</translation>
    </message>
    <message>
        <source>Check for &amp;New Version</source>
        <translation>Controleren op &amp;nieuwe versie</translation>
    </message>
    <message>
        <source>Remote &amp;Control</source>
        <translation>&amp;Bediening op afstand</translation>
    </message>
    <message>
        <source>Voicemail</source>
        <translation>Voicemail</translation>
    </message>
    <message>
        <source>Click to Lock Session</source>
        <translation>Klik om sessie te vergrendelen</translation>
    </message>
    <message>
        <source>Show Remote View</source>
        <translation>Externe weergave tonen</translation>
    </message>
    <message>
        <source>Click to Raise Your Hand</source>
        <translation>Klik om uw hand op te steken</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Sessie beëindigen</translation>
    </message>
    <message>
        <source>Pause Sharing</source>
        <translation>Delen pauzeren</translation>
    </message>
    <message>
        <source>Dock Left</source>
        <translation>Links vastzetten</translation>
    </message>
    <message>
        <source>Dock Right</source>
        <translation>Rechts vastzetten</translation>
    </message>
    <message>
        <source>Floating Window</source>
        <translation>Zwevend venster</translation>
    </message>
    <message>
        <source>Floating Window On Top</source>
        <translation>Zwevend venster altijd bovenaan</translation>
    </message>
    <message>
        <source>Test Q</source>
        <translation>Test Q</translation>
    </message>
    <message>
        <source>No Queue Memberships</source>
        <translation>Geen wachtrijlidmaatschappen</translation>
    </message>
    <message>
        <source>&amp;Login</source>
        <translation>&amp;Aanmelden</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Uitnodigen</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>Annoteren</translation>
    </message>
    <message>
        <source>System &amp;Information</source>
        <translation>Systeem&amp;informatie</translation>
    </message>
    <message>
        <source>&amp;Support</source>
        <translation>&amp;Ondersteuning</translation>
    </message>
    <message>
        <source>Speaker Phone</source>
        <translation>Luidsprekertelefoon</translation>
    </message>
    <message>
        <source>Load Presenter &amp;Module</source>
        <translation>Presentator&amp;module laden</translation>
    </message>
    <message>
        <source>&amp;SIP</source>
        <translation>&amp;SIP</translation>
    </message>
    <message>
        <source>Enable &amp;VoIP</source>
        <translation>VoIP &amp;inschakelen</translation>
    </message>
    <message>
        <source>Audio Tuning Wizard</source>
        <translation>Wizard audio-afstemming</translation>
    </message>
    <message>
        <source>Call Info</source>
        <translation>Oproepinfo</translation>
    </message>
    <message>
        <source>What&apos;s New...</source>
        <translation>Wat is er nieuw...</translation>
    </message>
    <message>
        <source>Upload Logs to Support Team</source>
        <translation>Logboeken uploaden naar supportteam</translation>
    </message>
    <message>
        <source>Upload Screen Shot to Support Team</source>
        <translation>Schermafbeelding uploaden naar supportteam</translation>
    </message>
    <message>
        <source>What Am I Sending</source>
        <translation>Wat verzend ik</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Viewer Scaling</source>
        <translation>Schaling weergave</translation>
    </message>
    <message>
        <source>Create Shortcut</source>
        <translation>Snelkoppeling maken</translation>
    </message>
    <message>
        <source>Run as Administrator</source>
        <translation>Uitvoeren als administrator</translation>
    </message>
    <message>
        <source>język polski</source>
        <translation>język polski</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engels</translation>
    </message>
    <message>
        <source>New Translation</source>
        <translation>Nieuwe vertaling</translation>
    </message>
    <message>
        <source>Português</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Manage Account Profiles</source>
        <translation>Accountprofielen beheren</translation>
    </message>
    <message>
        <source>SIP TCP Signalling</source>
        <translation>SIP-signalering via TCP</translation>
    </message>
    <message>
        <source>Splash Screen</source>
        <translation>Opstartscherm</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinees</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>sdg</source>
        <translation>sdg</translation>
    </message>
    <message>
        <source>Leave Meeting</source>
        <translation>Vergadering verlaten</translation>
    </message>
    <message>
        <source>Manage Moderators</source>
        <translation>Moderators beheren</translation>
    </message>
    <message>
        <source>Set Automatic Remote Support</source>
        <translation>Automatische ondersteuning op afstand instellen</translation>
    </message>
    <message>
        <source>Clear Web Cache</source>
        <translation>Webcache wissen</translation>
    </message>
    <message>
        <source>Go Online</source>
        <translation>Online gaan</translation>
    </message>
    <message>
        <source>Login...</source>
        <translation>Aanmelden...</translation>
    </message>
    <message>
        <source>Meeting Feedback</source>
        <translation>Feedback over vergadering</translation>
    </message>
    <message>
        <source>Use Web Whiteboard</source>
        <translation>Webwhiteboard gebruiken</translation>
    </message>
    <message>
        <source>Reload Web Whiteboard</source>
        <translation>Webwhiteboard opnieuw laden</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreaans</translation>
    </message>
    <message>
        <source>Developer Function</source>
        <translation>Ontwikkelaarsfunctie</translation>
    </message>
    <message>
        <source>Play Recording...</source>
        <translation>Opname afspelen...</translation>
    </message>
    <message>
        <source>Live Support</source>
        <translation>Live ondersteuning</translation>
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
        <translation>Chinees (traditioneel)</translation>
    </message>
    <message>
        <source>TQ4</source>
        <translation>TQ4</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>TqPhone</source>
        <translation>TqPhone</translation>
    </message>
    <message>
        <source>Dial Number</source>
        <translation>Nummer kiezen</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Enter Access Code or Voice Number Here</source>
        <translation>Voer hier de toegangscode of het spraaknummer in</translation>
    </message>
    <message>
        <source>HangUp</source>
        <translation>Ophangen</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Bellen</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Beantwoorden</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Dempen opheffen</translation>
    </message>
    <message>
        <source>My Recordings</source>
        <translation>Mijn opnamen</translation>
    </message>
    <message>
        <source>How-to Videos</source>
        <translation>Instructievideo&apos;s</translation>
    </message>
    <message>
        <source>My Sessions</source>
        <translation>Mijn sessies</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Deelnemerslijst</translation>
    </message>
    <message>
        <source>Click on a name to provide remote control, co-presenter or remote support functionality.</source>
        <translation>Klik op een naam om bediening op afstand, medepresentatie of ondersteuning op afstand te bieden.</translation>
    </message>
    <message>
        <source>Hand Raise</source>
        <translation>Opgestoken handen</translation>
    </message>
    <message>
        <source>Auto Accept</source>
        <translation>Automatisch accepteren</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Select the person you want to chat to</source>
        <translation>Selecteer de persoon met wie u wilt chatten</translation>
    </message>
    <message>
        <source>Enter Chat Here:</source>
        <translation>Typ hier uw bericht:</translation>
    </message>
    <message>
        <source>Click here to always view most recent chat</source>
        <translation>Klik hier om altijd de nieuwste chat te zien</translation>
    </message>
    <message>
        <source>Click here to send your text chat</source>
        <translation>Klik hier om uw chatbericht te verzenden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Taal selecteren</translation>
    </message>
    <message>
        <source>Select Account Profile</source>
        <translation>Accountprofiel selecteren</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtra</translation>
    </message>
    <message>
        <source>&amp;Audio</source>
        <translation>&amp;Audio</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Encrypted Chat and Presentation</source>
        <translation>Versleutelde chat en presentatie</translation>
    </message>
</context>
<context>
    <name>tqApp</name>
    <message>
        <source>Disconnect from Call and Close Application?</source>
        <translation>Gesprek verbreken en toepassing sluiten?</translation>
    </message>
    <message>
        <source>Disconnect from Call and Suspend?</source>
        <translation>Gesprek verbreken en slaapstand activeren?</translation>
    </message>
</context>
<context>
    <name>tqphone</name>
    <message>
        <source>VoIP: In Coming Call</source>
        <translation>VoIP: inkomende oproep</translation>
    </message>
    <message>
        <source>from</source>
        <translation>van</translation>
    </message>
    <message>
        <source>caller-id</source>
        <translation>beller-ID</translation>
    </message>
    <message>
        <source>to</source>
        <translation>aan</translation>
    </message>
    <message>
        <source>The voice engine %1 could not be loaded, so calls are not available. Installing the client again may repair it.</source>
        <translation>De spraakengine %1 kon niet worden geladen, dus bellen is niet beschikbaar. Het opnieuw installeren van de client kan dit herstellen.</translation>
    </message>
</context>
<context>
    <name>updater</name>
    <message>
        <source>A required update must be installed before you can continue.</source>
        <translation>Er moet een verplichte update worden geïnstalleerd voordat u verder kunt gaan.</translation>
    </message>
    <message>
        <source>A new version of the client software is available for download.</source>
        <translation>Er is een nieuwe versie van de clientsoftware beschikbaar om te downloaden.</translation>
    </message>
    <message>
        <source>&amp;Start Download</source>
        <translation>Download &amp;starten</translation>
    </message>
    <message>
        <source>&amp;Start Install</source>
        <translation>Installatie &amp;starten</translation>
    </message>
    <message>
        <source>Download size error.  Expected %1 bytes, but received %2 bytes.  Please try again</source>
        <translation>Fout in downloadgrootte.  %1 bytes verwacht, maar %2 bytes ontvangen.  Probeer het opnieuw</translation>
    </message>
    <message>
        <source>Incomplete download.  Please try again</source>
        <translation>Onvolledige download.  Probeer het opnieuw</translation>
    </message>
</context>
<context>
    <name>updaterClass</name>
    <message>
        <source>0% Downloaded</source>
        <translation>0% gedownload</translation>
    </message>
    <message>
        <source>na</source>
        <translation>na</translation>
    </message>
    <message>
        <source>&amp;Cancel Download</source>
        <translation>Download &amp;annuleren</translation>
    </message>
    <message>
        <source>&amp;Start Download</source>
        <translation>Download &amp;starten</translation>
    </message>
</context>
</TS>
