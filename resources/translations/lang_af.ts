<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="af_ZA">
<context>
    <name></name>
    <message>
        <source>Hand Raise</source>
        <translation>Opgesteekte hande</translation>
    </message>
    <message>
        <source>Choose a Room</source>
        <translation>Kies &apos;n kamer</translation>
    </message>
    <message>
        <source>Add a Room</source>
        <translation>Voeg &apos;n kamer by</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Naam:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Access Code:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Toegangskode:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlaat</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Sluit aan</translation>
    </message>
    <message>
        <source>Click here to enable or disable scaling of the shared screen</source>
        <translation>Klik hier om skalering van die gedeelde skerm aan of af te skakel</translation>
    </message>
    <message>
        <source>Show Board Only</source>
        <translation>Wys slegs bord</translation>
    </message>
    <message>
        <source>Show Screen and Board</source>
        <translation>Wys skerm en bord</translation>
    </message>
    <message>
        <source>Show Screen Only</source>
        <translation>Wys slegs skerm</translation>
    </message>
    <message>
        <source>Toggle Scaling for Shared Screen Viewer</source>
        <translation>Skakel skalering van gedeelde skerm aan/af</translation>
    </message>
    <message>
        <source>Zoom Out Shared Screen Viewer</source>
        <translation>Zoem gedeelde skerm uit</translation>
    </message>
    <message>
        <source>Zoom In Shared Screen Viewer</source>
        <translation>Zoem gedeelde skerm in</translation>
    </message>
    <message>
        <source>Save Screen Capture of Presentation Area</source>
        <translation>Stoor skermvaslegging van aanbiedingsarea</translation>
    </message>
    <message>
        <source>Change Grading Directory</source>
        <translation>Verander nasiengids</translation>
    </message>
    <message>
        <source>Reload Tabs</source>
        <translation>Herlaai oortjies</translation>
    </message>
    <message>
        <source>Show or Hide Toolbars</source>
        <translation>Wys of versteek nutsbalke</translation>
    </message>
    <message>
        <source>Whiteboard History</source>
        <translation>Witbordgeskiedenis</translation>
    </message>
    <message>
        <source>&lt;b&gt;Room:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Kamer:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>You are currently in this Meeting</source>
        <translation>U is tans in hierdie vergadering</translation>
    </message>
    <message>
        <source>You are currently watching this recording</source>
        <translation>U kyk tans na hierdie opname</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Terugvoer</translation>
    </message>
    <message>
        <source>Undock Panel</source>
        <translation>Ontdok paneel</translation>
    </message>
    <message>
        <source>Hide Panel</source>
        <translation>Versteek paneel</translation>
    </message>
    <message>
        <source>Participant List (%1)</source>
        <translation>Deelnemerlys (%1)</translation>
    </message>
    <message>
        <source>Text Chat</source>
        <translation>Teksklets</translation>
    </message>
    <message>
        <source>Make Text Smaller</source>
        <translation>Maak teks kleiner</translation>
    </message>
    <message>
        <source>Reset Text Size</source>
        <translation>Herstel teksgrootte</translation>
    </message>
    <message>
        <source>Make Text Bigger</source>
        <translation>Maak teks groter</translation>
    </message>
    <message>
        <source>Switch to Audio Tuning Wizard</source>
        <translation>Skakel oor na klankinstelling-assistent</translation>
    </message>
    <message>
        <source>Start or Stop Recording the Meeting</source>
        <translation>Begin of stop opname van die vergadering</translation>
    </message>
    <message>
        <source>Show Participant List, Hand Raise List and Text Chat</source>
        <translation>Wys deelnemerlys, opgesteekte-hande-lys en teksklets</translation>
    </message>
    <message>
        <source>Raise or Lower Your Hand</source>
        <translation>Steek u hand op of laat dit sak</translation>
    </message>
    <message>
        <source>Annotate Your Screen</source>
        <translation>Annoteer u skerm</translation>
    </message>
    <message>
        <source>Show the Support Dialog</source>
        <translation>Wys die ondersteuningsdialoog</translation>
    </message>
    <message>
        <source>Show the Call Information Dialog</source>
        <translation>Wys die oproepinligting-dialoog</translation>
    </message>
    <message>
        <source> Share
Screen</source>
        <translation> Deel
skerm</translation>
    </message>
    <message>
        <source>Share
Board</source>
        <translation>Deel
bord</translation>
    </message>
    <message>
        <source>Show Floating Windows</source>
        <translation>Wys swewende vensters</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Deelnemerlys</translation>
    </message>
    <message>
        <source>None Selected</source>
        <translation>Niks gekies nie</translation>
    </message>
    <message>
        <source>Please Add a Room</source>
        <translation>Voeg asseblief &apos;n kamer by</translation>
    </message>
    <message>
        <source>Please Select a Room</source>
        <translation>Kies asseblief &apos;n kamer</translation>
    </message>
    <message>
        <source>Mini</source>
        <translation>Mini</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Kamers</translation>
    </message>
    <message>
        <source>Show or Hide Your Room List</source>
        <translation>Wys of versteek u kamerlys</translation>
    </message>
    <message>
        <source>Click here to maximize
the presentation area.</source>
        <translation>Klik hier om die aanbiedingsarea
te maksimeer.</translation>
    </message>
    <message>
        <source>My Meetings</source>
        <translation>My vergaderings</translation>
    </message>
    <message>
        <source>My Recordings</source>
        <translation>My opnames</translation>
    </message>
    <message>
        <source>How-to Videos</source>
        <translation>Hoe-om-video&apos;s</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluit</translation>
    </message>
    <message>
        <source>Room Actions</source>
        <translation>Kamer-aksies</translation>
    </message>
    <message>
        <source>Recent Playback</source>
        <translation>Onlangse Terugspeel</translation>
    </message>
    <message>
        <source>Recent Room</source>
        <translation>Onlangse Kamer</translation>
    </message>
    <message>
        <source>&lt;b&gt;Presenter:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Aanbieder:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Choose a room in the room list, or join a meeting by its access code.</source>
        <translation>Kies ’n kamer in die kamerlys, of sluit by ’n vergadering aan met sy toegangskode.</translation>
    </message>
</context>
<context>
    <name>Annotation::AnnotationToolbar</name>
    <message>
        <source>Annotation</source>
        <translation>Annotasie</translation>
    </message>
    <message>
        <source>Draw On Screen</source>
        <translation>Teken op skerm</translation>
    </message>
    <message>
        <source>Draw On White Board</source>
        <translation>Teken op witbord</translation>
    </message>
    <message>
        <source>Save Annotation</source>
        <translation>Stoor annotasie</translation>
    </message>
    <message>
        <source>Load Annotation</source>
        <translation>Laai annotasie</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Vee alles uit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Skrap</translation>
    </message>
    <message>
        <source>Set Pen Color</source>
        <translation>Stel penkleur</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Voeg teks by</translation>
    </message>
    <message>
        <source>Draw Freehand</source>
        <translation>Teken vryhand</translation>
    </message>
    <message>
        <source>Draw Straight Lines</source>
        <translation>Teken reguit lyne</translation>
    </message>
    <message>
        <source>Draw Pointing Arrow</source>
        <translation>Teken wyspyl</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Merk uit</translation>
    </message>
    <message>
        <source>Draw Ellipse/Circle</source>
        <translation>Teken ellips/sirkel</translation>
    </message>
    <message>
        <source>Draw Rectangle/Square</source>
        <translation>Teken reghoek/vierkant</translation>
    </message>
    <message>
        <source>Save Annotation To File</source>
        <translation>Stoor annotasie in lêer</translation>
    </message>
    <message>
        <source>No screen image was captured.</source>
        <translation>Geen skermbeeld is vasgevang nie.</translation>
    </message>
    <message>
        <source>The annotation could not be saved to %1: %2</source>
        <translation>Die annotasie kon nie in %1 gestoor word nie: %2</translation>
    </message>
    <message>
        <source>saveBgButtonMenu</source>
        <translation>saveBgButtonMenu</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Stoor as</translation>
    </message>
    <message>
        <source>Set Working Directory</source>
        <translation>Stel werkgids</translation>
    </message>
    <message>
        <source>Set Filename Prefix</source>
        <translation>Stel lêernaamvoorvoegsel</translation>
    </message>
    <message>
        <source>Choose Working Directory</source>
        <translation>Kies werkgids</translation>
    </message>
    <message>
        <source>Enter File Prefix</source>
        <translation>Voer lêervoorvoegsel in</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Teks:</translation>
    </message>
    <message>
        <source>Load Annotation From File</source>
        <translation>Laai annotasie uit lêer</translation>
    </message>
    <message>
        <source>Working Directory</source>
        <translation>Werkgids</translation>
    </message>
</context>
<context>
    <name>Annotation::TextDisplayFrame</name>
    <message>
        <source>Text Edit</source>
        <translation>Teksredigering</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigeer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Skrap</translation>
    </message>
</context>
<context>
    <name>Annotation::TextEditTool</name>
    <message>
        <source>Bold Text</source>
        <translation>Vetdrukteks</translation>
    </message>
    <message>
        <source>Italic Text</source>
        <translation>Kursiewe teks</translation>
    </message>
    <message>
        <source>Underline Text</source>
        <translation>Onderstreepte teks</translation>
    </message>
    <message>
        <source>Justify Text</source>
        <translation>Belyn teks weerskante</translation>
    </message>
    <message>
        <source>Left Justify Text</source>
        <translation>Belyn teks links</translation>
    </message>
    <message>
        <source>Center Text</source>
        <translation>Sentreer teks</translation>
    </message>
    <message>
        <source>Right Justify Text</source>
        <translation>Belyn teks regs</translation>
    </message>
</context>
<context>
    <name>Annotation::TextInput</name>
    <message>
        <source>Cancel Edit</source>
        <translation>Kanselleer redigering</translation>
    </message>
    <message>
        <source>Edit Done</source>
        <translation>Redigering klaar</translation>
    </message>
</context>
<context>
    <name>Annotation::WhiteBoard</name>
    <message>
        <source>Set Pen Size</source>
        <translation>Stel pengrootte</translation>
    </message>
    <message>
        <source>Select pen size between 1 and 50:</source>
        <translation>Kies pengrootte tussen 1 en 50:</translation>
    </message>
</context>
<context>
    <name>ChatDockWidget</name>
    <message>
        <source>Public Chat</source>
        <translation>Openbare klets</translation>
    </message>
    <message>
        <source>All Moderators</source>
        <translation>Alle moderators</translation>
    </message>
    <message>
        <source>Text Chat</source>
        <translation>Teksklets</translation>
    </message>
    <message>
        <source>Chat Not Allowed</source>
        <translation>Klets nie toegelaat nie</translation>
    </message>
    <message>
        <source>Private Chat to &apos;%1&apos;</source>
        <translation>Privaat klets met &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Enter Chat Here:</source>
        <translation>Tik u boodskap hier:</translation>
    </message>
    <message>
        <source>Public Chat Not Allowed</source>
        <translation>Openbare klets nie toegelaat nie</translation>
    </message>
    <message>
        <source>Chat from unknown removed</source>
        <translation>Klets van onbekende verwyder</translation>
    </message>
    <message>
        <source>Privately to %1</source>
        <translation>Privaat aan %1</translation>
    </message>
    <message>
        <source>%1 (publicly)</source>
        <translation>%1 (openbaar)</translation>
    </message>
    <message>
        <source>This meeting does not allow public chat</source>
        <translation>Hierdie vergadering laat nie openbare klets toe nie</translation>
    </message>
    <message>
        <source>This meeting does not allow private chat with %1</source>
        <translation>Hierdie vergadering laat nie privaat klets met %1 toe nie</translation>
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
        <translation>Pienk</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blou</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rooi</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Donkerblou</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blougroen</translation>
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
        <translation>Donkerrooi</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>Donkergeel</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grys</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>Liggrys</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Swart</translation>
    </message>
</context>
<context>
    <name>CorvaPresenter</name>
    <message>
        <source>Installing Presenter Module...</source>
        <translation>Installeer tans aanbiedermodule...</translation>
    </message>
</context>
<context>
    <name>CorvaViewCall</name>
    <message>
        <source>Voice Call</source>
        <translation>Stemoproep</translation>
    </message>
    <message>
        <source>Presenter View: %1</source>
        <translation>Aanbiederaansig: %1</translation>
    </message>
    <message>
        <source>Unknown Data Server Error (%1).  Please try again.</source>
        <translation>Onbekende databedienerfout (%1).  Probeer asseblief weer.</translation>
    </message>
    <message>
        <source>Join the meeting with the access code %1?</source>
        <translation>Sluit by die vergadering aan met toegangskode %1?</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>Probeer asseblief weer</translation>
    </message>
    <message>
        <source>TQ5 Could Not Connect to the Server. You may have lost internet connection, be blocked by a firewall, or be blocked by a content filter</source>
        <translation>TQ5 kon nie aan die bediener koppel nie. U het dalk u internetverbinding verloor, of word deur &apos;n brandmuur of inhoudfilter geblokkeer</translation>
    </message>
    <message>
        <source>Invalid Access Code.</source>
        <translation>Ongeldige toegangskode.</translation>
    </message>
    <message>
        <source>%1 not logged in.</source>
        <translation>%1 is nie aangemeld nie.</translation>
    </message>
    <message>
        <source>%1 already logged in from another location.</source>
        <translation>%1 is reeds vanaf &apos;n ander ligging aangemeld.</translation>
    </message>
    <message>
        <source>%1 already logged in from same location.</source>
        <translation>%1 is reeds vanaf dieselfde ligging aangemeld.</translation>
    </message>
    <message>
        <source>Invalid Account.</source>
        <translation>Ongeldige rekening.</translation>
    </message>
    <message>
        <source>Data Server Connection Error</source>
        <translation>Databediener-verbindingsfout</translation>
    </message>
    <message>
        <source>Access denied to meeting (Invalid one-time password)</source>
        <translation>Toegang tot vergadering geweier (ongeldige eenmalige wagwoord)</translation>
    </message>
    <message>
        <source>Expired Account.</source>
        <translation>Rekening verval.</translation>
    </message>
    <message>
        <source>Too many concurrent meetings</source>
        <translation>Te veel gelyktydige vergaderings</translation>
    </message>
    <message>
        <source>Please try again later or Upgrade your Account</source>
        <translation>Probeer asseblief later weer of gradeer u rekening op</translation>
    </message>
    <message>
        <source>Invalid Meeting.</source>
        <translation>Ongeldige vergadering.</translation>
    </message>
    <message>
        <source>File not found or you are not the owner of file.</source>
        <translation>Lêer nie gevind nie, of u is nie die eienaar van die lêer nie.</translation>
    </message>
    <message>
        <source>Data Service Parameter Error.  Please Update your Software.</source>
        <translation>Datadiens-parameterfout.  Werk asseblief u sagteware by.</translation>
    </message>
    <message>
        <source>Access not allowed outside scheduled times.</source>
        <translation>Toegang nie buite geskeduleerde tye toegelaat nie.</translation>
    </message>
    <message>
        <source>DNS Address Resolution Information Code.</source>
        <translation>DNS-adresresolusie-inligtingskode.</translation>
    </message>
    <message>
        <source>Data Call Rejected.</source>
        <translation>Data-oproep geweier.</translation>
    </message>
    <message>
        <source>Invalid Data Session.</source>
        <translation>Ongeldige datasessie.</translation>
    </message>
    <message>
        <source>Data Server Full.</source>
        <translation>Databediener vol.</translation>
    </message>
    <message>
        <source>This Meeting is Full.
Please contact the host or moderator and request that the meeting capacity be adjusted so that you may join.</source>
        <translation>Hierdie vergadering is vol.
Kontak asseblief die gasheer of moderator en vra dat die vergadering se kapasiteit aangepas word sodat u kan aansluit.</translation>
    </message>
    <message>
        <source>This Meeting is Locked.
Please contact the host or moderator and request that the meeting be unlocked so that you may join.</source>
        <translation>Hierdie vergadering is gesluit.
Kontak asseblief die gasheer of moderator en vra dat die vergadering oopgesluit word sodat u kan aansluit.</translation>
    </message>
    <message>
        <source>Password Required.</source>
        <translation>Wagwoord vereis.</translation>
    </message>
    <message>
        <source>Invalid Password.</source>
        <translation>Ongeldige wagwoord.</translation>
    </message>
    <message>
        <source>Top Provider can not be contacted</source>
        <translation>Kan nie die hoofverskaffer kontak nie</translation>
    </message>
    <message>
        <source>Invalid Certificate.</source>
        <translation>Ongeldige sertifikaat.</translation>
    </message>
    <message>
        <source>Missing SSL Library.</source>
        <translation>SSL-biblioteek ontbreek.</translation>
    </message>
    <message>
        <source>Data Call Information Code</source>
        <translation>Data-oproep-inligtingskode</translation>
    </message>
    <message>
        <source>Software Update Required.</source>
        <translation>Sagteware-bywerking vereis.</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>The meeting&apos;s server does not answer</source>
        <translation>Die vergadering se bediener antwoord nie</translation>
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
        <translation>%1 bied reeds aan.  Wil u eerder aanbied?</translation>
    </message>
    <message>
        <source>Screen Sharing Stopped</source>
        <translation>Skermdeling gestop</translation>
    </message>
    <message>
        <source>Screen Sharing has been stopped because your display configuration has changed. Changes to display configuration must be made prior to screen share. Please try again.</source>
        <translation>Skermdeling is gestop omdat u skermopstelling verander het. Veranderinge aan die skermopstelling moet voor skermdeling gemaak word. Probeer asseblief weer.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsController</name>
    <message>
        <source>Feedback</source>
        <translation>Terugvoer</translation>
    </message>
    <message>
        <source>Web Browser</source>
        <translation>Webblaaier</translation>
    </message>
    <message>
        <source>No web browser could be started to open %1</source>
        <translation>Geen webblaaier kon begin word om %1 oop te maak</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Stelselinligting</translation>
    </message>
    <message>
        <source>No system information tool is installed. This is what the client knows of the computer:</source>
        <translation>Geen stelselinligtingsprogram is geïnstalleer nie. Dit is wat die kliënt van die rekenaar weet:</translation>
    </message>
</context>
<context>
    <name>DialController</name>
    <message>
        <source>This will allow guests to take control of of your system at any time.</source>
        <translation>Dit sal gaste toelaat om enige tyd beheer van u stelsel oor te neem.</translation>
    </message>
    <message>
        <source>A required update must be installed before you can continue.</source>
        <translation>&apos;n Vereiste bywerking moet geïnstalleer word voordat u kan voortgaan.</translation>
    </message>
    <message>
        <source>VoIP stack not properly initialized.</source>
        <translation>VoIP-stapel nie behoorlik geïnisialiseer nie.</translation>
    </message>
    <message>
        <source>You need to disconnect from the current meeting before you can use an autoconfig link. Please disconnect from the meeting and try again.</source>
        <translation>U moet van die huidige vergadering ontkoppel voordat u &apos;n outo-opstelskakel kan gebruik. Ontkoppel asseblief van die vergadering en probeer weer.</translation>
    </message>
    <message>
        <source>Enter Slave Mode?  </source>
        <translation>Gaan na slaafmodus?  </translation>
    </message>
    <message>
        <source>Do you want to stop the recording?</source>
        <translation>Wil u die opname stop?</translation>
    </message>
    <message>
        <source>End meeting and disconnect everyone from room?</source>
        <translation>Beëindig vergadering en ontkoppel almal uit die kamer?</translation>
    </message>
    <message>
        <source>Exit current meeting?</source>
        <translation>Verlaat huidige vergadering?</translation>
    </message>
    <message>
        <source>You need to disconnect your current meeting before dialing. Disconnect now?</source>
        <translation>U moet van u huidige vergadering ontkoppel voordat u skakel. Ontkoppel nou?</translation>
    </message>
    <message>
        <source>Your Voice connection has dropped unexpectedly. Please follow this link for additional information on how to resolve your issue:
&lt;a href=&apos;%1&apos;&gt;Click here.&lt;/a&gt;</source>
        <translation>U stemverbinding is onverwags verbreek. Volg hierdie skakel vir meer inligting oor hoe om die probleem op te los:
&lt;a href=&apos;%1&apos;&gt;Klik hier.&lt;/a&gt;</translation>
    </message>
    <message>
        <source>You are already in a meeting. Leave it before you join another one.</source>
        <translation>Jy is reeds in &apos;n vergadering. Verlaat dit voordat jy by &apos;n ander aansluit.</translation>
    </message>
    <message>
        <source>Would you like to end the playback?</source>
        <translation>Wil u die terugspeel beëindig?</translation>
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
        <translation>Wil u ook die vergadering beëindig (dit sal almal ontkoppel)?</translation>
    </message>
    <message>
        <source>Don&apos;t Leave</source>
        <translation>Moenie verlaat nie</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlaat</translation>
    </message>
    <message>
        <source>Leave and End Meeting</source>
        <translation>Verlaat en beëindig vergadering</translation>
    </message>
</context>
<context>
    <name>DialogAbout</name>
    <message>
        <source>Packet Capture</source>
        <translation>Pakketvaslegging</translation>
    </message>
    <message>
        <source>Account Details</source>
        <translation>Rekeningbesonderhede</translation>
    </message>
    <message>
        <source>    Packet Capture Options    </source>
        <translation>    Pakketvasleggingopsies    </translation>
    </message>
    <message>
        <source>Detect Packet Capture Driver</source>
        <translation>Bespeur pakketvasleggingdrywer</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>Begin vaslegging</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>Stop vaslegging</translation>
    </message>
    <message>
        <source>Send Capture to Support Team</source>
        <translation>Stuur vaslegging na ondersteuningspan</translation>
    </message>
    <message>
        <source>Packets Captured</source>
        <translation>Pakkette vasgelê</translation>
    </message>
    <message>
        <source>Hide Dialog</source>
        <translation>Versteek dialoog</translation>
    </message>
    <message>
        <source>Get more details</source>
        <translation>Kry meer besonderhede</translation>
    </message>
    <message>
        <source>Please click on &quot;Get more details&quot; for instruction on how to install the required Packet Capture Driver</source>
        <translation>Klik asseblief op &quot;Kry meer besonderhede&quot; vir instruksies oor hoe om die vereiste pakketvasleggingdrywer te installeer</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>Laai tans %1 op</translation>
    </message>
    <message>
        <source>The packet capture could not start: %1</source>
        <translation>Die pakketvaslegging kon nie begin nie: %1</translation>
    </message>
    <message>
        <source>%1 Crash Reports found on your system.
Press &apos;Save&apos; to upload reports to Quillmark, or press &apos;Discard&apos; to delete the reports.</source>
        <translation>%1 omvalverslae op u stelsel gevind.
Druk &apos;Stoor&apos; om die verslae na Quillmark op te laai, of druk &apos;Verwerp&apos; om die verslae te skrap.</translation>
    </message>
</context>
<context>
    <name>DialogBeGuestClass</name>
    <message>
        <source>Join a Meeting</source>
        <translation>Sluit by &apos;n vergadering aan</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Toegangskode</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselleer</translation>
    </message>
</context>
<context>
    <name>DialogFiles</name>
    <message>
        <source>File Manager</source>
        <translation>Lêerbestuurder</translation>
    </message>
    <message>
        <source>    Search Criteria    </source>
        <translation>    Soekkriteria    </translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Lêerligging</translation>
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
        <translation>Huidige lêers</translation>
    </message>
    <message>
        <source>All Files (Current and Archived Files)</source>
        <translation>Alle lêers (huidige en geargiveerde lêers)</translation>
    </message>
    <message>
        <source>Archived Files</source>
        <translation>Geargiveerde lêers</translation>
    </message>
    <message>
        <source>Use Date Range</source>
        <translation>Gebruik datumreeks</translation>
    </message>
    <message>
        <source>Search Now</source>
        <translation>Soek nou</translation>
    </message>
    <message>
        <source>File Search Results</source>
        <translation>Lêersoekresultate</translation>
    </message>
    <message>
        <source>Auto Archive on Download</source>
        <translation>Argiveer outomaties by aflaai</translation>
    </message>
    <message>
        <source>Disable Delete</source>
        <translation>Deaktiveer skrap</translation>
    </message>
    <message>
        <source>Search Criteria Changed. Click &quot;Search Now&quot;</source>
        <translation>Soekkriteria verander. Klik &quot;Soek nou&quot;</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Laai af</translation>
    </message>
    <message>
        <source>Download Selected Files</source>
        <translation>Laai gekose lêers af</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Argiveer</translation>
    </message>
    <message>
        <source>Archive Selected Files</source>
        <translation>Argiveer gekose lêers</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Skrap</translation>
    </message>
    <message>
        <source>Delete Selected Files</source>
        <translation>Skrap gekose lêers</translation>
    </message>
    <message>
        <source>Upload...</source>
        <translation>Laai op...</translation>
    </message>
    <message>
        <source>Select File to Upload...</source>
        <translation>Kies lêer om op te laai...</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Verfris</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Maak toe</translation>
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
        <translation>Beskrywing</translation>
    </message>
    <message>
        <source>Uploaded By</source>
        <translation>Opgelaai deur</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-pos</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Lêernaam</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Lêergrootte</translation>
    </message>
    <message>
        <source>      Search Results      </source>
        <translation>      Soekresultate      </translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstel</translation>
    </message>
    <message>
        <source>Restore Selected Files from Archive</source>
        <translation>Herstel gekose lêers uit argief</translation>
    </message>
    <message>
        <source>&apos;From Date&apos; must be before or same as &apos;To Date&apos;</source>
        <translation>&apos;Vanaf datum&apos; moet voor of dieselfde as &apos;Tot datum&apos; wees</translation>
    </message>
    <message>
        <source>No files currently selected.</source>
        <translation>Geen lêers tans gekies nie.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Stoor lêer</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Laai tans %1 af</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Maak lêer oop</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>Laai tans %1 op</translation>
    </message>
    <message>
        <source>%1 %2 selected files?</source>
        <translation>%1 %2 gekose lêers?</translation>
    </message>
    <message>
        <source>DELETE %1 Selected File(s)?</source>
        <translation>SKRAP %1 gekose lêer(s)?</translation>
    </message>
</context>
<context>
    <name>DialogGuestPrompt</name>
    <message>
        <source>Join a Meeting</source>
        <translation>Sluit by &apos;n vergadering aan</translation>
    </message>
    <message>
        <source>Please Provide the Session Information:</source>
        <translation>Verskaf asseblief die sessie-inligting:</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Toegangskode</translation>
    </message>
    <message>
        <source>Show My Name As</source>
        <translation>Wys my naam as</translation>
    </message>
    <message>
        <source>EMail Address</source>
        <translation>E-posadres</translation>
    </message>
    <message>
        <source>Frequent Guest</source>
        <translation>Gereelde gas</translation>
    </message>
    <message>
        <source>(Add Shortcut to Desktop)</source>
        <translation>(Voeg kortpad by werkskerm)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselleer</translation>
    </message>
</context>
<context>
    <name>DialogHideWindowClass</name>
    <message>
        <source>TQ5 is still running...</source>
        <translation>TQ5 loop steeds...</translation>
    </message>
    <message>
        <source> &amp;Exit Application</source>
        <translation> &amp;Verlaat toepassing</translation>
    </message>
    <message>
        <source>TQ5 will disconnect from any active calls, close the main window and close the tray icon.</source>
        <translation>TQ5 sal van enige aktiewe oproepe ontkoppel, die hoofvenster toemaak en die stelselbalkikoon toemaak.</translation>
    </message>
    <message>
        <source> &amp;Hide Application</source>
        <translation> Ver&amp;steek toepassing</translation>
    </message>
    <message>
        <source>TQ5 will continue to run so that you can make and receive voice and web conferencing calls quickly.</source>
        <translation>TQ5 sal aanhou loop sodat u vinnig stem- en webkonferensie-oproepe kan maak en ontvang.</translation>
    </message>
    <message>
        <source>Always ask</source>
        <translation>Vra altyd</translation>
    </message>
</context>
<context>
    <name>DialogInfo</name>
    <message>
        <source>1) Dial Teleconference Number with Phone</source>
        <translation>1) Skakel die telekonferensienommer met &apos;n foon</translation>
    </message>
    <message>
        <source>Emergency Backup Number:</source>
        <translation>Noodrugsteunnommer:</translation>
    </message>
    <message>
        <source>Please contact the host for audio options for the session.</source>
        <translation>Kontak asseblief die gasheer vir klankopsies vir die sessie.</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Nommer:</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>Access Code was copied to the clipboard.</source>
        <translation>Toegangskode is na die knipbord gekopieer.</translation>
    </message>
</context>
<context>
    <name>DialogInfoClass</name>
    <message>
        <source>Call Information</source>
        <translation>Oproepinligting</translation>
    </message>
    <message>
        <source>Meeting Title</source>
        <translation>Vergaderingtitel</translation>
    </message>
    <message>
        <source>xxx</source>
        <translation>xxx</translation>
    </message>
    <message>
        <source>Access Code and PIN</source>
        <translation>Toegangskode en PIN</translation>
    </message>
    <message>
        <source>Copy Access Code to Clipboard</source>
        <translation>Kopieer toegangskode na knipbord</translation>
    </message>
    <message>
        <source>Teleconference Options</source>
        <translation>Telekonferensie-opsies</translation>
    </message>
    <message>
        <source>  1) Dial Teleconference Number with Telephone</source>
        <translation>  1) Skakel die telekonferensienommer met &apos;n telefoon</translation>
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
Swede: +46 8 5052 0400
VK: +44 20 3608 0400
VSA: +1 212 555 0140
VSA tolvry**: +1 800 555 0140
Australië: +61 2 8015 0400
Hongkong: +852 3018 0400
Nieu-Seeland: +64 9 801 0400
Suid-Afrika: +27 11 083 0400</translation>
    </message>
    <message>
        <source>  2) Connect with TQ5</source>
        <translation>  2) Koppel met TQ5</translation>
    </message>
    <message>
        <source>Connect with TQ5 Now*</source>
        <translation>Koppel nou met TQ5*</translation>
    </message>
    <message>
        <source>* No additional charges apply.
** Only available in 
select conferences</source>
        <translation>* Geen bykomende koste nie.
** Slegs beskikbaar in
sekere konferensies</translation>
    </message>
</context>
<context>
    <name>DialogRecord</name>
    <message>
        <source>You must be connected to a call first to record it</source>
        <translation>U moet eers aan &apos;n oproep gekoppel wees om dit op te neem</translation>
    </message>
    <message>
        <source>You can not alter this recording</source>
        <translation>U kan nie hierdie opname verander nie</translation>
    </message>
    <message>
        <source>Recording of &quot;%1&quot; (%2)</source>
        <translation>Opname van &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>Do you want to share the recording in this meeting?</source>
        <translation>Wil u die opname in hierdie vergadering deel?</translation>
    </message>
    <message>
        <source>Stopping Recording</source>
        <translation>Stop tans opname</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Stop opname</translation>
    </message>
    <message>
        <source>Can Not Stop Recording</source>
        <translation>Kan nie opname stop nie</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Begin opname</translation>
    </message>
    <message>
        <source>Not Recording</source>
        <translation>Neem nie op nie</translation>
    </message>
    <message>
        <source>Can Not Start Recording</source>
        <translation>Kan nie opname begin nie</translation>
    </message>
    <message>
        <source>Can Not Record a Recording</source>
        <translation>Kan nie &apos;n opname opneem nie</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Ontkoppel</translation>
    </message>
    <message>
        <source>Recording &apos;%1&apos;: %2</source>
        <translation>Opname &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Recording In Progress</source>
        <translation>Opname aan die gang</translation>
    </message>
    <message>
        <source>Please select or enter Recording to play first</source>
        <translation>Kies of voer asseblief eers &apos;n opname in om te speel</translation>
    </message>
    <message>
        <source>You may not play this recording while already in a session.</source>
        <translation>U mag nie hierdie opname speel terwyl u reeds in &apos;n sessie is nie.</translation>
    </message>
    <message>
        <source>Could not start Playing %1 into Session %2</source>
        <translation>Kon nie begin om %1 in sessie %2 te speel nie</translation>
    </message>
    <message>
        <source>Playback of %1 into %2 starting...</source>
        <translation>Terugspeel van %1 in %2 begin...</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Speel</translation>
    </message>
    <message>
        <source>Not Playing</source>
        <translation>Speel nie</translation>
    </message>
    <message>
        <source>Pause Play</source>
        <translation>Pouseer</translation>
    </message>
    <message>
        <source>Start Play</source>
        <translation>Begin speel</translation>
    </message>
    <message>
        <source>Resume Play</source>
        <translation>Hervat speel</translation>
    </message>
    <message>
        <source>Playback Position</source>
        <translation>Terugspeelposisie</translation>
    </message>
    <message>
        <source>Playback Stopped</source>
        <translation>Terugspeel gestop</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestop</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepouseer</translation>
    </message>
    <message>
        <source>Are you sure you want to delete recording
%1?</source>
        <translation>Is u seker u wil opname
%1 skrap?</translation>
    </message>
</context>
<context>
    <name>DialogRecordClass</name>
    <message>
        <source>Recorder</source>
        <translation>Opnemer</translation>
    </message>
    <message>
        <source>Goto Beginning</source>
        <translation>Gaan na begin</translation>
    </message>
    <message>
        <source>Last Section</source>
        <translation>Vorige afdeling</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Spoel terug</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Neem op</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Speel</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>Stop terugspeel</translation>
    </message>
    <message>
        <source>Fast Forward</source>
        <translation>Spoel vorentoe</translation>
    </message>
    <message>
        <source>Next Section</source>
        <translation>Volgende afdeling</translation>
    </message>
    <message>
        <source>Goto End</source>
        <translation>Gaan na einde</translation>
    </message>
    <message>
        <source>Manage Online</source>
        <translation>Bestuur aanlyn</translation>
    </message>
    <message>
        <source>Show More</source>
        <translation>Wys meer</translation>
    </message>
    <message>
        <source>Refresh List</source>
        <translation>Verfris lys</translation>
    </message>
    <message>
        <source>Playback Progress</source>
        <translation>Terugspeelvordering</translation>
    </message>
    <message>
        <source>Recorded Meetings</source>
        <translation>Opgeneemde vergaderings</translation>
    </message>
    <message>
        <source>Recording and Playback Status</source>
        <translation>Opname- en terugspeelstatus</translation>
    </message>
</context>
<context>
    <name>DialogRecordInfoClass</name>
    <message>
        <source>Recording Info</source>
        <translation>Opname-inligting</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Naam</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>&amp;Beskrywing</translation>
    </message>
    <message>
        <source>Hide Dialog while Recording</source>
        <translation>Versteek dialoog tydens opname</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Stoor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselleer</translation>
    </message>
</context>
<context>
    <name>DialogShortcutClass</name>
    <message>
        <source>Create User Shortcut</source>
        <translation>Skep gebruikerskortpad</translation>
    </message>
    <message>
        <source>Shortcut Name</source>
        <translation>Kortpadnaam</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Maak toe</translation>
    </message>
    <message>
        <source>Create Shortcut</source>
        <translation>Skep kortpad</translation>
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
        <translation>Rekeningbesonderhede</translation>
    </message>
    <message>
        <source>Provide Feedback On Your Experience or Request Email Support</source>
        <translation>Gee terugvoer oor u ervaring of vra e-posondersteuning</translation>
    </message>
    <message>
        <source>Upload Logs</source>
        <translation>Laai logs op</translation>
    </message>
    <message>
        <source>Upload Screenshot</source>
        <translation>Laai skermskoot op</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Dien in</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorskou</translation>
    </message>
    <message>
        <source>Retake</source>
        <translation>Neem weer</translation>
    </message>
    <message>
        <source>Screen Shot Preview</source>
        <translation>Skermskootvoorskou</translation>
    </message>
    <message>
        <source>Open Packet Capture Dialog</source>
        <translation>Maak pakketvaslegging-dialoog oop</translation>
    </message>
    <message>
        <source>Hide Dialog</source>
        <translation>Versteek dialoog</translation>
    </message>
    <message>
        <source>Invalid Email Address</source>
        <translation>Ongeldige e-posadres</translation>
    </message>
    <message>
        <source>Please enter a valid email address before submitting the support request.</source>
        <translation>Voer asseblief &apos;n geldige e-posadres in voordat u die ondersteuningsversoek indien.</translation>
    </message>
    <message>
        <source>Uploading screen shot</source>
        <translation>Laai tans skermskoot op</translation>
    </message>
    <message>
        <source>Thank you for your support request.</source>
        <translation>Dankie vir u ondersteuningsversoek.</translation>
    </message>
    <message>
        <source>Thank you. We appreciate your feedback!</source>
        <translation>Dankie. Ons waardeer u terugvoer!</translation>
    </message>
    <message>
        <source>Error submitting request. Please try again</source>
        <translation>Fout met indien van versoek. Probeer asseblief weer</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Onderwerp</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Besonderhede</translation>
    </message>
    <message>
        <source>My Email</source>
        <translation>My e-pos</translation>
    </message>
</context>
<context>
    <name>DialogTransferClass</name>
    <message>
        <source>Transfer Call</source>
        <translation>Dra oproep oor</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nommer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselleer</translation>
    </message>
</context>
<context>
    <name>DialogVoipTuner</name>
    <message>
        <source>You will be disconnected from your current meeting. Do you wish to continue?</source>
        <translation>U sal van u huidige vergadering ontkoppel word. Wil u voortgaan?</translation>
    </message>
    <message>
        <source>No test running</source>
        <translation>Geen toets aan die gang nie</translation>
    </message>
    <message>
        <source>Not Tested</source>
        <translation>Nie getoets nie</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Toets tans...</translation>
    </message>
    <message>
        <source>Do you hear audio from the correct device?</source>
        <translation>Hoor u klank van die regte toestel?</translation>
    </message>
    <message>
        <source>Playing audio using &quot;%1&quot;</source>
        <translation>Speel klank deur &quot;%1&quot;</translation>
    </message>
    <message>
        <source>PASSED</source>
        <translation>GESLAAG</translation>
    </message>
    <message>
        <source>Do you still hear audio?</source>
        <translation>Hoor u steeds klank?</translation>
    </message>
    <message>
        <source>Playing audio from the server.</source>
        <translation>Speel klank vanaf die bediener.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Click Yes if your voice was acceptable when it is played back</source>
        <translation>Klik Ja as u stem aanvaarbaar was toe dit teruggespeel is</translation>
    </message>
    <message>
        <source>Speak into your microphone. Testing &quot;%1&quot;</source>
        <translation>Praat in u mikrofoon. Toets tans &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Congratulations!  Your successfully configured your audio settings.&lt;br /&gt;&lt;br /&gt;You can close the tuner window now.</source>
        <translation>Baie geluk!  U het u klankinstellings suksesvol opgestel.&lt;br /&gt;&lt;br /&gt;U kan nou die instelvenster toemaak.</translation>
    </message>
    <message>
        <source>No speaker devices found!</source>
        <translation>Geen luidsprekertoestelle gevind nie!</translation>
    </message>
    <message>
        <source>No microphone devices found!</source>
        <translation>Geen mikrofoontoestelle gevind nie!</translation>
    </message>
    <message>
        <source>Volume Control</source>
        <translation>Volumebeheer</translation>
    </message>
</context>
<context>
    <name>DialogVoipTunerClass</name>
    <message>
        <source>Audio Tuning Wizard</source>
        <translation>Klankinstelling-assistent</translation>
    </message>
    <message>
        <source>Before starting the test, please make sure that your microphone and speakers are connected and the volume settings are at a comfortable level.</source>
        <translation>Maak asseblief seker dat u mikrofoon en luidsprekers gekoppel is en dat die volume op &apos;n gemaklike vlak is voordat u die toets begin.</translation>
    </message>
    <message>
        <source>Audio Control Panel</source>
        <translation>Klankbeheerpaneel</translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>Begin toets</translation>
    </message>
    <message>
        <source>Cancel Test</source>
        <translation>Kanselleer toets</translation>
    </message>
    <message>
        <source>    Test Details    </source>
        <translation>    Toetsbesonderhede    </translation>
    </message>
    <message>
        <source>No Suggestions</source>
        <translation>Geen voorstelle nie</translation>
    </message>
    <message>
        <source>Speaker Test</source>
        <translation>Luidsprekertoets</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>Verbindingstoets</translation>
    </message>
    <message>
        <source>Microphone Test</source>
        <translation>Mikrofoontoets</translation>
    </message>
    <message>
        <source>Not Testing....</source>
        <translation>Toets nie....</translation>
    </message>
    <message>
        <source>Not Testing...</source>
        <translation>Toets nie...</translation>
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
        <translation>%1 (ek)</translation>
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
        <translation>Antwoord inkomende oproep?</translation>
    </message>
    <message>
        <source>from</source>
        <translation>van</translation>
    </message>
    <message>
        <source>Lookup</source>
        <translation>Soek op</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Weier</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignoreer</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwoord</translation>
    </message>
</context>
<context>
    <name>Item</name>
    <message>
        <source>Enter text</source>
        <translation>Voer teks in</translation>
    </message>
</context>
<context>
    <name>KR::BpmnToolBar</name>
    <message>
        <source>Diagrams</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Kies</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Gebeure</translation>
    </message>
    <message>
        <source>Start Event</source>
        <translation>Begingebeurtenis</translation>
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
        <translation>Aktiwiteite</translation>
    </message>
    <message>
        <source>Task Activity</source>
        <translation>Taakaktiwiteit</translation>
    </message>
    <message>
        <source>Sub Process Activity</source>
        <translation>Subprosesaktiwiteit</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>Connectors</source>
        <translation>Verbindings</translation>
    </message>
    <message>
        <source>Sequence Flow</source>
        <translation>Volgordevloei</translation>
    </message>
    <message>
        <source>Message Flow</source>
        <translation>Boodskapvloei</translation>
    </message>
    <message>
        <source>Association Flow</source>
        <translation>Assosiasievloei</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Annotasie</translation>
    </message>
    <message>
        <source>Artifacts</source>
        <translation>Artefakte</translation>
    </message>
    <message>
        <source>Data Object</source>
        <translation>Data-objek</translation>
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
        <translation>Kies basisgids vir nasien</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Maak lêer oop</translation>
    </message>
    <message>
        <source>The file %1 may run a program on this computer. Open it?</source>
        <translation>Die lêer %1 kan &apos;n program op hierdie rekenaar laat loop. Maak dit oop?</translation>
    </message>
    <message>
        <source>Cannot Access Folder</source>
        <translation>Kan nie gids bereik nie</translation>
    </message>
    <message>
        <source>Cannot access the Grading Folder : %1</source>
        <translation>Kan nie die nasiengids bereik nie: %1</translation>
    </message>
</context>
<context>
    <name>KR::CAppChooser</name>
    <message>
        <source>&amp;Highest Quality, for high color graphics only (slower)</source>
        <translation>&amp;Hoogste kwaliteit, slegs vir kleurryke grafika (stadiger)</translation>
    </message>
    <message>
        <source>High Quality (&amp;recommended)</source>
        <translation>Hoë kwaliteit (&amp;aanbeveel)</translation>
    </message>
    <message>
        <source>&amp;Medium Quality, limited colors (faster)</source>
        <translation>&amp;Medium kwaliteit, beperkte kleure (vinniger)</translation>
    </message>
    <message>
        <source>&amp;Low Quality, black and white (fastest)</source>
        <translation>&amp;Lae kwaliteit, swart en wit (vinnigste)</translation>
    </message>
    <message>
        <source>Share Screen Settings</source>
        <translation>Skermdeling-instellings</translation>
    </message>
    <message>
        <source>Select an Application to Share: (Clear regions to share Applications)</source>
        <translation>Kies &apos;n toepassing om te deel: (vee streke uit om toepassings te deel)</translation>
    </message>
    <message>
        <source>Hidden regions of Shared Applications appear solid Green to Guests</source>
        <translation>Versteekte streke van gedeelde toepassings lyk soliede groen vir gaste</translation>
    </message>
    <message>
        <source>Choose Region</source>
        <translation>Kies streek</translation>
    </message>
    <message>
        <source>Remove All Regions</source>
        <translation>Verwyder alle streke</translation>
    </message>
    <message>
        <source>Custom Region</source>
        <translation>Pasgemaakte streek</translation>
    </message>
    <message>
        <source>    Presentation Quality    </source>
        <translation>    Aanbiedingskwaliteit    </translation>
    </message>
    <message>
        <source>Start Sharing</source>
        <translation>Begin deel</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Stop deel</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Skerms</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Werkskerm</translation>
    </message>
    <message>
        <source>Is Shared</source>
        <translation>Word gedeel</translation>
    </message>
    <message>
        <source>Note that hidden areas will be appear Green to Guests</source>
        <translation>Let op dat versteekte areas groen sal lyk vir gaste</translation>
    </message>
    <message>
        <source>Is Not Shared</source>
        <translation>Word nie gedeel nie</translation>
    </message>
    <message>
        <source>Select to share</source>
        <translation>Kies om te deel</translation>
    </message>
    <message>
        <source>Select an Application to Share:</source>
        <translation>Kies &apos;n toepassing om te deel:</translation>
    </message>
</context>
<context>
    <name>KR::ColorPicker</name>
    <message>
        <source>Black</source>
        <translation>Swart</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Wit</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rooi</translation>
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
        <translation>Siaan</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blou</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Pienk</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grys</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>Liggrys</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Donkerrooi</translation>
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
        <translation>Donkersiaan</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Donkerblou</translation>
    </message>
    <message>
        <source>Dark Pink</source>
        <translation>Donkerpienk</translation>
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
        <translation>Sekondêre kleur</translation>
    </message>
    <message>
        <source>Primary Color</source>
        <translation>Primêre kleur</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Ondeursigtigheid:</translation>
    </message>
    <message>
        <source>Default Colors</source>
        <translation>Verstekkleure</translation>
    </message>
    <message>
        <source>Swap Colors</source>
        <translation>Ruil kleure om</translation>
    </message>
    <message>
        <source>More Colors</source>
        <translation>Meer kleure</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Deursigtig</translation>
    </message>
</context>
<context>
    <name>KR::ColorPickerDropdown</name>
    <message>
        <source>Colorpicker</source>
        <translation>Kleurkieser</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>Geen kleur</translation>
    </message>
    <message>
        <source>Stop Highlighting</source>
        <translation>Stop uitmerk</translation>
    </message>
</context>
<context>
    <name>KR::DialogUrlText</name>
    <message>
        <source>Text to display: </source>
        <translation>Teks om te vertoon: </translation>
    </message>
    <message>
        <source>URL: </source>
        <translation>URL: </translation>
    </message>
    <message>
        <source>Warning: The URL is not in the suggested format.</source>
        <translation>Waarskuwing: Die URL is nie in die voorgestelde formaat nie.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aanvaar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselleer</translation>
    </message>
    <message>
        <source>Adding URL</source>
        <translation>Voeg URL by</translation>
    </message>
</context>
<context>
    <name>KR::Document</name>
    <message>
        <source>Error dropping</source>
        <translation>Fout met neerlaat</translation>
    </message>
    <message>
        <source>Not all of the dropped items couldn&apos;t be processed into images.
Please only drop image files.</source>
        <translation>Nie al die neergelate items kon in beelde omgeskakel word nie.
Laat asseblief slegs beeldlêers val.</translation>
    </message>
    <message>
        <source>Slide not large enough</source>
        <translation>Skyfie nie groot genoeg nie</translation>
    </message>
    <message>
        <source>The pasted contents are larger than the slide.
Do you want to resize the slide to fit the contents
or scale the contents to fit the slide?</source>
        <translation>Die geplakte inhoud is groter as die skyfie.
Wil u die skyfie se grootte verander om by die inhoud te pas
of die inhoud skaleer om op die skyfie te pas?</translation>
    </message>
    <message>
        <source>Resize Slide</source>
        <translation>Verander skyfiegrootte</translation>
    </message>
    <message>
        <source>Scale Contents</source>
        <translation>Skaleer inhoud</translation>
    </message>
</context>
<context>
    <name>KR::DocumentToolBar</name>
    <message>
        <source>Outline</source>
        <translation>Buitelyn</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>Gevul</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Solied</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Verf</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Lyn</translation>
    </message>
    <message>
        <source>Dashed Line</source>
        <translation>Stippellyn</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pyl</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Kwas</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Reghoek</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teks</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Kies</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellips</translation>
    </message>
    <message>
        <source>Regular Polygon</source>
        <translation>Reëlmatige veelhoek</translation>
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
        <translation>Vyfhoek</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Seshoek</translation>
    </message>
    <message>
        <source>Heptagon</source>
        <translation>Sewehoek</translation>
    </message>
    <message>
        <source>Octagon</source>
        <translation>Agthoek</translation>
    </message>
    <message>
        <source>Freehand Polygon</source>
        <translation>Vryhandveelhoek</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Uitmerkpen</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>Skermvaslegging</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>Image URL</source>
        <translation>Beeld-URL</translation>
    </message>
</context>
<context>
    <name>KR::GraphicsScene</name>
    <message>
        <source>Slide not large enough</source>
        <translation>Skyfie nie groot genoeg nie</translation>
    </message>
    <message>
        <source>The pasted contents are larger than the slide.
 Do you want to enlarge the slide to fit the contents
 or scale the contents to fit the slide?</source>
        <translation>Die geplakte inhoud is groter as die skyfie.
 Wil u die skyfie vergroot om by die inhoud te pas
 of die inhoud skaleer om op die skyfie te pas?</translation>
    </message>
    <message>
        <source>Enlarge Slide</source>
        <translation>Vergroot skyfie</translation>
    </message>
    <message>
        <source>Scale Contents</source>
        <translation>Skaleer inhoud</translation>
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
        <translation>Begin redigering</translation>
    </message>
</context>
<context>
    <name>KR::KrRecordedVideoList</name>
    <message>
        <source>Are you sure you want to delete recording
%1?</source>
        <translation>Is u seker u wil opname
%1 skrap?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected recordings?</source>
        <translation>Is u seker u wil die gekose opnames skrap?</translation>
    </message>
    <message>
        <source>Do you want to share the recording in this meeting?</source>
        <translation>Wil u die opname in hierdie vergadering deel?</translation>
    </message>
    <message>
        <source>You can share this recorded session via the following link: %1

Copy the Link to the Clipboard?</source>
        <translation>U kan hierdie opgeneemde sessie deur die volgende skakel deel: %1

Kopieer die skakel na die knipbord?</translation>
    </message>
</context>
<context>
    <name>KR::KrSessionOptions</name>
    <message>
        <source>Feedback</source>
        <translation>Terugvoer</translation>
    </message>
    <message>
        <source>Disconnect and dial the selected room?</source>
        <translation>Ontkoppel en skakel die gekose kamer?</translation>
    </message>
    <message>
        <source>Stop Remote Support</source>
        <translation>Stop afstandsondersteuning</translation>
    </message>
    <message>
        <source>Click to Stop Remote Support</source>
        <translation>Klik om afstandsondersteuning te stop</translation>
    </message>
    <message>
        <source>Are you sure you want to lock this meeting?  Anyone that gets disconnected will not be able to re-enter once the meeting is locked.</source>
        <translation>Is u seker u wil hierdie vergadering sluit?  Enigiemand wat ontkoppel word, sal nie weer kan aansluit sodra die vergadering gesluit is nie.</translation>
    </message>
</context>
<context>
    <name>KR::KrViewer</name>
    <message>
        <source>%1% saturation </source>
        <translation>%1% versadiging </translation>
    </message>
    <message>
        <source>Scaled</source>
        <translation>Geskaal</translation>
    </message>
    <message>
        <source>View Locked</source>
        <translation>Aansig gesluit</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Show Normal</source>
        <translation>Wys normaal</translation>
    </message>
    <message>
        <source>Show Scaled</source>
        <translation>Wys geskaal</translation>
    </message>
    <message>
        <source>View Unlocked</source>
        <translation>Aansig ontsluit</translation>
    </message>
    <message>
        <source>Play From Beginning</source>
        <translation>Speel van begin af</translation>
    </message>
    <message>
        <source>Step Back</source>
        <translation>Stap terug</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Speel</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Step Forward</source>
        <translation>Stap vorentoe</translation>
    </message>
    <message>
        <source>Goto End</source>
        <translation>Gaan na einde</translation>
    </message>
    <message>
        <source>Play Duration</source>
        <translation>Speelduur</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepouseer</translation>
    </message>
    <message>
        <source>Resume Play</source>
        <translation>Hervat speel</translation>
    </message>
    <message>
        <source>Pause Play</source>
        <translation>Pouseer</translation>
    </message>
    <message>
        <source>Playback Position</source>
        <translation>Terugspeelposisie</translation>
    </message>
</context>
<context>
    <name>KR::KrWebView</name>
    <message>
        <source>Web authentication failed. Cannot edit sessions.</source>
        <translation>Webverifikasie het misluk. Kan nie sessies redigeer nie.</translation>
    </message>
    <message>
        <source>Network Cache HTTP Directory (%1) was not cleared.</source>
        <translation>Netwerkkas se HTTP-gids (%1) is nie uitgevee nie.</translation>
    </message>
    <message>
        <source>Network Cache HTTPS Directory (%1) was not cleared.</source>
        <translation>Netwerkkas se HTTPS-gids (%1) is nie uitgevee nie.</translation>
    </message>
    <message>
        <source>Clear Network Cache</source>
        <translation>Vee netwerkkas uit</translation>
    </message>
</context>
<context>
    <name>KR::Login</name>
    <message>
        <source>Join a Meeting or
 Play a Recording</source>
        <translation>Sluit by &apos;n vergadering aan of
 speel &apos;n opname</translation>
    </message>
    <message>
        <source>New users, or to switch users, please close this window by clicking the &quot;Exit&quot; button below, and in Brevlow click &lt;br&gt;&lt;b&gt;&quot;TQ5 As Me&quot;&lt;/b&gt;</source>
        <translation>Nuwe gebruikers, of om van gebruiker te wissel: maak hierdie venster toe deur op die &quot;Verlaat&quot;-knoppie hieronder te klik, en klik in Brevlow op &lt;br&gt;&lt;b&gt;&quot;TQ5 As Me&quot;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Auto-Login (Brevlow Users)&lt;/b&gt;</source>
        <translation>&lt;b&gt;Outo-aanmelding (Brevlow-gebruikers)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Auto-Login</source>
        <translation>Outo-aanmelding</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Meld aan</translation>
    </message>
    <message>
        <source>Join Meeting</source>
        <translation>Sluit by vergadering aan</translation>
    </message>
    <message>
        <source>Test Setup</source>
        <translation>Toets opstelling</translation>
    </message>
    <message>
        <source>Login Info</source>
        <translation>Aanmeldinligting</translation>
    </message>
    <message>
        <source>Invalid username or password on
%1</source>
        <translation>Ongeldige gebruikernaam of wagwoord op
%1</translation>
    </message>
    <message>
        <source>You are logged out, server is set to
%1</source>
        <translation>U is afgemeld, bediener is gestel op
%1</translation>
    </message>
    <message>
        <source>Change Server</source>
        <translation>Verander bediener</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Bediener:</translation>
    </message>
    <message>
        <source>Server (Changing your server will log you out):</source>
        <translation>Bediener (as u die bediener verander, word u afgemeld):</translation>
    </message>
</context>
<context>
    <name>KR::PointerDialog</name>
    <message>
        <source>Pointers</source>
        <translation>Wysers</translation>
    </message>
    <message>
        <source>My Pointer</source>
        <translation>My wyser</translation>
    </message>
    <message>
        <source>Click to Point</source>
        <translation>Klik om te wys</translation>
    </message>
    <message>
        <source>Follows Mouse</source>
        <translation>Volg muis</translation>
    </message>
    <message>
        <source>Guest Pointers</source>
        <translation>Gaswysers</translation>
    </message>
    <message>
        <source>Visible to me</source>
        <translation>Sigbaar vir my</translation>
    </message>
    <message>
        <source>Visible to others</source>
        <translation>Sigbaar vir ander</translation>
    </message>
    <message>
        <source>Do not display names with Pointer</source>
        <translation>Moenie name by wyser vertoon nie</translation>
    </message>
    <message>
        <source>Display names with Pointer</source>
        <translation>Vertoon name by wyser</translation>
    </message>
    <message>
        <source>Clear Pointers</source>
        <translation>Vee wysers uit</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Stel as verstek</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Herstel verstekwaardes</translation>
    </message>
    <message>
        <source>Unlock Pointers</source>
        <translation>Ontsluit wysers</translation>
    </message>
    <message>
        <source>Lock Pointers</source>
        <translation>Sluit wysers</translation>
    </message>
</context>
<context>
    <name>KR::RotateDialog</name>
    <message>
        <source>Custom Rotation</source>
        <translation>Pasgemaakte rotasie</translation>
    </message>
    <message>
        <source>Angle (Degrees)</source>
        <translation>Hoek (grade)</translation>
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
        <translation>Wenk: hou die Shift-sleutel in om in stappe van 15° te draai </translation>
    </message>
</context>
<context>
    <name>KR::ScreenCaptureWidget</name>
    <message>
        <source>Accept (Return)</source>
        <translation>Aanvaar (Enter)</translation>
    </message>
    <message>
        <source>Cancel (Escape)</source>
        <translation>Kanselleer (Escape)</translation>
    </message>
    <message>
        <source>Save in new workbook (Shift + Return)</source>
        <translation>Stoor in nuwe werkboek (Shift + Enter)</translation>
    </message>
</context>
<context>
    <name>KR::ScreenRegionWidget</name>
    <message>
        <source>You are in a Full Screen default region.
To share this region, click the Start Sharing button.

To create your own region, first click the Remove All Regions button.</source>
        <translation>U is in &apos;n volskerm-verstekstreek.
Klik op die Begin deel-knoppie om hierdie streek te deel.

Klik eers op die Verwyder alle streke-knoppie om u eie streek te skep.</translation>
    </message>
    <message>
        <source>Click and Drag to move a region.</source>
        <translation>Klik en sleep om &apos;n streek te skuif.</translation>
    </message>
    <message>
        <source>Click and Drag to create a region.</source>
        <translation>Klik en sleep om &apos;n streek te skep.</translation>
    </message>
    <message>
        <source>

Right Click and Drag to create a hidden region.</source>
        <translation>

Regsklik en sleep om &apos;n versteekte streek te skep.</translation>
    </message>
</context>
<context>
    <name>KR::TextEdit</name>
    <message>
        <source>Text Editor</source>
        <translation>Teksredigeerder</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselleer</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
</context>
<context>
    <name>KR::TextMiniToolbar</name>
    <message>
        <source>Text Color</source>
        <translation>Tekskleur</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Lettergrootte</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Vetdruk</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursief</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Onderstreep</translation>
    </message>
    <message>
        <source>Strike out</source>
        <translation>Deurhaal</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Belyning</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Belyn links</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Belyn middel</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Belyn regs</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Belyn weerskante</translation>
    </message>
    <message>
        <source>Bold (</source>
        <translation>Vetdruk (</translation>
    </message>
    <message>
        <source>Italic (</source>
        <translation>Kursief (</translation>
    </message>
    <message>
        <source>Underline (</source>
        <translation>Onderstreep (</translation>
    </message>
    <message>
        <source>Highlighter Color - to change the color, pick a color from the dropdown box next to the Highlighter Mode button</source>
        <translation>Uitmerkkleur - om die kleur te verander, kies &apos;n kleur uit die aftreklys langs die Uitmerkmodus-knoppie</translation>
    </message>
    <message>
        <source>Enable or Disable Highlighter Mode - In this mode you can drag select text to highlight it</source>
        <translation>Aktiveer of deaktiveer uitmerkmodus - in hierdie modus kan u teks uitmerk deur dit met die muis te kies</translation>
    </message>
    <message>
        <source>Text Formatting</source>
        <translation>Teksformatering</translation>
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
        <translation>Die probleemoplossingsblad vra om %1 te skakel. Skakel nou?</translation>
    </message>
    <message>
        <source>The troubleshooting page asks to record the network traffic of this computer. Start the capture?</source>
        <translation>Die probleemoplossingsblad vra om die netwerkverkeer van hierdie rekenaar op te neem. Begin die vaslegging?</translation>
    </message>
    <message>
        <source>The troubleshooting page asks to send the last network capture to the service. Send it?</source>
        <translation>Die probleemoplossingsblad vra om die laaste netwerkvaslegging na die diens te stuur. Stuur dit?</translation>
    </message>
    <message>
        <source>The troubleshooting page asks to download the client&apos;s update. Download it?</source>
        <translation>Die probleemoplossingsblad vra om die kliënt se bywerking af te laai. Laai dit af?</translation>
    </message>
</context>
<context>
    <name>KR::UndoGroup</name>
    <message>
        <source>Undo</source>
        <translation>Ontdoen</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Ontdoen %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Herdoen</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Herdoen %1</translation>
    </message>
</context>
<context>
    <name>KR::UrlMiniToolbar</name>
    <message>
        <source>Launch For Everyone</source>
        <translation>Begin vir almal</translation>
    </message>
    <message>
        <source>Launch For Me</source>
        <translation>Begin vir my</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigeer</translation>
    </message>
</context>
<context>
    <name>KR::WbImageUpload</name>
    <message>
        <source>Upload Failed</source>
        <translation>Oplaai het misluk</translation>
    </message>
    <message>
        <source>The image failed the upload to the server.</source>
        <translation>Die beeld kon nie na die bediener opgelaai word nie.</translation>
    </message>
</context>
<context>
    <name>KR::WbPropertiesBar</name>
    <message>
        <source>Outline</source>
        <translation>Buitelyn</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>Gevul</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Soliede</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eienskappe</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breedte:</translation>
    </message>
    <message>
        <source>Pen line width</source>
        <translation>Lyndikte van die pen</translation>
    </message>
    <message>
        <source>Sides:</source>
        <translation>Sye:</translation>
    </message>
    <message>
        <source>Number of polygon&apos;s sides</source>
        <translation>Aantal sye van die veelhoek</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Styl:</translation>
    </message>
    <message>
        <source>Fill style</source>
        <translation>Vulstyl</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Lettertipe:</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Lettertipefamilie</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Grootte:</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Lettergrootte</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Belyning:</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Vetdruk</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursief</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Onderstreep</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Deurgehaal</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Belyn links</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Belyn in die middel</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Belyn regs</translation>
    </message>
    <message>
        <source>Justified</source>
        <translation>Uitgevul</translation>
    </message>
</context>
<context>
    <name>KR::WbYoutubeDownloader</name>
    <message>
        <source>Cannot get video id for %1</source>
        <translation>Kan nie video-ID vir %1 kry nie</translation>
    </message>
    <message>
        <source>Error processing youtube information</source>
        <translation>Fout met verwerking van YouTube-inligting</translation>
    </message>
</context>
<context>
    <name>KR::WhiteBoardWindow</name>
    <message>
        <source>Not initialized</source>
        <translation>Nie geïnisialiseer nie</translation>
    </message>
    <message>
        <source>&amp;Start Sharing Whiteboard</source>
        <translation>&amp;Begin witborddeling</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Witbord</translation>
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
        <translation>Pouseer witborddeling</translation>
    </message>
    <message>
        <source>Pau&amp;se Sharing Whiteboard</source>
        <translation>Pou&amp;seer witborddeling</translation>
    </message>
    <message>
        <source>Start Sharing Whiteboard</source>
        <translation>Begin witborddeling</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Nie gekoppel nie</translation>
    </message>
    <message>
        <source>Please upgrade your client and reconnect</source>
        <translation>Gradeer asseblief u kliënt op en koppel weer</translation>
    </message>
    <message>
        <source>Client Not Compatible</source>
        <translation>Kliënt nie versoenbaar nie</translation>
    </message>
    <message>
        <source>Cannot be presenter</source>
        <translation>Kan nie aanbieder wees nie</translation>
    </message>
    <message>
        <source>Take Presentation</source>
        <translation>Neem aanbieding oor</translation>
    </message>
    <message>
        <source>Take Pre&amp;sentation</source>
        <translation>Neem aanbieding o&amp;or</translation>
    </message>
    <message>
        <source>Enter Url</source>
        <translation>Voer URL in</translation>
    </message>
    <message>
        <source>Enter Url:</source>
        <translation>Voer URL in:</translation>
    </message>
    <message>
        <source>Blank Image</source>
        <translation>Leë beeld</translation>
    </message>
    <message>
        <source>The image you captured is blank (all black).
If you believe this to be a problem, would you like to visit a webpage to help diagnose the issue?</source>
        <translation>Die beeld wat u vasgevang het, is leeg (heeltemal swart).
As u dink dit is &apos;n probleem, wil u &apos;n webblad besoek om die probleem te help diagnoseer?</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Maak skakel oop</translation>
    </message>
    <message>
        <source>The presenter asks to open this address:
%1

Open it?</source>
        <translation>Die aanbieder vra om hierdie adres oop te maak:
%1

Maak dit oop?</translation>
    </message>
    <message>
        <source>Cannot Paste</source>
        <translation>Kan nie plak nie</translation>
    </message>
    <message>
        <source>Cannot paste the information from the clipboard.</source>
        <translation>Kan nie die inligting van die knipbord plak nie.</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Verwyder alles</translation>
    </message>
    <message>
        <source>This action will remove everything on the slide and cannot be undone.
Do you want to continue?</source>
        <translation>Hierdie aksie sal alles op die skyfie verwyder en kan nie ontdoen word nie.
Wil u voortgaan?</translation>
    </message>
    <message>
        <source>Save as Image</source>
        <translation>Stoor as beeld</translation>
    </message>
    <message>
        <source>Confirm Save</source>
        <translation>Bevestig stoor</translation>
    </message>
    <message>
        <source> already exists.
Do you want to replace it?</source>
        <translation> bestaan reeds.
Wil u dit vervang?</translation>
    </message>
    <message>
        <source>Error Saving Image</source>
        <translation>Fout met stoor van beeld</translation>
    </message>
    <message>
        <source>There was an error saving the slide as in the selected format.</source>
        <translation>Daar was &apos;n fout met die stoor van die skyfie in die gekose formaat.</translation>
    </message>
    <message>
        <source>Error Saving as PDF</source>
        <translation>Fout met stoor as PDF</translation>
    </message>
    <message>
        <source> cannot be opened for writing.
Please ensure that the file is not already open.</source>
        <translation> kan nie vir skryf oopgemaak word nie.
Maak asseblief seker dat die lêer nie reeds oop is nie.</translation>
    </message>
    <message>
        <source> cannot be saved.
Please ensure that there is enough avaible disk space.</source>
        <translation> kan nie gestoor word nie.
Maak asseblief seker dat daar genoeg skyfspasie beskikbaar is.</translation>
    </message>
    <message>
        <source>Can&apos;t Print Workbook</source>
        <translation>Kan nie werkboek druk nie</translation>
    </message>
    <message>
        <source>You do not have permission to print this workbook.</source>
        <translation>U het nie toestemming om hierdie werkboek te druk nie.</translation>
    </message>
    <message>
        <source>Temporary File</source>
        <translation>Tydelike lêer</translation>
    </message>
    <message>
        <source>Warning: This file is saved in a Temporary Directory. Please save to a different location.</source>
        <translation>Waarskuwing: Hierdie lêer is in &apos;n tydelike gids gestoor. Stoor dit asseblief op &apos;n ander plek.</translation>
    </message>
    <message>
        <source>Save Document</source>
        <translation>Stoor dokument</translation>
    </message>
    <message>
        <source>Quillmark files (*.krd);;PDF files (*.pdf)</source>
        <translation>Quillmark-lêers (*.krd);;PDF-lêers (*.pdf)</translation>
    </message>
    <message>
        <source>Backup error</source>
        <translation>Rugsteunfout</translation>
    </message>
    <message>
        <source>Couldn&apos;t backup the file before saving.
Continue saving without a backup?</source>
        <translation>Kon nie &apos;n rugsteun van die lêer maak voor die stoor nie.
Gaan voort met stoor sonder &apos;n rugsteun?</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Lêerfout</translation>
    </message>
    <message>
        <source>Failed to save to %1</source>
        <translation>Kon nie na %1 stoor nie</translation>
    </message>
    <message>
        <source>Open Document</source>
        <translation>Maak dokument oop</translation>
    </message>
    <message>
        <source>Quillmark files (*.krd);; Quillmark backup files (*.bak)</source>
        <translation>Quillmark-lêers (*.krd);; Quillmark-rugsteunlêers (*.bak)</translation>
    </message>
    <message>
        <source>Autosave found.</source>
        <translation>Outostoor gevind.</translation>
    </message>
    <message>
        <source>TQ5 detected a newer version of this workbook that was autosaved to: %1

Would you like to open the autosaved filed instead?</source>
        <translation>TQ5 het &apos;n nuwer weergawe van hierdie werkboek gevind wat outomaties gestoor is na: %1

Wil u eerder die outomaties gestoorde lêer oopmaak?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Information may be lost</source>
        <translation>Inligting kan verlore gaan</translation>
    </message>
    <message>
        <source>Compressing the workbook will remove some historical items to reduce the file size. Do you wish to continue?</source>
        <translation>Om die werkboek saam te pers sal sommige historiese items verwyder om die lêergrootte te verklein. Wil u voortgaan?</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Stoor veranderinge</translation>
    </message>
    <message>
        <source>The workbook needs to be saved before it can be compressed.

Do you wish to save it now and continue?</source>
        <translation>Die werkboek moet gestoor word voordat dit saamgepers kan word.

Wil u dit nou stoor en voortgaan?</translation>
    </message>
    <message>
        <source>Compress And Save Document</source>
        <translation>Pers dokument saam en stoor</translation>
    </message>
    <message>
        <source>Quillmark files (*.krd)</source>
        <translation>Quillmark-lêers (*.krd)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif *.tiff *.svg *.mng)</source>
        <translation>Beelde (*.png *.jpg *.jpeg *.bmp *.gif *.tiff *.svg *.mng)</translation>
    </message>
    <message>
        <source>New Background Image</source>
        <translation>Nuwe agtergrondbeeld</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Voeg beeld by</translation>
    </message>
    <message>
        <source>There is no image in the clipboard to paste as the background.</source>
        <translation>Daar is geen beeld op die knipbord om as agtergrond te plak nie.</translation>
    </message>
    <message>
        <source>Load Image From URL</source>
        <translation>Laai beeld vanaf URL</translation>
    </message>
    <message>
        <source>Enter the URL for the image.</source>
        <translation>Voer die URL vir die beeld in.</translation>
    </message>
    <message>
        <source>Only web addresses (http or https) without a user name can be loaded.</source>
        <translation>Slegs webadresse (http of https) sonder &apos;n gebruikernaam kan gelaai word.</translation>
    </message>
    <message>
        <source>Download Image Error</source>
        <translation>Fout met aflaai van beeld</translation>
    </message>
    <message>
        <source>Downloading image for background, error: %1</source>
        <translation>Aflaai van agtergrondbeeld, fout: %1</translation>
    </message>
    <message>
        <source>Redirect refused</source>
        <translation>Herleiding geweier</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Te veel herleidings</translation>
    </message>
    <message>
        <source>Downloading image by URL, error: %1</source>
        <translation>Aflaai van beeld via URL, fout: %1</translation>
    </message>
    <message>
        <source>Invalid image file</source>
        <translation>Ongeldige beeldlêer</translation>
    </message>
    <message>
        <source>Download Image Test</source>
        <translation>Toets beeldaflaai</translation>
    </message>
    <message>
        <source>Downloading image by URL: SUCCESS</source>
        <translation>Aflaai van beeld via URL: GESLAAG</translation>
    </message>
    <message>
        <source>Pointers Locked</source>
        <translation>Wysers gesluit</translation>
    </message>
    <message>
        <source>Pointers Unlocked</source>
        <translation>Wysers ontsluit</translation>
    </message>
    <message>
        <source>Take Presentation?</source>
        <translation>Neem aanbieding oor?</translation>
    </message>
    <message>
        <source>There is another user presenting.
Do you want to present instead?</source>
        <translation>&apos;n Ander gebruiker bied tans aan.
Wil u eerder aanbied?</translation>
    </message>
    <message>
        <source>Re&amp;sume Sharing Whiteboard</source>
        <translation>Her&amp;vat witborddeling</translation>
    </message>
    <message>
        <source>Present First</source>
        <translation>Bied eers aan</translation>
    </message>
    <message>
        <source>Please start presenting the workbook before sharing a copy of a slide.</source>
        <translation>Begin asseblief om die werkboek aan te bied voordat u &apos;n kopie van &apos;n skyfie deel.</translation>
    </message>
    <message>
        <source>Markups*</source>
        <translation>Merke*</translation>
    </message>
    <message>
        <source>Shared Slide</source>
        <translation>Gedeelde skyfie</translation>
    </message>
</context>
<context>
    <name>KR::Workbook</name>
    <message>
        <source>The BPMN slide &quot;%1&quot; holds a diagram, which workbook files and slide copies cannot keep. Remove the slide, or its diagram, and try again.</source>
        <translation>Die BPMN-skyfie &quot;%1&quot; bevat &apos;n diagram, wat werkboeklêers en skyfiekopieë nie kan behou nie. Verwyder die skyfie of sy diagram en probeer weer.</translation>
    </message>
    <message>
        <source>Delete Slide</source>
        <translation>Skrap skyfie</translation>
    </message>
    <message>
        <source>Rename Slide</source>
        <translation>Hernoem skyfie</translation>
    </message>
    <message>
        <source>Duplicate Slide</source>
        <translation>Dupliseer skyfie</translation>
    </message>
    <message>
        <source>Shared Slide</source>
        <translation>Gedeelde skyfie</translation>
    </message>
    <message>
        <source>Confirm resizing</source>
        <translation>Bevestig grootteverandering</translation>
    </message>
    <message>
        <source>Some parts of the shapes on the slides will be hidden if the slides are resized.
Do you want to resize anyway?</source>
        <translation>Sommige dele van die vorms op die skyfies sal versteek word as die skyfies se grootte verander word.
Wil u tog die grootte verander?</translation>
    </message>
    <message>
        <source>Error saving file</source>
        <translation>Fout met stoor van lêer</translation>
    </message>
    <message>
        <source>Failed to save the slide</source>
        <translation>Kon nie die skyfie stoor nie</translation>
    </message>
    <message>
        <source>Cannot undo</source>
        <translation>Kan nie ontdoen nie</translation>
    </message>
    <message>
        <source>Deleting the slide cannot be undone.
Do you want to continue?</source>
        <translation>Die skrap van die skyfie kan nie ontdoen word nie.
Wil u voortgaan?</translation>
    </message>
    <message>
        <source>New Slide Name</source>
        <translation>Nuwe skyfienaam</translation>
    </message>
    <message>
        <source>New Name:</source>
        <translation>Nuwe naam:</translation>
    </message>
</context>
<context>
    <name>KR::WorkbookBar</name>
    <message>
        <source>Close workbook</source>
        <translation>Maak werkboek toe</translation>
    </message>
    <message>
        <source>You will lose all unsaved changes if the workbook is closed.
Do you want to save the workbook?</source>
        <translation>U sal alle ongestoorde veranderinge verloor as die werkboek toegemaak word.
Wil u die werkboek stoor?</translation>
    </message>
</context>
<context>
    <name>KR::titlebar</name>
    <message>
        <source>Minimize</source>
        <translation>Minimeer</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstel</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maksimeer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Maak toe</translation>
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
        <translation>Stoor</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Stoor alles</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Maak oop</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Yes To All</source>
        <translation>Ja vir almal</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>No To All</source>
        <translation>Nee vir almal</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Staak</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Probeer weer</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignoreer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Maak toe</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerp</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hulp</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Pas toe</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Stel terug</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Herstel verstekwaardes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselleer</translation>
    </message>
    <message>
        <source>&lt; 1 min</source>
        <translation>&lt; 1 min</translation>
    </message>
    <message>
        <source>%1 secs</source>
        <translation>%1 sek</translation>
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
        <translation>%1 dae %2</translation>
    </message>
</context>
<context>
    <name>KrAudioSliderItem</name>
    <message>
        <source>Volume Control</source>
        <translation>Volumebeheer</translation>
    </message>
</context>
<context>
    <name>KrConnection</name>
    <message>
        <source>Could not open %1 because it may already be in use by another application or insufficient file permissions.</source>
        <translation>Kon nie %1 oopmaak nie, want dit word dalk reeds deur &apos;n ander toepassing gebruik, of die lêertoestemmings is onvoldoende.</translation>
    </message>
    <message>
        <source>Could not open %1 for writing because it may already be in use by another application or insufficient file permissions.</source>
        <translation>Kon nie %1 vir skryf oopmaak nie, want dit word dalk reeds deur &apos;n ander toepassing gebruik, of die lêertoestemmings is onvoldoende.</translation>
    </message>
</context>
<context>
    <name>KrFileWriter</name>
    <message>
        <source>the file could not be written</source>
        <translation>die lêer kon nie geskryf word nie</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes reached the disk</source>
        <translation>slegs %1 van %2 grepe het die skyf bereik</translation>
    </message>
    <message>
        <source>the file was not written whole</source>
        <translation>die lêer is nie volledig geskryf nie</translation>
    </message>
</context>
<context>
    <name>KrMessageBox</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Moenie hierdie boodskap weer wys nie</translation>
    </message>
    <message>
        <source>No message specified</source>
        <translation>Geen boodskap gespesifiseer nie</translation>
    </message>
</context>
<context>
    <name>KrMessageBoxDelayedAccept</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>No message text has been set</source>
        <translation>Geen boodskapteks is gestel nie</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Important Notice</source>
        <translation>Belangrike kennisgewing</translation>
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
        <translation>Opgelaai</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Afgelaai</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Oplaai het misluk</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Aflaai het misluk</translation>
    </message>
</context>
<context>
    <name>KrProgressBarClass</name>
    <message>
        <source>Progress</source>
        <translation>Vordering</translation>
    </message>
    <message>
        <source>na</source>
        <translation>na</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Maak lêer oop</translation>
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
        <translation>Wys by begin</translation>
    </message>
</context>
<context>
    <name>KrState</name>
    <message>
        <source>Clearing forced data server</source>
        <translation>Vee geforseerde databediener uit</translation>
    </message>
    <message>
        <source>Forcing all data calls to: %1</source>
        <translation>Alle data-oproepe word geforseer na: %1</translation>
    </message>
    <message>
        <source>Clearing forced data guid</source>
        <translation>Vee geforseerde data-GUID uit</translation>
    </message>
    <message>
        <source>Forcing all data calls to session guid: %1</source>
        <translation>Alle data-oproepe word geforseer na sessie-GUID: %1</translation>
    </message>
    <message>
        <source>corvaview:&lt;number&gt;|&lt;options&gt;&lt;br /&gt;<byte value="xd"/>
&lt;br /&gt;<byte value="xd"/>
Where options are:&lt;br /&gt;<byte value="xd"/>
%1</source>
        <translation>corvaview:&lt;number&gt;|&lt;options&gt;&lt;br /&gt;<byte value="xd"/>
&lt;br /&gt;<byte value="xd"/>
Beskikbare opsies:&lt;br /&gt;<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The link asks for a brand that TQ4 does not have. Nothing was changed.</source>
        <translation>Die skakel vra vir &apos;n handelsmerk wat TQ4 nie het nie. Niks is verander nie.</translation>
    </message>
</context>
<context>
    <name>KrStateEngine</name>
    <message>
        <source>KrStateEngine not initialized properly</source>
        <translation>KrStateEngine nie behoorlik geïnisialiseer nie</translation>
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
        <translation>Daar kan nie na die gids %1 geskryf word nie (%2). Die kliënt gaan voort sonder om te bewaar wat daar hoort.</translation>
    </message>
    <message>
        <source>The disk is full: %1 could not be written. Free some space on it; until then the client keeps nothing more there.</source>
        <translation>Die skyf is vol: %1 kon nie geskryf word nie. Maak ruimte daarop vry; tot dan bewaar die kliënt niks meer daar nie.</translation>
    </message>
    <message>
        <source>No log is kept: %1 is a file, not a folder.</source>
        <translation>Geen logboek word gehou nie: %1 is &apos;n lêer, nie &apos;n gids nie.</translation>
    </message>
    <message>
        <source>No log is kept: the folder %1 cannot be written (%2).</source>
        <translation>Geen logboek word gehou nie: daar kan nie na die gids %1 geskryf word nie (%2).</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>die lêer is te groot</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>die lêer kan nie gelees word nie</translation>
    </message>
    <message>
        <source>the file is not a settings file</source>
        <translation>die lêer is nie &apos;n instellingslêer nie</translation>
    </message>
    <message>
        <source>Your settings could not be used (%1) and were reset to the defaults. The old file was kept as %2.</source>
        <translation>Jou instellings kon nie gebruik word nie (%1) en is na die verstekwaardes teruggestel. Die ou lêer is bewaar as %2.</translation>
    </message>
    <message>
        <source>Your settings in %1 could not be used (%2); the client runs with the default settings.</source>
        <translation>Jou instellings in %1 kon nie gebruik word nie (%2); die kliënt loop met die verstekinstellings.</translation>
    </message>
    <message>
        <source>a file is in its place</source>
        <translation>&apos;n lêer is in sy plek</translation>
    </message>
    <message>
        <source>it cannot be created</source>
        <translation>dit kan nie geskep word nie</translation>
    </message>
    <message>
        <source>%1 could not be saved (%2). The file as it was before is kept.</source>
        <translation>%1 kon nie gestoor word nie (%2). Die lêer soos dit voorheen was, word behou.</translation>
    </message>
    <message>
        <source>Your settings file was damaged; what could be read of it is kept and the rest is back at the defaults. The damaged file was kept as %1.</source>
        <translation>U instellingslêer was beskadig; wat daarvan gelees kon word, is behou en die res is terug na die verstekwaardes. Die beskadigde lêer is as %1 bewaar.</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>die lêer is beskadig</translation>
    </message>
</context>
<context>
    <name>KrSystemTray</name>
    <message>
        <source>&amp;Hide</source>
        <translation>&amp;Versteek</translation>
    </message>
    <message>
        <source>S&amp;how</source>
        <translation>&amp;Wys</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Sluit aan</translation>
    </message>
    <message>
        <source>Disconnect Myself</source>
        <translation>Ontkoppel myself</translation>
    </message>
    <message>
        <source>Disconnect All</source>
        <translation>Ontkoppel almal</translation>
    </message>
    <message>
        <source>&amp;Annotate</source>
        <translation>&amp;Annoteer</translation>
    </message>
    <message>
        <source>&amp;Start Presentation</source>
        <translation>&amp;Begin aanbieding</translation>
    </message>
    <message>
        <source>&amp;Pause Presentation</source>
        <translation>&amp;Pouseer aanbieding</translation>
    </message>
    <message>
        <source>&amp;Resume Presentation</source>
        <translation>&amp;Hervat aanbieding</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Ver&amp;laat</translation>
    </message>
    <message>
        <source>&amp;Host...</source>
        <translation>&amp;Gasheer...</translation>
    </message>
    <message>
        <source>Connection timed out.</source>
        <translation>Verbinding het uitgetel.</translation>
    </message>
    <message>
        <source>No errors.</source>
        <translation>Geen foute nie.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Onbekende fout.</translation>
    </message>
    <message>
        <source>Invalid access code.</source>
        <translation>Ongeldige toegangskode.</translation>
    </message>
    <message>
        <source>Not logged in.</source>
        <translation>Nie aangemeld nie.</translation>
    </message>
    <message>
        <source>Logged in from another location.</source>
        <translation>Vanaf &apos;n ander ligging aangemeld.</translation>
    </message>
    <message>
        <source>Logged in from the same location.</source>
        <translation>Vanaf dieselfde ligging aangemeld.</translation>
    </message>
    <message>
        <source>Invalid account.</source>
        <translation>Ongeldige rekening.</translation>
    </message>
    <message>
        <source>Server not available.</source>
        <translation>Bediener nie beskikbaar nie.</translation>
    </message>
    <message>
        <source>Invalid OTP.</source>
        <translation>Ongeldige eenmalige wagwoord.</translation>
    </message>
    <message>
        <source>Requires an active account.</source>
        <translation>Vereis &apos;n aktiewe rekening.</translation>
    </message>
    <message>
        <source>Too many concurrent sessions.</source>
        <translation>Te veel gelyktydige sessies.</translation>
    </message>
    <message>
        <source>Invalid session.</source>
        <translation>Ongeldige sessie.</translation>
    </message>
    <message>
        <source>File not found or you are not the owner of file.</source>
        <translation>Lêer nie gevind nie, of u is nie die eienaar van die lêer nie.</translation>
    </message>
    <message>
        <source>Invalid parameter value.</source>
        <translation>Ongeldige parameterwaarde.</translation>
    </message>
    <message>
        <source>Access not allowed outside scheduled times.</source>
        <translation>Toegang nie buite geskeduleerde tye toegelaat nie.</translation>
    </message>
    <message>
        <source>Not Allowed. Please confirm your login and access rights and try again.</source>
        <translation>Nie toegelaat nie. Bevestig asseblief u aanmelding en toegangsregte en probeer weer.</translation>
    </message>
    <message>
        <source>Access Denied. Please confirm your login and access rights and try again.</source>
        <translation>Toegang geweier. Bevestig asseblief u aanmelding en toegangsregte en probeer weer.</translation>
    </message>
    <message>
        <source>Invalid recording cannot be played back.</source>
        <translation>Ongeldige opname kan nie teruggespeel word nie.</translation>
    </message>
    <message>
        <source>Invalid Credentials.  Please enter your username and password again.</source>
        <translation>Ongeldige geloofsbriewe.  Voer asseblief u gebruikernaam en wagwoord weer in.</translation>
    </message>
</context>
<context>
    <name>KrTextBrowser</name>
    <message>
        <source>&amp;Copy</source>
        <translation>Kop&amp;ieer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Kies &amp;alles</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Druk...</translation>
    </message>
    <message>
        <source>Save to File...</source>
        <translation>Stoor in lêer...</translation>
    </message>
    <message>
        <source>Save Selection to File...</source>
        <translation>Stoor keuse in lêer...</translation>
    </message>
    <message>
        <source>Print Chat</source>
        <translation>Druk klets</translation>
    </message>
    <message>
        <source>Text Only (*.txt)</source>
        <translation>Slegs teks (*.txt)</translation>
    </message>
    <message>
        <source>HTML version (*.htm *.html)</source>
        <translation>HTML-weergawe (*.htm *.html)</translation>
    </message>
    <message>
        <source>PDF version (*.pdf)</source>
        <translation>PDF-weergawe (*.pdf)</translation>
    </message>
    <message>
        <source>Text Options</source>
        <translation>Teksopsies</translation>
    </message>
</context>
<context>
    <name>KrUpdater</name>
    <message>
        <source>New Update Available</source>
        <translation>Nuwe bywerking beskikbaar</translation>
    </message>
    <message>
        <source>Click here to download %1 version %2</source>
        <translation>Klik hier om %1 weergawe %2 af te laai</translation>
    </message>
    <message>
        <source>You have the latest version of</source>
        <translation>U het die nuutste weergawe van</translation>
    </message>
    <message>
        <source>Latest version</source>
        <translation>Nuutste weergawe</translation>
    </message>
    <message>
        <source>Your version</source>
        <translation>U weergawe</translation>
    </message>
    <message>
        <source>Version Number</source>
        <translation>Weergawenommer</translation>
    </message>
    <message>
        <source>Version To Appear As:</source>
        <translation>Weergawe om as te vertoon:</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Aflaai het misluk</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>Probeer asseblief weer</translation>
    </message>
</context>
<context>
    <name>KrWebEngine</name>
    <message>
        <source>This page cannot be shown: a part of the client that shows web pages is missing or damaged. Installing the client again may repair it.</source>
        <translation>Hierdie bladsy kan nie gewys word nie: &apos;n deel van die kliënt wat webbladsye wys, ontbreek of is beskadig. Om die kliënt weer te installeer, kan dit herstel.</translation>
    </message>
</context>
<context>
    <name>KrWindowManager</name>
    <message>
        <source>Add Room</source>
        <translation>Voeg kamer by</translation>
    </message>
    <message>
        <source>Join a Meeting</source>
        <translation>Sluit by &apos;n vergadering aan</translation>
    </message>
    <message>
        <source>Join another meeting...</source>
        <translation>Sluit by &apos;n ander vergadering aan...</translation>
    </message>
    <message>
        <source>Play a Recording...</source>
        <translation>Speel &apos;n opname...</translation>
    </message>
    <message>
        <source>%1 (%2 - With VoIP)</source>
        <translation>%1 (%2 - met VoIP)</translation>
    </message>
    <message>
        <source>%1 (%2 - Without VoIP)</source>
        <translation>%1 (%2 - sonder VoIP)</translation>
    </message>
    <message>
        <source>Disconnect and dial the selected room?</source>
        <translation>Ontkoppel en skakel die gekose kamer?</translation>
    </message>
    <message>
        <source>Presenter: %1</source>
        <translation>Aanbieder: %1</translation>
    </message>
    <message>
        <source>Revoke Presenter Rights</source>
        <translation>Trek aanbiederregte in</translation>
    </message>
    <message>
        <source>Presenter: None</source>
        <translation>Aanbieder: geen</translation>
    </message>
    <message>
        <source>Change Presenter</source>
        <translation>Verander aanbieder</translation>
    </message>
    <message>
        <source>Stop Presenting</source>
        <translation>Stop aanbied</translation>
    </message>
    <message>
        <source>Show Board</source>
        <translation>Wys bord</translation>
    </message>
    <message>
        <source>Stop Presenting Board</source>
        <translation>Stop aanbied van bord</translation>
    </message>
    <message>
        <source>Volume Control</source>
        <translation>Volumebeheer</translation>
    </message>
    <message>
        <source>Mute All Participants</source>
        <translation>Demp alle deelnemers</translation>
    </message>
    <message>
        <source>Unmute All Participants</source>
        <translation>Ontdemp alle deelnemers</translation>
    </message>
    <message>
        <source>Presentation Capture Success</source>
        <translation>Aanbiedingsvaslegging geslaag</translation>
    </message>
    <message>
        <source>Presentation Capture Failed</source>
        <translation>Aanbiedingsvaslegging het misluk</translation>
    </message>
    <message>
        <source>A Screen Capture of the presentation area has been saved to %1</source>
        <translation>&apos;n Skermvaslegging van die aanbiedingsarea is in %1 gestoor</translation>
    </message>
    <message>
        <source>A Screen Capture of the presentation could not be saved to %1</source>
        <translation>&apos;n Skermvaslegging van die aanbieding kon nie in %1 gestoor word nie</translation>
    </message>
    <message>
        <source>Host a Meeting...</source>
        <translation>Bied &apos;n vergadering aan...</translation>
    </message>
    <message>
        <source>Edit Meeting...</source>
        <translation>Wysig vergadering...</translation>
    </message>
    <message>
        <source>Invite Others...</source>
        <translation>Nooi ander...</translation>
    </message>
    <message>
        <source>My Meetings</source>
        <translation>My vergaderings</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Opnames</translation>
    </message>
    <message>
        <source>How-to Videos</source>
        <translation>Hoe-om-video&apos;s</translation>
    </message>
</context>
<context>
    <name>LocalSendingView</name>
    <message>
        <source>You are not presenting</source>
        <translation>U bied nie aan nie</translation>
    </message>
    <message>
        <source>How your shared session looks on other computers</source>
        <translation>Hoe u gedeelde sessie op ander rekenaars lyk</translation>
    </message>
    <message>
        <source>Auto View Snapshots</source>
        <translation>Outomatiese aansigkiekies</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Maak toe</translation>
    </message>
</context>
<context>
    <name>LogWindow</name>
    <message>
        <source>Uploading logs</source>
        <translation>Laai tans logs op</translation>
    </message>
</context>
<context>
    <name>LogWindowClass</name>
    <message>
        <source>Log Window</source>
        <translation>Logvenster</translation>
    </message>
    <message>
        <source>Reset Logs</source>
        <translation>Stel logs terug</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <source>Login Information</source>
        <translation>Aanmeldinligting</translation>
    </message>
    <message>
        <source>Invalid username or password</source>
        <translation>Ongeldige gebruikernaam of wagwoord</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Gebruikernaam</translation>
    </message>
    <message>
        <source>Username...</source>
        <translation>Gebruikernaam...</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wagwoord</translation>
    </message>
    <message>
        <source>Password...</source>
        <translation>Wagwoord...</translation>
    </message>
    <message>
        <source>Clear Account</source>
        <translation>Vee rekening uit</translation>
    </message>
    <message>
        <source>Change Server</source>
        <translation>Verander bediener</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Meld aan</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Meld af</translation>
    </message>
    <message>
        <source>Audio Tuning Wizard</source>
        <translation>Klankinstelling-assistent</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeure</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Ondersteuning</translation>
    </message>
    <message>
        <source>Join a Meeting</source>
        <translation>Sluit by &apos;n vergadering aan</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Toegangskode</translation>
    </message>
    <message>
        <source>Access Code...</source>
        <translation>Toegangskode...</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Vertoonnaam</translation>
    </message>
    <message>
        <source>Name...</source>
        <translation>Naam...</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-posadres</translation>
    </message>
    <message>
        <source>Email...</source>
        <translation>E-pos...</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Sluit aan</translation>
    </message>
    <message>
        <source>Test My Setup</source>
        <translation>Toets my opstelling</translation>
    </message>
    <message>
        <source>Play Instructions Recording</source>
        <translation>Speel instruksie-opname</translation>
    </message>
    <message>
        <source>Run Audio Tuning Wizard</source>
        <translation>Begin klankinstelling-assistent</translation>
    </message>
    <message>
        <source>Auto-Login (Brevlow Users)</source>
        <translation>Outo-aanmelding (Brevlow-gebruikers)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;New users, or to switch users, please close this window by clicking the &amp;quot;Exit&amp;quot; button below, and in Brevlow click&lt;br/&gt;&lt;b&gt;&amp;quot;TQ5 As Me&amp;quot;&lt;/b&gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Nuwe gebruikers, of om van gebruiker te wissel: maak hierdie venster toe deur op die &amp;quot;Verlaat&amp;quot;-knoppie hieronder te klik, en klik in Brevlow op&lt;br/&gt;&lt;b&gt;&amp;quot;TQ5 As Me&amp;quot;&lt;/b&gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Verlaat</translation>
    </message>
    <message>
        <source>Join A Meeting/
Play Recording</source>
        <translation>Sluit by vergadering aan/
Speel opname</translation>
    </message>
    <message>
        <source>Auto-Login</source>
        <translation>Outo-aanmelding</translation>
    </message>
    <message>
        <source>Offline Mode</source>
        <translation>Vanlynmodus</translation>
    </message>
</context>
<context>
    <name>MainScene</name>
    <message>
        <source>Error loading QML</source>
        <translation>Fout met laai van QML</translation>
    </message>
</context>
<context>
    <name>MeetingCallWindowHost</name>
    <message>
        <source>Meeting Not Answering</source>
        <translation>Vergadering antwoord nie</translation>
    </message>
    <message>
        <source>The meeting is not answering. What you send now reaches the others once it answers again.</source>
        <translation>Die vergadering antwoord nie. Wat jy nou stuur, bereik die ander sodra dit weer antwoord.</translation>
    </message>
</context>
<context>
    <name>MeetingRoster</name>
    <message>
        <source>at</source>
        <translation>by</translation>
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
        <translation>Hand opgesteek</translation>
    </message>
    <message>
        <source>Hand Lowered</source>
        <translation>Hand laat sak</translation>
    </message>
    <message>
        <source>Click to grant/revoke privilege</source>
        <translation>Klik om voorreg toe te staan/in te trek</translation>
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
        <translation>Speel</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pouseer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Download aborted - couldn&apos;t retrieve information from server</source>
        <translation>Aflaai gestaak - kon nie inligting van bediener kry nie</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Voice disabled for this call</source>
        <translation>Stem gedeaktiveer vir hierdie oproep</translation>
    </message>
    <message>
        <source>Auto-accept Support, remote-control and presentation requests</source>
        <translation>Aanvaar ondersteuning-, afstandbeheer- en aanbiedingsversoeke outomaties</translation>
    </message>
    <message>
        <source>Minimize TQ4 on startup</source>
        <translation>Minimeer TQ4 by begin</translation>
    </message>
    <message>
        <source>Auto-share Desktop if you are the host (keeps setting)</source>
        <translation>Deel werkskerm outomaties as u die gasheer is (behou instelling)</translation>
    </message>
    <message>
        <source>Do not auto-share Desktop (keeps setting)</source>
        <translation>Moenie werkskerm outomaties deel nie (behou instelling)</translation>
    </message>
    <message>
        <source>Reconnect on disconnect even if good disconnect</source>
        <translation>Koppel weer na ontkoppeling, selfs na &apos;n normale ontkoppeling</translation>
    </message>
    <message>
        <source>A link or another program asks to change how TQ4 works:</source>
        <translation>&apos;n Skakel of &apos;n ander program vra om te verander hoe TQ4 werk:</translation>
    </message>
    <message>
        <source>Allow this?</source>
        <translation>Laat dit toe?</translation>
    </message>
</context>
<context>
    <name>ParticipantListDockWidget</name>
    <message>
        <source>Participant List</source>
        <translation>Deelnemerlys</translation>
    </message>
    <message>
        <source>%1: %2 Total</source>
        <translation>%1: %2 totaal</translation>
    </message>
    <message>
        <source>%1 in Presentation</source>
        <translation>%1 in aanbieding</translation>
    </message>
    <message>
        <source>%1 on Voice Bridge</source>
        <translation>%1 op stembrug</translation>
    </message>
</context>
<context>
    <name>ParticipantListView</name>
    <message>
        <source>Participant Options</source>
        <translation>Deelnemeropsies</translation>
    </message>
    <message>
        <source>Lower Hand</source>
        <translation>Laat hand sak</translation>
    </message>
    <message>
        <source>Done Speaking</source>
        <translation>Klaar gepraat</translation>
    </message>
    <message>
        <source>Unmute Mic</source>
        <translation>Ontdemp mikrofoon</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Demp</translation>
    </message>
    <message>
        <source>Open Mic</source>
        <translation>Open mikrofoon</translation>
    </message>
    <message>
        <source>Raise Hand</source>
        <translation>Steek hand op</translation>
    </message>
    <message>
        <source>Grant Control</source>
        <translation>Gee beheer</translation>
    </message>
    <message>
        <source>Revoke Control</source>
        <translation>Trek beheer in</translation>
    </message>
    <message>
        <source>Stop Presenting</source>
        <translation>Stop aanbied</translation>
    </message>
    <message>
        <source>Make Presenter</source>
        <translation>Maak aanbieder</translation>
    </message>
    <message>
        <source>Stop Remote Support</source>
        <translation>Stop afstandsondersteuning</translation>
    </message>
    <message>
        <source>Provide Remote Support</source>
        <translation>Verskaf afstandsondersteuning</translation>
    </message>
    <message>
        <source>Revoke Moderator Rights</source>
        <translation>Trek moderatorregte in</translation>
    </message>
    <message>
        <source>Grant Moderator Rights</source>
        <translation>Gee moderatorregte</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Ontkoppel</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Sorteer volgens naam</translation>
    </message>
    <message>
        <source>Sort by Role</source>
        <translation>Sorteer volgens rol</translation>
    </message>
    <message>
        <source>Sort by Arrival</source>
        <translation>Sorteer volgens aankoms</translation>
    </message>
    <message>
        <source>%1 (me)</source>
        <extracomment>The local participant&apos;s information; %1 is the quoted display name.</extracomment>
        <translation>%1 (ek)</translation>
    </message>
</context>
<context>
    <name>PresentationOptionsWidget</name>
    <message>
        <source>Share Screen Settings</source>
        <translation>Skermdeling-instellings</translation>
    </message>
    <message>
        <source>Screen Sharing</source>
        <translation>Skermdeling</translation>
    </message>
    <message>
        <source>Current Time: %1</source>
        <translation>Huidige tyd: %1</translation>
    </message>
</context>
<context>
    <name>ProxyLoginDialogClass</name>
    <message>
        <source>Web Proxy Login</source>
        <translation>Webinstaanbediener-aanmelding</translation>
    </message>
    <message>
        <source>&amp;User name</source>
        <translation>&amp;Gebruikernaam</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Wagwoord</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Stoor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselleer</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Uploading Images</source>
        <translation>Laai tans beelde op</translation>
    </message>
    <message>
        <source>Uploading Whiteboard Images, please wait...</source>
        <translation>Laai tans witbordbeelde op, wag asseblief...</translation>
    </message>
    <message>
        <source>Set slide&apos;s background</source>
        <translation>Stel skyfie se agtergrond</translation>
    </message>
    <message>
        <source>Set slide&apos;s backgroundStyle</source>
        <translation>Stel skyfie se agtergrondstyl</translation>
    </message>
    <message>
        <source>Set document&apos;s rect</source>
        <translation>Stel dokument se reghoek</translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation>Onbekende opdrag</translation>
    </message>
    <message>
        <source>Slide not large enough</source>
        <translation>Skyfie nie groot genoeg nie</translation>
    </message>
    <message>
        <source>The pasted contents are larger than the slide.
Do you want to resize the slide to fit the contents
or scale the contents to fit the slide?</source>
        <translation>Die geplakte inhoud is groter as die skyfie.
Wil u die skyfie se grootte verander om by die inhoud te pas
of die inhoud skaleer om op die skyfie te pas?</translation>
    </message>
    <message>
        <source>Resize Slide</source>
        <translation>Verander skyfiegrootte</translation>
    </message>
    <message>
        <source>Scale Contents</source>
        <translation>Skaleer inhoud</translation>
    </message>
    <message>
        <source>Double click to edit</source>
        <translation>Dubbelklik om te redigeer</translation>
    </message>
    <message>
        <source>
Ctrl click to open URL link for everyone</source>
        <translation>
Ctrl-klik om URL-skakel vir almal oop te maak</translation>
    </message>
    <message>
        <source>The target file isn&apos;t in the correct format</source>
        <translation>Die teikenlêer is nie in die regte formaat nie</translation>
    </message>
    <message>
        <source>There is no workbook to save</source>
        <translation>Daar is geen werkboek om te stoor nie</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan nie %1 skryf nie: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Kan nie %1 oopmaak nie: %2</translation>
    </message>
    <message>
        <source>There is no whiteboard to open %1 in</source>
        <translation>Daar is geen witbord om %1 in oop te maak nie</translation>
    </message>
    <message>
        <source>the file holds no workbook</source>
        <translation>die lêer bevat geen werkboek nie</translation>
    </message>
    <message>
        <source>Pictures left out</source>
        <translation>Prente weggelaat</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) of %1 were left out: the workbook&apos;s pictures would take more memory than a workbook may use.</source>
        <translation>
            <numerusform>%n prent van %1 is weggelaat: die werkboek se prente sou meer geheue gebruik as wat &apos;n werkboek mag gebruik.</numerusform>
            <numerusform>%n prente van %1 is weggelaat: die werkboek se prente sou meer geheue gebruik as wat &apos;n werkboek mag gebruik.</numerusform>
        </translation>
    </message>
    <message>
        <source>unreadable at byte %1</source>
        <translation>onleesbaar by greep %1</translation>
    </message>
    <message>
        <source>the file ends inside a message header</source>
        <translation>die lêer eindig binne &apos;n boodskapkop</translation>
    </message>
    <message>
        <source>a message at byte %1 is empty</source>
        <translation>&apos;n boodskap by greep %1 is leeg</translation>
    </message>
    <message>
        <source>a message at byte %1 claims %2 bytes, %3 are left</source>
        <translation>&apos;n boodskap by greep %1 beweer %2 grepe, %3 is oor</translation>
    </message>
    <message>
        <source>the file does not start with the workbook info</source>
        <translation>die lêer begin nie met die werkboekinligting nie</translation>
    </message>
    <message>
        <source>more than %1 slides</source>
        <translation>meer as %1 skyfies</translation>
    </message>
</context>
<context>
    <name>RecordedDockWidget</name>
    <message>
        <source>Please finish Account Setup to see your Recordings.</source>
        <translation>Voltooi asseblief rekeningopstelling om u opnames te sien.</translation>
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
        <translation>Dubbelklik om die opname te speel,
 regsklik vir meer opsies
</translation>
    </message>
    <message>
        <source>Press Enter to Play the Recording,
 Alt-Enter for more Options
</source>
        <translation>Druk Enter om die opname te speel,
 Alt-Enter vir meer opsies
</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrywing</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nommer</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Datum geskep</translation>
    </message>
    <message>
        <source>Play %1 (use VoIP for me)</source>
        <translation>Speel %1 (gebruik VoIP vir my)</translation>
    </message>
    <message>
        <source>Play %1 (disable VoIP for me)</source>
        <translation>Speel %1 (deaktiveer VoIP vir my)</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>Speel %1</translation>
    </message>
    <message>
        <source>Rename Recording</source>
        <translation>Hernoem opname</translation>
    </message>
    <message>
        <source>Delete Recording</source>
        <translation>Skrap opname</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Sorteer volgens naam</translation>
    </message>
    <message>
        <source>Sort by Description</source>
        <translation>Sorteer volgens beskrywing</translation>
    </message>
    <message>
        <source>Sort by Number</source>
        <translation>Sorteer volgens nommer</translation>
    </message>
    <message>
        <source>Sort by Duration</source>
        <translation>Sorteer volgens duur</translation>
    </message>
    <message>
        <source>Sort by Date Created</source>
        <translation>Sorteer volgens datum geskep</translation>
    </message>
</context>
<context>
    <name>RecordingsDockBase</name>
    <message>
        <source>Are you sure you want to delete recording %1?</source>
        <translation>Is u seker u wil opname %1 skrap?</translation>
    </message>
</context>
<context>
    <name>ResetDialog</name>
    <message>
        <source>Reset</source>
        <translation>Stel terug</translation>
    </message>
    <message>
        <source>Toolbar Settings</source>
        <translation>Nutsbalkinstellings</translation>
    </message>
    <message>
        <source>Reset Color Toolbar to Default Colors</source>
        <translation>Herstel kleurnutsbalk na verstekkleure</translation>
    </message>
    <message>
        <source>Reset Highlighter Toolbar to Default Colors</source>
        <translation>Herstel uitmerknutsbalk na verstekkleure</translation>
    </message>
    <message>
        <source>Reset Tools Toolbar to Default Tools Settings</source>
        <translation>Herstel gereedskapnutsbalk na verstekinstellings</translation>
    </message>
    <message>
        <source>Toolbar Locations</source>
        <translation>Nutsbalkliggings</translation>
    </message>
    <message>
        <source>Reset All to Default Locations</source>
        <translation>Herstel alles na verstekliggings</translation>
    </message>
    <message>
        <source>Reset All to Default Colors, Settings and Locations</source>
        <translation>Herstel alles na verstekkleure, -instellings en -liggings</translation>
    </message>
</context>
<context>
    <name>ResizeCanvasDialog</name>
    <message>
        <source>Resize Canvas</source>
        <translation>Verander doekgrootte</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Verander grootte</translation>
    </message>
    <message>
        <source>Fit to Whiteboard Contents</source>
        <translation>Pas by witbordinhoud</translation>
    </message>
    <message>
        <source>By Percentage:</source>
        <translation>Volgens persentasie:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>By Size:</source>
        <translation>Volgens grootte:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Pasgemaak</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pieksels</translation>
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
        <translation>Pas toe op alle skyfies</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Maak verstek</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Opsomming</translation>
    </message>
    <message>
        <source>Original Size:</source>
        <translation>Oorspronklike grootte:</translation>
    </message>
    <message>
        <source>New Size:</source>
        <translation>Nuwe grootte:</translation>
    </message>
    <message>
        <source>Default Size:</source>
        <translation>Verstekgrootte:</translation>
    </message>
    <message>
        <source>Default canvas size set to </source>
        <translation>Verstekdoekgrootte gestel op </translation>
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
        <translation>Maak %1 die aanbieder</translation>
    </message>
    <message>
        <source>Allow %1 to provide you with remote support?</source>
        <translation>Laat %1 toe om u afstandsondersteuning te gee?</translation>
    </message>
    <message>
        <source>Playback In Progress</source>
        <translation>Terugspeel aan die gang</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Aanbieder</translation>
    </message>
    <message>
        <source>Playback Stopped</source>
        <translation>Terugspeel gestop</translation>
    </message>
    <message>
        <source>Not Presenter</source>
        <translation>Nie aanbieder nie</translation>
    </message>
    <message>
        <source>Waiting for Remote PIN to be entered by %1. Press Ok to Accept Remote Support without PIN.</source>
        <translation>Wag dat %1 die afstand-PIN invoer. Druk OK om afstandsondersteuning sonder PIN te aanvaar.</translation>
    </message>
    <message>
        <source>Grant remote control to &apos;%1&apos;?</source>
        <translation>Gee afstandbeheer aan &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>You are now doing remote control</source>
        <translation>U doen nou afstandbeheer</translation>
    </message>
    <message>
        <source>Remote control was terminated</source>
        <translation>Afstandbeheer is beëindig</translation>
    </message>
    <message>
        <source>Provide remote support to %1</source>
        <translation>Gee afstandsondersteuning aan %1</translation>
    </message>
    <message>
        <source>Allow %1 Whiteboard Sharing</source>
        <translation>Laat %1 toe om die witbord te deel</translation>
    </message>
    <message>
        <source>Request presentation?</source>
        <translation>Versoek aanbieding?</translation>
    </message>
    <message>
        <source>Take presentation rights?</source>
        <translation>Neem aanbiedingsregte oor?</translation>
    </message>
    <message>
        <source>View P&amp;resentation</source>
        <translation>Bekyk &amp;aanbieding</translation>
    </message>
    <message>
        <source>Hide P&amp;resentation</source>
        <translation>Versteek &amp;aanbieding</translation>
    </message>
    <message>
        <source>Remote Support</source>
        <translation>Afstandsondersteuning</translation>
    </message>
    <message>
        <source>Automatic Remote Support</source>
        <translation>Outomatiese afstandsondersteuning</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Werk tans by...</translation>
    </message>
    <message>
        <source>Are you sure you want to lock this session?  Anyone that gets disconnected will not be able to re-enter once the session is locked.</source>
        <translation>Is u seker u wil hierdie sessie sluit?  Enigiemand wat ontkoppel word, sal nie weer kan aansluit sodra die sessie gesluit is nie.</translation>
    </message>
    <message>
        <source>Un&amp;lock Meeting</source>
        <translation>Ont&amp;sluit vergadering</translation>
    </message>
    <message>
        <source>&amp;Lock Meeting</source>
        <translation>&amp;Sluit vergadering</translation>
    </message>
</context>
<context>
    <name>RightsWindowHost</name>
    <message>
        <source>Enter Access Code for automatic shared support:
 (Supplied by the person providing you support.)</source>
        <translation>Voer toegangskode vir outomatiese gedeelde ondersteuning in:
 (Verskaf deur die persoon wat u ondersteun.)</translation>
    </message>
    <message>
        <source>Please select a 4 (or more) digit PIN:
 (Remember to give the PIN to the person providing you
 support to authorize access to your computer.)</source>
        <translation>Kies asseblief &apos;n PIN van 4 (of meer) syfers:
 (Onthou om die PIN aan die persoon te gee wat u
 ondersteun, om toegang tot u rekenaar te magtig.)</translation>
    </message>
    <message>
        <source>Automatic Remote Support Mode</source>
        <translation>Outomatiese afstandsondersteuningsmodus</translation>
    </message>
    <message>
        <source>While in this mode all requests for Remote Support will be automatically accepted. Click below to exit.</source>
        <translation>In hierdie modus word alle versoeke vir afstandsondersteuning outomaties aanvaar. Klik hieronder om uit te gaan.</translation>
    </message>
    <message>
        <source>Exit Automatic Remote Support Mode</source>
        <translation>Verlaat outomatiese afstandsondersteuningsmodus</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>New Meeting</source>
        <translation>Nuwe vergadering</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Voeg by</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Access Code will be generated by the server.</source>
        <translation>Toegangskode sal deur die bediener gegenereer word.</translation>
    </message>
    <message>
        <source>Please enter a session name.</source>
        <translation>Voer asseblief &apos;n sessienaam in.</translation>
    </message>
    <message>
        <source>Please provide a dial-in number.</source>
        <translation>Verskaf asseblief &apos;n inbelnommer.</translation>
    </message>
    <message>
        <source>Please select &quot;Standard&quot;, &quot;Toll Free&quot; or both to &quot;Allow participants to join by telephone&quot;.</source>
        <translation>Kies asseblief &quot;Standaard&quot;, &quot;Tolvry&quot; of albei vir &quot;Laat deelnemers toe om per telefoon aan te sluit&quot;.</translation>
    </message>
    <message>
        <source>Please select phone or VoIP access for &quot;Dunmere Teleconferencing Services&quot;.</source>
        <translation>Kies asseblief foon- of VoIP-toegang vir &quot;Dunmere Teleconferencing Services&quot;.</translation>
    </message>
    <message>
        <source>Moderator PIN must be 4 digits long.</source>
        <translation>Moderator-PIN moet 4 syfers lank wees.</translation>
    </message>
</context>
<context>
    <name>SessionClass</name>
    <message>
        <source>Session Information</source>
        <translation>Sessie-inligting</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Sessienaam</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Toegangskode</translation>
    </message>
    <message>
        <source>    Guest Options    </source>
        <translation>    Gasopsies    </translation>
    </message>
    <message>
        <source>Allow Guests to See the Participant List</source>
        <translation>Laat gaste toe om die deelnemerlys te sien</translation>
    </message>
    <message>
        <source>Allow Guests to Send Public Chat to All Participants</source>
        <translation>Laat gaste toe om openbare klets aan alle deelnemers te stuur</translation>
    </message>
    <message>
        <source>Allow Guests to Send Private Chat to Other Guests</source>
        <translation>Laat gaste toe om privaat klets aan ander gaste te stuur</translation>
    </message>
    <message>
        <source>Note: Guests can Always Send Private Chat to All Moderators</source>
        <translation>Let wel: Gaste kan altyd privaat klets aan alle moderators stuur</translation>
    </message>
    <message>
        <source>    Voice Teleconferencing Options    </source>
        <translation>    Stemtelekonferensie-opsies    </translation>
    </message>
    <message>
        <source>No Voice Services</source>
        <translation>Geen stemdienste nie</translation>
    </message>
    <message>
        <source>Dunmere Teleconferencing Services</source>
        <translation>Dunmere Teleconferencing Services</translation>
    </message>
    <message>
        <source>Allow Participants to Join by Telephone</source>
        <translation>Laat deelnemers toe om per telefoon aan te sluit</translation>
    </message>
    <message>
        <source>4 Digit Number</source>
        <translation>4-syfernommer</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Toll Free *</source>
        <translation>Tolvry *</translation>
    </message>
    <message>
        <source>* Requires Account Activation</source>
        <translation>* Vereis rekeningaktivering</translation>
    </message>
    <message>
        <source>Allow Participants to Join by Computer-Phone (VoIP) **</source>
        <translation>Laat deelnemers toe om per rekenaarfoon (VoIP) aan te sluit **</translation>
    </message>
    <message>
        <source>Participants will be able to talk using the TQ5 program or the Dunmere browser plugin.</source>
        <translation>Deelnemers sal kan praat met die TQ5-program of die Dunmere-blaaierinprop.</translation>
    </message>
    <message>
        <source>** Requires Premium Account</source>
        <translation>** Vereis premiumrekening</translation>
    </message>
    <message>
        <source>Let Guests Know How Many Participants are Present on Entry</source>
        <translation>Laat gaste by binnekoms weet hoeveel deelnemers teenwoordig is</translation>
    </message>
    <message>
        <source>Mute Guests when they Join</source>
        <translation>Demp gaste wanneer hulle aansluit</translation>
    </message>
    <message>
        <source>Allow Guests to UnMute Themselves</source>
        <translation>Laat gaste toe om hulself te ontdemp</translation>
    </message>
    <message>
        <source>Silence All Chimes and Notifications</source>
        <translation>Demp alle klokkies en kennisgewings</translation>
    </message>
    <message>
        <source>Disconnect Everyone When the Last Moderator Leaves</source>
        <translation>Ontkoppel almal wanneer die laaste moderator vertrek</translation>
    </message>
    <message>
        <source>Note: The Session will not Start until a Moderator is Present</source>
        <translation>Let wel: Die sessie sal nie begin voordat &apos;n moderator teenwoordig is nie</translation>
    </message>
    <message>
        <source>Use My Own Teleconferencing Service</source>
        <translation>Gebruik my eie telekonferensiediens</translation>
    </message>
    <message>
        <source>Dial-In Number</source>
        <translation>Inbelnommer</translation>
    </message>
    <message>
        <source>Moderator PIN</source>
        <translation>Moderator-PIN</translation>
    </message>
    <message>
        <source>Guest PIN</source>
        <translation>Gas-PIN</translation>
    </message>
</context>
<context>
    <name>SessionListDockWidget</name>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation>Is u seker u wil %1 skrap?</translation>
    </message>
    <message>
        <source>Please finish Account Setup to see your Sessions.</source>
        <translation>Voltooi asseblief rekeningopstelling om u sessies te sien.</translation>
    </message>
    <message>
        <source>Please create your first Session.</source>
        <translation>Skep asseblief u eerste sessie.</translation>
    </message>
</context>
<context>
    <name>SessionTableView</name>
    <message>
        <source>Double-Click to Host the Session,
 Right-Click for more Options
</source>
        <translation>Dubbelklik om die sessie as gasheer te hou,
 regsklik vir meer opsies
</translation>
    </message>
    <message>
        <source>Press Enter to Host the Session,
 Alt-Enter for more Options
</source>
        <translation>Druk Enter om die sessie as gasheer te hou,
 Alt-Enter vir meer opsies
</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nommer</translation>
    </message>
    <message>
        <source>Host %1 (use VoIP for me)</source>
        <translation>Hou %1 (gebruik VoIP vir my)</translation>
    </message>
    <message>
        <source>Host %1 (disable VoIP for me)</source>
        <translation>Hou %1 (deaktiveer VoIP vir my)</translation>
    </message>
    <message>
        <source>Host %1</source>
        <translation>Hou %1</translation>
    </message>
    <message>
        <source>Edit Details</source>
        <translation>Redigeer besonderhede</translation>
    </message>
    <message>
        <source>Invite Others</source>
        <translation>Nooi ander</translation>
    </message>
    <message>
        <source>Delete Meeting</source>
        <translation>Skrap vergadering</translation>
    </message>
    <message>
        <source>Join %1</source>
        <translation>Sluit by %1 aan</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Sorteer volgens naam</translation>
    </message>
    <message>
        <source>Sort by Number</source>
        <translation>Sorteer volgens nommer</translation>
    </message>
    <message>
        <source>Host a Meeting</source>
        <translation>Hou &apos;n vergadering</translation>
    </message>
    <message>
        <source>Join a Meeting</source>
        <translation>Sluit by &apos;n vergadering aan</translation>
    </message>
    <message>
        <source>Add New Meeting</source>
        <translation>Voeg nuwe vergadering by</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>Automatic</source>
        <translation>Outomaties</translation>
    </message>
    <message>
        <source>Do not change the Authentication Server unless directed to by your service provider.</source>
        <translation>Moenie die verifikasiebediener verander nie, tensy u diensverskaffer u so opdrag gee.</translation>
    </message>
    <message>
        <source>Account Setup</source>
        <translation>Rekeningopstelling</translation>
    </message>
    <message>
        <source>You must validate your account first. Validate now?</source>
        <translation>U moet eers u rekening bekragtig. Bekragtig nou?</translation>
    </message>
    <message>
        <source>You must test your network settings first. Test now?</source>
        <translation>U moet eers u netwerkinstellings toets. Toets nou?</translation>
    </message>
    <message>
        <source>Replace the stored account with the account configured by the server &apos;%1&apos;?</source>
        <translation>Vervang die gestoorde rekening met die rekening wat deur die bediener &apos;%1&apos; opgestel is?</translation>
    </message>
    <message>
        <source>Could Not Connect to Server</source>
        <translation>Kon nie aan bediener koppel nie</translation>
    </message>
    <message>
        <source>You may be offline or blocked by a firewall or content filter.</source>
        <translation>U is dalk vanlyn of word deur &apos;n brandmuur of inhoudfilter geblokkeer.</translation>
    </message>
    <message>
        <source>Invalid User Name or Password</source>
        <translation>Ongeldige gebruikernaam of wagwoord</translation>
    </message>
    <message>
        <source>Invalid Credentials. Please enter your User Name and Password again.</source>
        <translation>Ongeldige geloofsbriewe. Voer asseblief u gebruikernaam en wagwoord weer in.</translation>
    </message>
    <message>
        <source>Your login information was validated</source>
        <translation>U aanmeldinligting is bekragtig</translation>
    </message>
    <message>
        <source>  *[Installed: %1 %2] </source>
        <translation>  *[Geïnstalleer: %1 %2] </translation>
    </message>
    <message>
        <source>Your connection was successful</source>
        <translation>U verbinding was suksesvol</translation>
    </message>
    <message>
        <source>Failed Initial Connectivity Test</source>
        <translation>Aanvanklike verbindingstoets het misluk</translation>
    </message>
    <message>
        <source>Audio Output (%1ms jitter buffer)</source>
        <translation>Klankuitset (%1ms-jitterbuffer)</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>Stelselinligting</translation>
    </message>
    <message>
        <source>No sound control panel is installed. Install &quot;pavucontrol&quot; to choose and test the sound devices.</source>
        <translation>Geen klankbeheerpaneel is geïnstalleer nie. Installeer &quot;pavucontrol&quot; om die klanktoestelle te kies en te toets.</translation>
    </message>
    <message>
        <source>(%1ms)</source>
        <translation>(%1ms)</translation>
    </message>
    <message>
        <source>Log Details (Restart Required)</source>
        <translation>Logbesonderhede (herbegin vereis)</translation>
    </message>
    <message>
        <source>Default Account</source>
        <translation>Verstekrekening</translation>
    </message>
    <message>
        <source>Unknown Account</source>
        <translation>Onbekende rekening</translation>
    </message>
    <message>
        <source>This option allows you to quickly switch between accounts without a password.  <byte value="xd"/>
<byte value="xd"/>
- Do not use on a public computer.  <byte value="xd"/>
- Only use on a private secure computer.  <byte value="xd"/>
- To disable this option, you need to uninstall and reinstall this client software.<byte value="xd"/>
<byte value="xd"/>
Do you want to continue?</source>
        <translation>Met hierdie opsie kan u vinnig sonder &apos;n wagwoord tussen rekeninge wissel.  <byte value="xd"/>
<byte value="xd"/>
- Moenie dit op &apos;n openbare rekenaar gebruik nie.  <byte value="xd"/>
- Gebruik dit slegs op &apos;n privaat, veilige rekenaar.  <byte value="xd"/>
- Om hierdie opsie te deaktiveer, moet u hierdie kliëntsagteware deïnstalleer en herinstalleer.<byte value="xd"/>
<byte value="xd"/>
Wil u voortgaan?</translation>
    </message>
    <message>
        <source>Account %1</source>
        <translation>Rekening %1</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; Account Profile?</source>
        <translation>Verwyder rekeningprofiel &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Account Profile</source>
        <translation>Rekeningprofiel</translation>
    </message>
</context>
<context>
    <name>SetupClass</name>
    <message>
        <source>Preferences</source>
        <translation>Voorkeure</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Kyk vir bywerkings</translation>
    </message>
    <message>
        <source>Do Not Automatically Check for New Releases</source>
        <translation>Moenie outomaties vir nuwe vrystellings kyk nie</translation>
    </message>
    <message>
        <source>Automatically Check for New Stable Releases</source>
        <translation>Kyk outomaties vir nuwe stabiele vrystellings</translation>
    </message>
    <message>
        <source>Automatically Check for New Development Releases</source>
        <translation>Kyk outomaties vir nuwe ontwikkelingsvrystellings</translation>
    </message>
    <message>
        <source>Log Details</source>
        <translation>Logbesonderhede</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>Most</source>
        <translation>Meeste</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Error Reporting</source>
        <translation>Foutverslagdoening</translation>
    </message>
    <message>
        <source>Disable Crash Dump Collection and Watchdog</source>
        <translation>Deaktiveer insameling van omvalstorting en waghond</translation>
    </message>
    <message>
        <source>Enable Crash Dump Collection and Watchdog</source>
        <translation>Aktiveer insameling van omvalstorting en waghond</translation>
    </message>
    <message>
        <source>CallerID Lookup URL</source>
        <translation>URL vir beller-ID-opsoek</translation>
    </message>
    <message>
        <source>Quick Access URL (ALT PAUSE)</source>
        <translation>Vinnige-toegang-URL (ALT PAUSE)</translation>
    </message>
    <message>
        <source>    Startup Options    </source>
        <translation>    Beginopsies    </translation>
    </message>
    <message>
        <source>Start Application Automatically</source>
        <translation>Begin toepassing outomaties</translation>
    </message>
    <message>
        <source>Start Minimized</source>
        <translation>Begin geminimeer</translation>
    </message>
    <message>
        <source>    Shutdown Options    </source>
        <translation>    Afsluitopsies    </translation>
    </message>
    <message>
        <source>Exit button Closes TQ5 and its Tray Icon</source>
        <translation>Verlaat-knoppie maak TQ5 en sy stelselbalkikoon toe</translation>
    </message>
    <message>
        <source>Exit button Hides TQ5</source>
        <translation>Verlaat-knoppie versteek TQ5</translation>
    </message>
    <message>
        <source>Always Ask </source>
        <translation>Vra altyd </translation>
    </message>
    <message>
        <source>    Add Shortcuts ...    </source>
        <translation>    Voeg kortpaaie by...    </translation>
    </message>
    <message>
        <source>My Desktop</source>
        <translation>My werkskerm</translation>
    </message>
    <message>
        <source>My Programs Menu</source>
        <translation>My programmekieslys</translation>
    </message>
    <message>
        <source>    Miscellaneous    </source>
        <translation>    Diverse    </translation>
    </message>
    <message>
        <source>Auto-Share When Hosting</source>
        <translation>Deel outomaties as gasheer</translation>
    </message>
    <message>
        <source>Screen Capture Delay</source>
        <translation>Skermvasleggingvertraging</translation>
    </message>
    <message>
        <source>(200ms)</source>
        <translation>(200ms)</translation>
    </message>
    <message>
        <source>Auto-Share Recordings</source>
        <translation>Deel opnames outomaties</translation>
    </message>
    <message>
        <source>Require Encryption</source>
        <translation>Vereis enkripsie</translation>
    </message>
    <message>
        <source>Show Private Chat With Public Chat</source>
        <translation>Wys privaat klets saam met openbare klets</translation>
    </message>
    <message>
        <source>Save Logs to File</source>
        <translation>Stoor logs in lêer</translation>
    </message>
    <message>
        <source>Account Setup</source>
        <translation>Rekeningopstelling</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Profielnaam</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliseer</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuut</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwyder</translation>
    </message>
    <message>
        <source>Revert Profile</source>
        <translation>Herstel profiel</translation>
    </message>
    <message>
        <source>Manage Multiple Login Profiles (Requires Uninstall to Disable)</source>
        <translation>Bestuur veelvuldige aanmeldprofiele (deïnstallering nodig om te deaktiveer)</translation>
    </message>
    <message>
        <source>    Login Details    </source>
        <translation>    Aanmeldbesonderhede    </translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Gebruikernaam</translation>
    </message>
    <message>
        <source>Your User Name might be your Email Address.</source>
        <translation>U gebruikernaam is dalk u e-posadres.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wagwoord</translation>
    </message>
    <message>
        <source>Account Type (read only)</source>
        <translation>Rekeningtipe (slegs lees)</translation>
    </message>
    <message>
        <source>No Account</source>
        <translation>Geen rekening</translation>
    </message>
    <message>
        <source>Authentication Server</source>
        <translation>Verifikasiebediener</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Gevorderde instellings</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Meld aan</translation>
    </message>
    <message>
        <source>Clear Account</source>
        <translation>Vee rekening uit</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Voornaam</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>My Display Name</source>
        <translation>My vertoonnaam</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Maatskappy</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Foon</translation>
    </message>
    <message>
        <source>Name of This Location or PC</source>
        <translation>Naam van hierdie ligging of rekenaar</translation>
    </message>
    <message>
        <source>Manage Online...</source>
        <translation>Bestuur aanlyn...</translation>
    </message>
    <message>
        <source>Receive InComing Calls at This Location or PC</source>
        <translation>Ontvang inkomende oproepe by hierdie ligging of rekenaar</translation>
    </message>
    <message>
        <source>Audio Setup</source>
        <translation>Klankopstelling</translation>
    </message>
    <message>
        <source>Recording / Microphone</source>
        <translation>Opname / mikrofoon</translation>
    </message>
    <message>
        <source>Playback / Headphones</source>
        <translation>Terugspeel / oorfone</translation>
    </message>
    <message>
        <source>Playback / Speakers</source>
        <translation>Terugspeel / luidsprekers</translation>
    </message>
    <message>
        <source>Ring On InComing Call</source>
        <translation>Lui by inkomende oproep</translation>
    </message>
    <message>
        <source>Ring PC Speaker Too</source>
        <translation>Lui rekenaarluidspreker ook</translation>
    </message>
    <message>
        <source>(On InComing Cal)</source>
        <translation>(by inkomende oproep)</translation>
    </message>
    <message>
        <source>    Advanced Features    </source>
        <translation>    Gevorderde funksies    </translation>
    </message>
    <message>
        <source>SIP TCP Signalling</source>
        <translation>SIP TCP-sein</translation>
    </message>
    <message>
        <source>SIP Destination Port</source>
        <translation>SIP-bestemmingspoort</translation>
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
        <translation>    Buffergrootte-intydse skuifbalke    </translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Toevoer</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uitset</translation>
    </message>
    <message>
        <source>Audio Control Panel</source>
        <translation>Klankbeheerpaneel</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>Stelselinligting</translation>
    </message>
    <message>
        <source>Network Setup</source>
        <translation>Netwerkopstelling</translation>
    </message>
    <message>
        <source>    Network Proxy Settings    </source>
        <translation>    Netwerkinstaanbediener-instellings    </translation>
    </message>
    <message>
        <source>Connection Type</source>
        <translation>Verbindingstipe</translation>
    </message>
    <message>
        <source>No Proxies</source>
        <translation>Geen instaanbedieners</translation>
    </message>
    <message>
        <source>Auto Discover Proxies</source>
        <translation>Bespeur instaanbedieners outomaties</translation>
    </message>
    <message>
        <source>Specify Web Proxies</source>
        <translation>Spesifiseer webinstaanbedieners</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Toets</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>HTTP-instaanbediener</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>HTTPS Proxy</source>
        <translation>HTTPS-instaanbediener</translation>
    </message>
    <message>
        <source>    Voice UDP Port Number (Requires Application Restart)    </source>
        <translation>    Stem-UDP-poortnommer (herbegin van toepassing vereis)    </translation>
    </message>
    <message>
        <source>Specific</source>
        <translation>Spesifiek</translation>
    </message>
    <message>
        <source>Random (Recommended)</source>
        <translation>Lukraak (aanbeveel)</translation>
    </message>
    <message>
        <source>    Internet Information    </source>
        <translation>    Internetinligting    </translation>
    </message>
    <message>
        <source>Internet Speed</source>
        <translation>Internetspoed</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Outomaties</translation>
    </message>
    <message>
        <source>56K Dialup Modem</source>
        <translation>56K-inbelmodem</translation>
    </message>
    <message>
        <source>Low Speed DSL/Cable Modem</source>
        <translation>Laespoed-DSL/kabelmodem</translation>
    </message>
    <message>
        <source>High Speed DSL/Cable Modem</source>
        <translation>Hoëspoed-DSL/kabelmodem</translation>
    </message>
    <message>
        <source>Nearest Location</source>
        <translation>Naaste ligging</translation>
    </message>
    <message>
        <source>Fail call if specified server is unavailable.</source>
        <translation>Laat oproep misluk as gespesifiseerde bediener nie beskikbaar is nie.</translation>
    </message>
</context>
<context>
    <name>SharingMenu</name>
    <message>
        <source>Whiteboard Sharing Options</source>
        <translation>Witborddeling-opsies</translation>
    </message>
    <message>
        <source>Share Copy of Current Slide</source>
        <translation>Deel kopie van huidige skyfie</translation>
    </message>
    <message>
        <source>Share and Present Copy of Slide</source>
        <translation>Deel en bied kopie van skyfie aan</translation>
    </message>
    <message>
        <source>Change Whiteboard Presenter</source>
        <translation>Verander witbordaanbieder</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Kies alles</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselleer</translation>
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
        <translation>Gasheer</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gas</translation>
    </message>
</context>
<context>
    <name>SupportDialogHead</name>
    <message>
        <source>Copyright Quillmark. All rights reserved.</source>
        <translation>Kopiereg Quillmark. Alle regte voorbehou.</translation>
    </message>
    <message>
        <source>%1 version %2</source>
        <translation>%1 weergawe %2</translation>
    </message>
</context>
<context>
    <name>TextDefaults</name>
    <message>
        <source>Text Defaults</source>
        <translation>Teksverstekke</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Lettertipe</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Lettertipefamilie</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Lettergrootte</translation>
    </message>
    <message>
        <source>Text Style</source>
        <translation>Teksstyl</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Vetdruk</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursief</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Onderstreep</translation>
    </message>
    <message>
        <source>Strike-through</source>
        <translation>Deurhaal</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>Teksredigeerder</translation>
    </message>
    <message>
        <source>Tab Spacing</source>
        <translation>Tabspasiëring</translation>
    </message>
</context>
<context>
    <name>Tq4MeetingsMenu</name>
    <message>
        <source>Host a Meeting...</source>
        <translation>Bied &apos;n vergadering aan...</translation>
    </message>
    <message>
        <source>Edit Meeting...</source>
        <translation>Wysig vergadering...</translation>
    </message>
    <message>
        <source>My Meetings</source>
        <translation>My vergaderings</translation>
    </message>
</context>
<context>
    <name>VideoDockWidget</name>
    <message>
        <source>Please finish Account Setup to see How-to Videos.</source>
        <translation>Voltooi asseblief rekeningopstelling om hoe-om-video&apos;s te sien.</translation>
    </message>
</context>
<context>
    <name>VoipTunerWindowHost</name>
    <message>
        <source>The sound settings panel (pavucontrol) is not installed. Install it, or use your desktop&apos;s sound settings.</source>
        <translation>Die klankinstellingspaneel (pavucontrol) is nie geïnstalleer nie. Installeer dit, of gebruik u werkskerm se klankinstellings.</translation>
    </message>
</context>
<context>
    <name>WebViewBridgeObject</name>
    <message>
        <source>Do you want to delete this room?</source>
        <translation>Wil u hierdie kamer skrap?</translation>
    </message>
</context>
<context>
    <name>WhiteBoardWindow</name>
    <message>
        <source>D&amp;elete</source>
        <translation>&amp;Skrap</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Skrap</translation>
    </message>
    <message>
        <source>&amp;Save Workbook</source>
        <translation>&amp;Stoor werkboek</translation>
    </message>
    <message>
        <source>&amp;Close Workbook</source>
        <translation>&amp;Maak werkboek toe</translation>
    </message>
    <message>
        <source>N&amp;ew Slide</source>
        <translation>N&amp;uwe skyfie</translation>
    </message>
    <message>
        <source>&amp;Snap to Grid</source>
        <translation>&amp;Spring na rooster</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation>Spring na rooster</translation>
    </message>
    <message>
        <source>Rotate &amp;45° Clockwise</source>
        <translation>Draai &amp;45° kloksgewys</translation>
    </message>
    <message>
        <source>Rotate 45° degrees</source>
        <translation>Draai 45°</translation>
    </message>
    <message>
        <source>Rotate 4&amp;5° Counter-Clockwise</source>
        <translation>Draai 4&amp;5° antikloksgewys</translation>
    </message>
    <message>
        <source>Rotate 45° Counter-Clockwise</source>
        <translation>Draai 45° antikloksgewys</translation>
    </message>
    <message>
        <source>&amp;Canvas Size...</source>
        <translation>&amp;Doekgrootte...</translation>
    </message>
    <message>
        <source>Flip &amp;Horizontal</source>
        <translation>Keer &amp;horisontaal om</translation>
    </message>
    <message>
        <source>Mirror shape horizontally</source>
        <translation>Spieël vorm horisontaal</translation>
    </message>
    <message>
        <source>Flip &amp;Vertical</source>
        <translation>Keer v&amp;ertikaal om</translation>
    </message>
    <message>
        <source>Mirror shape vertically</source>
        <translation>Spieël vorm vertikaal</translation>
    </message>
    <message>
        <source>Move to &amp;Front</source>
        <translation>Skuif na &amp;voor</translation>
    </message>
    <message>
        <source>Bring shape to the front in Z-Order</source>
        <translation>Bring vorm na voor in die Z-volgorde</translation>
    </message>
    <message>
        <source>Move to &amp;Back</source>
        <translation>Skuif na &amp;agter</translation>
    </message>
    <message>
        <source>Send shape to back in Z-Order</source>
        <translation>Stuur vorm na agter in die Z-volgorde</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoem &amp;uit</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoem uit</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoem &amp;in</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoem in</translation>
    </message>
    <message>
        <source>Zoom to &amp;Actual Size</source>
        <translation>Zoem na &amp;werklike grootte</translation>
    </message>
    <message>
        <source>Scale 1:1</source>
        <translation>Skaal 1:1</translation>
    </message>
    <message>
        <source>Cle&amp;ar background</source>
        <translation>Vee &amp;agtergrond uit</translation>
    </message>
    <message>
        <source>Clear background</source>
        <translation>Vee agtergrond uit</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ontdoen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ontdoen</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Herdoen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Herdoen</translation>
    </message>
    <message>
        <source>&amp;Open Workbook...</source>
        <translation>Maak werkboek &amp;oop...</translation>
    </message>
    <message>
        <source>Open Workbook</source>
        <translation>Maak werkboek oop</translation>
    </message>
    <message>
        <source>Save Workbook &amp;As...</source>
        <translation>Stoor werkboek &amp;as...</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>&amp;Knip</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knip</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Kop&amp;ieer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieer</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Plak</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plak</translation>
    </message>
    <message>
        <source>Paste into &amp;new slide</source>
        <translation>Plak in &amp;nuwe skyfie</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>Kies &amp;alles</translation>
    </message>
    <message>
        <source>&amp;Deselect All</source>
        <translation>On&amp;tkies alles</translation>
    </message>
    <message>
        <source>&amp;Fit To Window</source>
        <translation>&amp;Pas in venster</translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation>Wys &amp;rooster</translation>
    </message>
    <message>
        <source>R&amp;esize...</source>
        <translation>Verander &amp;grootte...</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Stel terug...</translation>
    </message>
    <message>
        <source>Rotate &amp;90° Clockwise</source>
        <translation>Draai &amp;90° kloksgewys</translation>
    </message>
    <message>
        <source>Rotate 9&amp;0° Counter-Clockwise</source>
        <translation>Draai 9&amp;0° antikloksgewys</translation>
    </message>
    <message>
        <source>Rotate &amp;180° Clockwise</source>
        <translation>Draai &amp;180° kloksgewys</translation>
    </message>
    <message>
        <source>Rotate C&amp;ustom...</source>
        <translation>Draai &amp;pasgemaak...</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>Hulp&amp;onderwerpe</translation>
    </message>
    <message>
        <source>T&amp;utorials</source>
        <translation>&amp;Tutoriale</translation>
    </message>
    <message>
        <source>Rel&amp;ocate Toolbars</source>
        <translation>Her&amp;plaas nutsbalke</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Oor...</translation>
    </message>
    <message>
        <source>Fit to &amp;Width</source>
        <translation>Pas by &amp;breedte</translation>
    </message>
    <message>
        <source>Fit to Width</source>
        <translation>Pas by breedte</translation>
    </message>
    <message>
        <source>Fit to &amp;Height</source>
        <translation>Pas by &amp;hoogte</translation>
    </message>
    <message>
        <source>Fit to Height</source>
        <translation>Pas by hoogte</translation>
    </message>
    <message>
        <source>Show &amp;History</source>
        <translation>Wys &amp;geskiedenis</translation>
    </message>
    <message>
        <source>Cl&amp;ose Polygon</source>
        <translation>Maak veelhoek &amp;toe</translation>
    </message>
    <message>
        <source>Show &amp;Bookmarks</source>
        <translation>Wys &amp;boekmerke</translation>
    </message>
    <message>
        <source>Show Bookmarks</source>
        <translation>Wys boekmerke</translation>
    </message>
    <message>
        <source>RestoreImageToOriginalSize</source>
        <translation>RestoreImageToOriginalSize</translation>
    </message>
    <message>
        <source>Restore To Original Size</source>
        <translation>Herstel na oorspronklike grootte</translation>
    </message>
    <message>
        <source>&amp;New Workbook</source>
        <translation>&amp;Nuwe werkboek</translation>
    </message>
    <message>
        <source>Listen for clients</source>
        <translation>Luister vir kliënte</translation>
    </message>
    <message>
        <source>Connect to server</source>
        <translation>Koppel aan bediener</translation>
    </message>
    <message>
        <source>From &amp;File...</source>
        <translation>Uit &amp;lêer...</translation>
    </message>
    <message>
        <source>From &amp;Clipboard</source>
        <translation>Van &amp;knipbord</translation>
    </message>
    <message>
        <source>&amp;Not Scaled</source>
        <translation>&amp;Nie geskaal nie</translation>
    </message>
    <message>
        <source>&amp;Scaled</source>
        <translation>&amp;Geskaal</translation>
    </message>
    <message>
        <source>S&amp;tretched</source>
        <translation>&amp;Uitgerek</translation>
    </message>
    <message>
        <source>Cente&amp;red</source>
        <translation>Gesent&amp;reer</translation>
    </message>
    <message>
        <source>&amp;Tiled</source>
        <translation>&amp;Teëls</translation>
    </message>
    <message>
        <source>Du&amp;plicate Slide</source>
        <translation>&amp;Dupliseer skyfie</translation>
    </message>
    <message>
        <source>Dele&amp;te Empty Slides</source>
        <translation>Skrap &amp;leë skyfies</translation>
    </message>
    <message>
        <source>Pause Session</source>
        <translation>Pouseer sessie</translation>
    </message>
    <message>
        <source>Hide Connect Menu</source>
        <translation>Versteek Koppel-kieslys</translation>
    </message>
    <message>
        <source>&amp;Bring Forward</source>
        <translation>&amp;Bring vorentoe</translation>
    </message>
    <message>
        <source>Bring shape forward in the Z-Order</source>
        <translation>Bring vorm vorentoe in die Z-volgorde</translation>
    </message>
    <message>
        <source>&amp;Send Backward</source>
        <translation>&amp;Stuur agtertoe</translation>
    </message>
    <message>
        <source>Send shape backward in the Z-Order</source>
        <translation>Stuur vorm agtertoe in die Z-volgorde</translation>
    </message>
    <message>
        <source>Cle&amp;ar Slide</source>
        <translation>Vee skyfie &amp;uit</translation>
    </message>
    <message>
        <source>Clear Slide</source>
        <translation>Vee skyfie uit</translation>
    </message>
    <message>
        <source>&amp;Start Sharing Board</source>
        <translation>&amp;Begin borddeling</translation>
    </message>
    <message>
        <source>Resume Session</source>
        <translation>Hervat sessie</translation>
    </message>
    <message>
        <source>&amp;Pointer</source>
        <translation>&amp;Wyser</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Wyser</translation>
    </message>
    <message>
        <source>swapColors</source>
        <translation>swapColors</translation>
    </message>
    <message>
        <source>Swap Colors</source>
        <translation>Ruil kleure om</translation>
    </message>
    <message>
        <source>defaultColors</source>
        <translation>defaultColors</translation>
    </message>
    <message>
        <source>Reset to Default Colors</source>
        <translation>Herstel na verstekkleure</translation>
    </message>
    <message>
        <source>Promote to Presenter</source>
        <translation>Bevorder tot aanbieder</translation>
    </message>
    <message>
        <source>S&amp;top Sharing Board</source>
        <translation>S&amp;top borddeling</translation>
    </message>
    <message>
        <source>Stop Sharing Board</source>
        <translation>Stop borddeling</translation>
    </message>
    <message>
        <source>Take Presentation</source>
        <translation>Neem aanbieding oor</translation>
    </message>
    <message>
        <source>Make Me Moderator</source>
        <translation>Maak my moderator</translation>
    </message>
    <message>
        <source>Make Me Presenter</source>
        <translation>Maak my aanbieder</translation>
    </message>
    <message>
        <source>Lose connection</source>
        <translation>Verloor verbinding</translation>
    </message>
    <message>
        <source>Pause Presentation (debug)</source>
        <translation>Pouseer aanbieding (ontfouting)</translation>
    </message>
    <message>
        <source>Save Slide As &amp;Image</source>
        <translation>Stoor skyfie as &amp;beeld</translation>
    </message>
    <message>
        <source>Save Slide As Image</source>
        <translation>Stoor skyfie as beeld</translation>
    </message>
    <message>
        <source>New BPMN Slide</source>
        <translation>Nuwe BPMN-skyfie</translation>
    </message>
    <message>
        <source>&amp;Print Workbook...</source>
        <translation>&amp;Druk werkboek...</translation>
    </message>
    <message>
        <source>Print Workbook</source>
        <translation>Druk werkboek</translation>
    </message>
    <message>
        <source>Add Unknown Command</source>
        <translation>Voeg onbekende opdrag by</translation>
    </message>
    <message>
        <source>Allow Student Pointers</source>
        <translation>Laat leerderwysers toe</translation>
    </message>
    <message>
        <source>Allow Students to use pointers</source>
        <translation>Laat leerders toe om wysers te gebruik</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>Wysers</translation>
    </message>
    <message>
        <source>Add Movie Shape</source>
        <translation>Voeg filmvorm by</translation>
    </message>
    <message>
        <source>Duplicate Shared Slide for Guests</source>
        <translation>Dupliseer gedeelde skyfie vir gaste</translation>
    </message>
    <message>
        <source>New Snapshot from Slide</source>
        <translation>Nuwe kiekie van skyfie</translation>
    </message>
    <message>
        <source>Compress Workbook</source>
        <translation>Pers werkboek saam</translation>
    </message>
    <message>
        <source>Compress And Save Workbook...</source>
        <translation>Pers werkboek saam en stoor...</translation>
    </message>
    <message>
        <source>Configure Text Defaults...</source>
        <translation>Stel teksverstekke op...</translation>
    </message>
    <message>
        <source>Open from Cloud</source>
        <translation>Maak oop uit die wolk</translation>
    </message>
    <message>
        <source>Upload Workbook to Cloud</source>
        <translation>Laai werkboek na die wolk op</translation>
    </message>
    <message>
        <source>Reload Slide</source>
        <translation>Herlaai skyfie</translation>
    </message>
    <message>
        <source>From URL...</source>
        <translation>Vanaf URL...</translation>
    </message>
    <message>
        <source>Test Cloud Access</source>
        <translation>Toets wolktoegang</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geskiedenis</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Boekmerke</translation>
    </message>
    <message>
        <source>Add bookmark (Ctrl+K)</source>
        <translation>Voeg boekmerk by (Ctrl+K)</translation>
    </message>
    <message>
        <source>Remove bookmark</source>
        <translation>Verwyder boekmerk</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Lêer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigeer</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Aansig</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessie</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>A&amp;gtergrond</translation>
    </message>
    <message>
        <source>From Library</source>
        <translation>Uit biblioteek</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellings</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Deling</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Koppel</translation>
    </message>
</context>
<context>
    <name>WizardHostSession</name>
    <message>
        <source>Host A Session Wizard</source>
        <translation>Hou-&apos;n-sessie-assistent</translation>
    </message>
    <message>
        <source>Host Now</source>
        <translation>Hou nou</translation>
    </message>
</context>
<context>
    <name>WizardHostSessionPage1</name>
    <message>
        <source>Available Meetings:</source>
        <translation>Beskikbare vergaderings:</translation>
    </message>
    <message>
        <source>Access Code:</source>
        <translation>Toegangskode:</translation>
    </message>
    <message>
        <source>Dial using VoIP:</source>
        <translation>Skakel met VoIP:</translation>
    </message>
    <message>
        <source>Start sharing immediately:</source>
        <translation>Begin dadelik deel:</translation>
    </message>
    <message>
        <source>Guests will see participant list:</source>
        <translation>Gaste sien deelnemerlys:</translation>
    </message>
    <message>
        <source>Guests can public chat:</source>
        <translation>Gaste kan openbaar klets:</translation>
    </message>
    <message>
        <source>Guest-to-Guest private chat:</source>
        <translation>Privaat klets tussen gaste:</translation>
    </message>
    <message>
        <source>Mute Guests when they Join:</source>
        <translation>Demp gaste wanneer hulle aansluit:</translation>
    </message>
    <message>
        <source>Guests can UnMute themselves:</source>
        <translation>Gaste kan hulself ontdemp:</translation>
    </message>
    <message>
        <source>Voice dial-in number:</source>
        <translation>Stem-inbelnommer:</translation>
    </message>
    <message>
        <source>Moderator access code:</source>
        <translation>Moderator-toegangskode:</translation>
    </message>
    <message>
        <source>Guest access code:</source>
        <translation>Gas-toegangskode:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Kies...</translation>
    </message>
    <message>
        <source>Host A Meeting</source>
        <translation>Hou &apos;n vergadering</translation>
    </message>
    <message>
        <source>Selected Planned Session or Create New Meeting</source>
        <translation>Kies &apos;n beplande sessie of skep &apos;n nuwe vergadering</translation>
    </message>
    <message>
        <source>%1 with PIN %2</source>
        <translation>%1 met PIN %2</translation>
    </message>
    <message>
        <source>  (VoIP not available)</source>
        <translation>  (VoIP nie beskikbaar nie)</translation>
    </message>
    <message>
        <source>Create Meeting</source>
        <translation>Skep vergadering</translation>
    </message>
    <message>
        <source>Edit Meeting</source>
        <translation>Redigeer vergadering</translation>
    </message>
    <message>
        <source>Please create a new session first</source>
        <translation>Skep asseblief eers &apos;n nuwe sessie</translation>
    </message>
</context>
<context>
    <name>WizardInvite</name>
    <message>
        <source>Invite Wizard</source>
        <translation>Uitnooi-assistent</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>For voice teleconferencing, please dial &lt;b&gt;%1&lt;/b&gt; and enter PIN: &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>Vir stemtelekonferensie, skakel asseblief &lt;b&gt;%1&lt;/b&gt; en voer PIN in: &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>WizardInviteEMail</name>
    <message>
        <source>Invite Others By Email</source>
        <translation>Nooi ander per e-pos</translation>
    </message>
    <message>
        <source>Please follow these Instructions</source>
        <translation>Volg asseblief hierdie instruksies</translation>
    </message>
    <message>
        <source>Please follow these Instructions to Invite Others to the Session %1</source>
        <translation>Volg asseblief hierdie instruksies om ander na die sessie %1 te nooi</translation>
    </message>
    <message>
        <source>Please enter the guest email addresses (separated by commas) and click &lt;b&gt;Send Email&lt;/b&gt;</source>
        <translation>Voer asseblief die gaste se e-posadresse in (geskei deur kommas) en klik &lt;b&gt;Stuur e-pos&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Stuur e-pos</translation>
    </message>
    <message>
        <source>Prompt guest for name and email</source>
        <translation>Vra gas vir naam en e-pos</translation>
    </message>
    <message>
        <source>Provide remote support</source>
        <translation>Verskaf afstandsondersteuning</translation>
    </message>
    <message>
        <source>Use teleconferencing</source>
        <translation>Gebruik telekonferensie</translation>
    </message>
    <message>
        <source>guest@example.com</source>
        <translation>guest@example.com</translation>
    </message>
    <message>
        <source>Please enter one or more e-mail addresses separated by a comma</source>
        <translation>Voer asseblief een of meer e-posadresse in, geskei deur &apos;n komma</translation>
    </message>
    <message>
        <source>Please fix the invalid email address in the list</source>
        <translation>Korrigeer asseblief die ongeldige e-posadres in die lys</translation>
    </message>
    <message>
        <source>Sending the email invitation...</source>
        <translation>Stuur tans die e-posuitnodiging...</translation>
    </message>
    <message>
        <source>The email invitation could not be sent. Please try again.</source>
        <translation>Die e-posuitnodiging kon nie gestuur word nie. Probeer asseblief weer.</translation>
    </message>
    <message>
        <source>Email invitation was sent</source>
        <translation>E-posuitnodiging is gestuur</translation>
    </message>
    <message>
        <source>Error:  Please send email first or cancel</source>
        <translation>Fout:  Stuur asseblief eers e-pos of kanselleer</translation>
    </message>
</context>
<context>
    <name>WizardInviteIM</name>
    <message>
        <source>Invite Others By Instant Messenger</source>
        <translation>Nooi ander per kitsboodskapper</translation>
    </message>
    <message>
        <source>Please follow these Instructions</source>
        <translation>Volg asseblief hierdie instruksies</translation>
    </message>
    <message>
        <source>Please follow these Instructions to Invite Others to the Session %1</source>
        <translation>Volg asseblief hierdie instruksies om ander na die sessie %1 te nooi</translation>
    </message>
    <message>
        <source>Open your Instant Messenger and PASTE the &lt;b&gt;Invite Message&lt;/b&gt; from your clipboard.</source>
        <translation>Maak u kitsboodskapper oop en PLAK die &lt;b&gt;uitnodigingsboodskap&lt;/b&gt; vanaf u knipbord.</translation>
    </message>
    <message>
        <source>Prompt guest for name and email</source>
        <translation>Vra gas vir naam en e-pos</translation>
    </message>
    <message>
        <source>Provide remote support</source>
        <translation>Verskaf afstandsondersteuning</translation>
    </message>
    <message>
        <source>Use teleconferencing</source>
        <translation>Gebruik telekonferensie</translation>
    </message>
    <message>
        <source>Please join me at %1%2</source>
        <translation>Sluit asseblief by my aan by %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Invite Message&lt;/b&gt; is already in your clipboard:&lt;br /&gt;%1</source>
        <translation>&lt;b&gt;Uitnodigingsboodskap&lt;/b&gt; is reeds op u knipbord:&lt;br /&gt;%1</translation>
    </message>
</context>
<context>
    <name>WizardInvitePhone</name>
    <message>
        <source>Invite Others By Telephone</source>
        <translation>Nooi ander per telefoon</translation>
    </message>
    <message>
        <source>Please follow these Instructions</source>
        <translation>Volg asseblief hierdie instruksies</translation>
    </message>
    <message>
        <source>Please follow these Instructions to Invite Others to the Session %1</source>
        <translation>Volg asseblief hierdie instruksies om ander na die sessie %1 te nooi</translation>
    </message>
    <message>
        <source>Please ask your guests to:&lt;ol&gt;&lt;li&gt;&lt;p&gt;Open their web browser and go to &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Now Click on &quot;Join a Meeting&quot;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Enter the Access Code: &lt;b&gt;%2&lt;/b&gt;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Enter their Name as they would like it to show in the Participant List and Email Address&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Check &quot;Remember Me&quot; if they want to avoid retyping this information in future&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Now Click on the &quot;Join&quot; or &quot;Get Remote Support&quot; button to connect to your Session&lt;/p&gt;&lt;/li&gt;%3&lt;/ol&gt;</source>
        <translation>Vra asseblief u gaste om:&lt;ol&gt;&lt;li&gt;&lt;p&gt;Hul webblaaier oop te maak en na &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; te gaan&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Dan op &quot;Join a Meeting&quot; te klik&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Die toegangskode in te voer: &lt;b&gt;%2&lt;/b&gt;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Hul naam in te voer soos hulle dit in die deelnemerlys wil sien, asook hul e-posadres&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;&quot;Remember Me&quot; te merk as hulle wil vermy om hierdie inligting in die toekoms weer in te tik&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Dan op die &quot;Join&quot;- of &quot;Get Remote Support&quot;-knoppie te klik om aan u sessie te koppel&lt;/p&gt;&lt;/li&gt;%3&lt;/ol&gt;</translation>
    </message>
</context>
<context>
    <name>WizardInviteSelect</name>
    <message>
        <source>Select...</source>
        <translation>Kies...</translation>
    </message>
    <message>
        <source>Invite Others</source>
        <translation>Nooi ander</translation>
    </message>
    <message>
        <source>How would You like to Invite Others</source>
        <translation>Hoe wil u ander nooi</translation>
    </message>
    <message>
        <source>How would You like to Invite Others to the Session %1</source>
        <translation>Hoe wil u ander na die sessie %1 nooi</translation>
    </message>
    <message>
        <source>Available Sessions:</source>
        <translation>Beskikbare sessies:</translation>
    </message>
    <message>
        <source>Invite Someone over the &amp;Telephone</source>
        <translation>Nooi iemand per &amp;telefoon</translation>
    </message>
    <message>
        <source>Invite Someone by &amp;Instant Messenger</source>
        <translation>Nooi iemand per &amp;kitsboodskapper</translation>
    </message>
    <message>
        <source>Invite Someone by &amp;Email</source>
        <translation>Nooi iemand per &amp;e-pos</translation>
    </message>
</context>
<context>
    <name>Xps</name>
    <message>
        <source>The web server %1 is reached over plain http: your password and location key travel unencrypted. Use an https address for the web server.</source>
        <translation>Die webbediener %1 word oor gewone http bereik: u wagwoord en liggingsleutel word onversleuteld gestuur. Gebruik &apos;n https-adres vir die webbediener.</translation>
    </message>
    <message>
        <source>Failed Initial Connectivity Test to Server %1.</source>
        <translation>Aanvanklike verbindingstoets na bediener %1 het misluk.</translation>
    </message>
    <message>
        <source>Your account is not active.</source>
        <translation>U rekening is nie aktief nie.</translation>
    </message>
    <message>
        <source>Please click OK to open a browser to:</source>
        <translation>Klik asseblief OK om &apos;n blaaier oop te maak na:</translation>
    </message>
    <message>
        <source>No Data Servers Available</source>
        <translation>Geen databedieners beskikbaar nie</translation>
    </message>
    <message>
        <source>Could Not Connect to the Web Server</source>
        <translation>Kon nie aan die webbediener koppel nie</translation>
    </message>
    <message>
        <source>Unknown Server Response (%1).  Please try again.</source>
        <translation>Onbekende bedienerantwoord (%1).  Probeer asseblief weer.</translation>
    </message>
    <message>
        <source>Invalid or empty file cannot be uploaded: &apos;%1&apos;</source>
        <translation>Ongeldige of leë lêer kan nie opgelaai word nie: &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>addRoom</name>
    <message>
        <source>Add New Room</source>
        <translation>Voeg nuwe kamer by</translation>
    </message>
    <message>
        <source>Enter New Room Name</source>
        <translation>Voer nuwe kamernaam in</translation>
    </message>
    <message>
        <source>You are now being directed to the Room Info page where you can adjust the settings for your room.</source>
        <translation>U word nou na die Kamerinligting-blad geneem waar u die instellings vir u kamer kan aanpas.</translation>
    </message>
</context>
<context>
    <name>sipx</name>
    <message>
        <source>Failed to create voice stack %1</source>
        <translation>Kon nie stemstapel %1 skep nie</translation>
    </message>
    <message>
        <source>Error creating transport %1</source>
        <translation>Fout met skep van vervoer %1</translation>
    </message>
    <message>
        <source>Error starting voice stack %1</source>
        <translation>Fout met begin van stemstapel %1</translation>
    </message>
    <message>
        <source>Could not detect a sound output device.  Please connect a speaker or headset and try again.</source>
        <translation>Kon nie &apos;n klankuitsettoestel bespeur nie.  Koppel asseblief &apos;n luidspreker of kopstuk en probeer weer.</translation>
    </message>
    <message>
        <source>There was an error connecting to the voice server: %1</source>
        <translation>Daar was &apos;n fout met koppeling aan die stembediener: %1</translation>
    </message>
    <message>
        <source>The sound device could not be switched: the sound system does not answer. The call keeps its devices until it does.</source>
        <translation>Die klanktoestel kon nie omgeskakel word nie: die klankstelsel antwoord nie. Die oproep behou sy toestelle totdat dit antwoord.</translation>
    </message>
</context>
<context>
    <name>tq4</name>
    <message>
        <source>Error Loading Locale</source>
        <translation>Fout met laai van taal</translation>
    </message>
    <message>
        <source>Could not load the language file.
Please make sure the lang_*.qm is in the correct folder.</source>
        <translation>Kon nie die taallêer laai nie.
Maak asseblief seker dat lang_*.qm in die regte gids is.</translation>
    </message>
    <message>
        <source>TQ%1 on %2</source>
        <translation>TQ%1 op %2</translation>
    </message>
    <message>
        <source>Running as Administrator</source>
        <translation>Loop as administrateur</translation>
    </message>
    <message>
        <source>Run as Administrator</source>
        <translation>Laat loop as administrateur</translation>
    </message>
    <message>
        <source>Disconnect from Call and Close Application?</source>
        <translation>Ontkoppel van oproep en maak toepassing toe?</translation>
    </message>
    <message>
        <source>Annotate Menu</source>
        <translation>Annoteer-kieslys</translation>
    </message>
    <message>
        <source>Shared Whiteboard</source>
        <translation>Gedeelde witbord</translation>
    </message>
    <message>
        <source>Desktop Annotations</source>
        <translation>Werkskermannotasies</translation>
    </message>
    <message>
        <source>Could not start/stop the recording.<byte value="xd"/>
Information Code: The operation timed out.</source>
        <translation>Kon nie die opname begin/stop nie.<byte value="xd"/>
Inligtingskode: Die bewerking het uitgetel.</translation>
    </message>
    <message>
        <source>Error loading font </source>
        <translation>Fout met laai van lettertipe </translation>
    </message>
    <message>
        <source>Welcome Screen</source>
        <translation>Welkomskerm</translation>
    </message>
    <message>
        <source>Presenter &amp;Module Loaded</source>
        <translation>Aanbieder&amp;module gelaai</translation>
    </message>
    <message>
        <source>Load Presenter &amp;Module</source>
        <translation>Laai aanbieder&amp;module</translation>
    </message>
    <message>
        <source>Presenter &amp;Module Unavailable</source>
        <translation>Aanbieder&amp;module nie beskikbaar nie</translation>
    </message>
    <message>
        <source>Do you want to hang up the current call to dial another call?</source>
        <translation>Wil u die huidige oproep beëindig om &apos;n ander oproep te maak?</translation>
    </message>
    <message>
        <source>voicemail</source>
        <translation>stemboodskap</translation>
    </message>
    <message>
        <source>voicemails</source>
        <translation>stemboodskappe</translation>
    </message>
    <message>
        <source>Add &amp;New Meeting</source>
        <translation>Voeg &amp;nuwe vergadering by</translation>
    </message>
    <message>
        <source>H&amp;ost a Meeting</source>
        <translation>H&amp;ou &apos;n vergadering</translation>
    </message>
    <message>
        <source>&amp;Join a Meeting</source>
        <translation>&amp;Sluit by &apos;n vergadering aan</translation>
    </message>
    <message>
        <source>Account Settings</source>
        <translation>Rekeninginstellings</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Netwerkinstellings</translation>
    </message>
    <message>
        <source>Audio Tuning &amp;Wizard</source>
        <translation>Klankinstelling-&amp;assistent</translation>
    </message>
    <message>
        <source>&amp;Invite Others</source>
        <translation>&amp;Nooi ander</translation>
    </message>
    <message>
        <source>&amp;Lock Meeting</source>
        <translation>&amp;Sluit vergadering</translation>
    </message>
    <message>
        <source>Un&amp;lock Meeting</source>
        <translation>Ont&amp;sluit vergadering</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Werk tans by...</translation>
    </message>
    <message>
        <source>Raise &amp;Hand</source>
        <translation>Steek &amp;hand op</translation>
    </message>
    <message>
        <source>Lower &amp;Hand</source>
        <translation>Laat &amp;hand sak</translation>
    </message>
    <message>
        <source>Mute My &amp;Mic</source>
        <translation>Demp my &amp;mikrofoon</translation>
    </message>
    <message>
        <source>Unmute My &amp;Mic</source>
        <translation>Ontdemp my &amp;mikrofoon</translation>
    </message>
    <message>
        <source>Mute E&amp;veryone</source>
        <translation>Demp &amp;almal</translation>
    </message>
    <message>
        <source>&amp;Unmute Everyone</source>
        <translation>&amp;Ontdemp almal</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Ontkoppel</translation>
    </message>
    <message>
        <source>&amp;Disconnect Myself</source>
        <translation>Ontkoppel &amp;myself</translation>
    </message>
    <message>
        <source>Disconnect &amp;Everyone</source>
        <translation>Ontkoppel &amp;almal</translation>
    </message>
    <message>
        <source>E&amp;xit Application</source>
        <translation>&amp;Verlaat toepassing</translation>
    </message>
    <message>
        <source>View P&amp;resentation</source>
        <translation>Bekyk &amp;aanbieding</translation>
    </message>
    <message>
        <source>Hide P&amp;resentation</source>
        <translation>Versteek &amp;aanbieding</translation>
    </message>
    <message>
        <source>&amp;Start Presenting</source>
        <translation>&amp;Begin aanbied</translation>
    </message>
    <message>
        <source>&amp;Stop Presenting</source>
        <translation>&amp;Stop aanbied</translation>
    </message>
    <message>
        <source>Presentation Set&amp;tings</source>
        <translation>Aanbieding-ins&amp;tellings</translation>
    </message>
    <message>
        <source>Pause &amp;Presentation</source>
        <translation>Pouseer &amp;aanbieding</translation>
    </message>
    <message>
        <source>Resume &amp;Presentation</source>
        <translation>Hervat &amp;aanbieding</translation>
    </message>
    <message>
        <source>Disconnect from the Test My Setup playback?</source>
        <translation>Ontkoppel van die Toets my opstelling-terugspeel?</translation>
    </message>
    <message>
        <source>Enter PIN for Remote Support:</source>
        <translation>Voer PIN vir afstandsondersteuning in:</translation>
    </message>
    <message>
        <source>Allow %1 to take remote control of your system?</source>
        <translation>Laat %1 toe om afstandbeheer van u stelsel oor te neem?</translation>
    </message>
    <message>
        <source>My Number: %1</source>
        <translation>My nommer: %1</translation>
    </message>
    <message>
        <source>You are already logged in at:</source>
        <translation>U is reeds aangemeld by:</translation>
    </message>
    <message>
        <source>Log in from this location instead?</source>
        <translation>Meld eerder vanaf hierdie ligging aan?</translation>
    </message>
    <message>
        <source>tq5 could not connect to the server.

You may be offline or blocked by a firewall or content filter.</source>
        <translation>tq5 kon nie aan die bediener koppel nie.

U is dalk vanlyn of word deur &apos;n brandmuur of inhoudfilter geblokkeer.</translation>
    </message>
    <message>
        <source>Do you want to attempt to connect to the server again or enter offline mode?</source>
        <translation>Wil u weer probeer om aan die bediener te koppel, of na vanlynmodus gaan?</translation>
    </message>
    <message>
        <source>Stay Offline</source>
        <translation>Bly vanlyn</translation>
    </message>
    <message>
        <source>Go Online</source>
        <translation>Gaan aanlyn</translation>
    </message>
    <message>
        <source> (Offline Mode)</source>
        <translation> (vanlynmodus)</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Herstel</translation>
    </message>
    <message>
        <source>Manage Account Profiles</source>
        <translation>Bestuur rekeningprofiele</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Gekoppel</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>Ontkoppel tans</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Ontkoppel</translation>
    </message>
    <message>
        <source>Your Call is Disconnected</source>
        <translation>U oproep is ontkoppel</translation>
    </message>
    <message>
        <source>A Data Session has been added to your Phone Call</source>
        <translation>&apos;n Datasessie is by u foonoproep gevoeg</translation>
    </message>
    <message>
        <source>You are now Connected to your Data Session</source>
        <translation>U is nou aan u datasessie gekoppel</translation>
    </message>
    <message>
        <source>A Data Session has been removed from your Phone Call</source>
        <translation>&apos;n Datasessie is uit u foonoproep verwyder</translation>
    </message>
    <message>
        <source>A Phone Call has been added to your Data Session</source>
        <translation>&apos;n Foonoproep is by u datasessie gevoeg</translation>
    </message>
    <message>
        <source>You are now Connected to your Phone Call</source>
        <translation>U is nou aan u foonoproep gekoppel</translation>
    </message>
    <message>
        <source>A Phone Call has been removed from your Data Session</source>
        <translation>&apos;n Foonoproep is uit u datasessie verwyder</translation>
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
        <translation>Skakel weer na die kamer om in outomatiese ondersteuningsmodus te bly.</translation>
    </message>
    <message>
        <source> (idle)</source>
        <translation> (ledig)</translation>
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
        <translation>Opname aan die gang</translation>
    </message>
    <message>
        <source>Recording Stopped</source>
        <translation>Opname gestop</translation>
    </message>
    <message>
        <source>Playback Started</source>
        <translation>Terugspeel begin</translation>
    </message>
    <message>
        <source>Playback Stopped</source>
        <translation>Terugspeel gestop</translation>
    </message>
    <message>
        <source>There was an error processing data from the server. Please &lt;a href=&quot;%1&quot;&gt;click here&lt;/a&gt; for assistance.</source>
        <translation>Daar was &apos;n fout met die verwerking van data van die bediener. &lt;a href=&quot;%1&quot;&gt;Klik hier&lt;/a&gt; vir hulp.</translation>
    </message>
    <message>
        <source>Corrupt tile detected.  Please update your client to the latest version to avoid problems viewing the remote image.</source>
        <translation>Korrupte teël bespeur.  Werk asseblief u kliënt by na die nuutste weergawe om probleme met die vertoon van die afstandbeeld te vermy.</translation>
    </message>
    <message>
        <source>Your Presenter Module Driver requires a REBOOT before you can share your desktop or applications.</source>
        <translation>U aanbiedermodule se drywer vereis &apos;n HERBEGIN voordat u u werkskerm of toepassings kan deel.</translation>
    </message>
    <message>
        <source>You were disconnected by a moderator</source>
        <translation>U is deur &apos;n moderator ontkoppel</translation>
    </message>
    <message>
        <source>The meeting was ended by a moderator</source>
        <translation>Die vergadering is deur &apos;n moderator beëindig</translation>
    </message>
    <message>
        <source>Your remote support request was declined.</source>
        <translation>U versoek om afstandsondersteuning is van die hand gewys.</translation>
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
        <translation>Besig</translation>
    </message>
    <message>
        <source>Voice features disabled because UDP Traffic appears to be blocked.</source>
        <translation>Stemfunksies gedeaktiveer omdat UDP-verkeer blykbaar geblokkeer word.</translation>
    </message>
    <message>
        <source>You are experiencing a problem with your audio subsystem and may require that you restart your computer.</source>
        <translation>U klankstelsel ondervind &apos;n probleem en u moet dalk u rekenaar herbegin.</translation>
    </message>
    <message>
        <source>%1 new and %2 old %3</source>
        <translation>%1 nuwe en %2 ou %3</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>%1 nuwe %2</translation>
    </message>
    <message>
        <source>Press to Dial</source>
        <translation>Druk om te skakel</translation>
    </message>
    <message>
        <source>Network cable unplugged</source>
        <translation>Netwerkkabel uitgeprop</translation>
    </message>
    <message>
        <source>Disable &amp;VoIP</source>
        <translation>Deaktiveer &amp;VoIP</translation>
    </message>
    <message>
        <source>Enable &amp;VoIP</source>
        <translation>Aktiveer &amp;VoIP</translation>
    </message>
    <message>
        <source>The call could not be transferred to %1.</source>
        <translation>Die oproep kon nie na %1 oorgedra word nie.</translation>
    </message>
    <message>
        <source>&amp;Volume Control</source>
        <translation>&amp;Volumebeheer</translation>
    </message>
    <message>
        <source>&amp;Microphone</source>
        <translation>&amp;Mikrofoon</translation>
    </message>
    <message>
        <source>&amp;Speakers</source>
        <translation>&amp;Luidsprekers</translation>
    </message>
    <message>
        <source>&amp;Mute All Participants</source>
        <translation>&amp;Demp alle deelnemers</translation>
    </message>
    <message>
        <source>&amp;Unmute All Participants</source>
        <translation>&amp;Ontdemp alle deelnemers</translation>
    </message>
    <message>
        <source>Mute Menu</source>
        <translation>Demp-kieslys</translation>
    </message>
    <message>
        <source>Disconnect Menu</source>
        <translation>Ontkoppel-kieslys</translation>
    </message>
    <message>
        <source>Presentation Menu</source>
        <translation>Aanbieding-kieslys</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Begin opname</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Stop opname</translation>
    </message>
    <message>
        <source>Open Recording Dialog...</source>
        <translation>Maak opnamedialoog oop...</translation>
    </message>
    <message>
        <source>Manage My Recordings Online...</source>
        <translation>Bestuur my opnames aanlyn...</translation>
    </message>
    <message>
        <source>Recording Menu</source>
        <translation>Opname-kieslys</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Gasheer</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Moderator</source>
        <translation>Moderator</translation>
    </message>
    <message>
        <source>Presenting</source>
        <translation>Bied aan</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Ondersteun</translation>
    </message>
    <message>
        <source>Supporting</source>
        <translation>Ondersteun tans</translation>
    </message>
    <message>
        <source>Playback Recording</source>
        <translation>Speel opname terug</translation>
    </message>
    <message>
        <source>Please enter the 8 digit Playback number:</source>
        <translation>Voer asseblief die 8-syfer-terugspeelnommer in:</translation>
    </message>
    <message>
        <source>Rejoin Meeting</source>
        <translation>Sluit weer by vergadering aan</translation>
    </message>
    <message>
        <source>The connection to meeting %1 was lost.</source>
        <translation>Die verbinding met vergadering %1 het verlore gegaan.</translation>
    </message>
    <message>
        <source>&amp;Rejoin</source>
        <translation>&amp;Sluit weer aan</translation>
    </message>
    <message>
        <source>Connection Lost</source>
        <translation>Verbinding verlore</translation>
    </message>
    <message>
        <source>The connection to the meeting was lost.</source>
        <translation>Die verbinding met die vergadering het verlore gegaan.</translation>
    </message>
    <message numerus="yes">
        <source>The meeting could not be rejoined after %n tries.</source>
        <translation>
            <numerusform>Kon nie ná %n poging weer by die vergadering aansluit nie.</numerusform>
            <numerusform>Kon nie ná %n pogings weer by die vergadering aansluit nie.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tq4Class</name>
    <message>
        <source>&amp;Preferences</source>
        <translation>Voor&amp;keure</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Ver&amp;laat</translation>
    </message>
    <message>
        <source>Show &amp;Logs</source>
        <translation>Wys &amp;logs</translation>
    </message>
    <message>
        <source>&amp;Call</source>
        <translation>&amp;Oproep</translation>
    </message>
    <message>
        <source>Show Participant List</source>
        <translation>Wys deelnemerlys</translation>
    </message>
    <message>
        <source>Show Hand Raise List</source>
        <translation>Wys opgesteekte-hande-lys</translation>
    </message>
    <message>
        <source>&amp;Text Chat</source>
        <translation>&amp;Teksklets</translation>
    </message>
    <message>
        <source>&amp;Share</source>
        <translation>&amp;Deel</translation>
    </message>
    <message>
        <source>Check for &amp;New Version</source>
        <translation>Kyk vir &amp;nuwe weergawe</translation>
    </message>
    <message>
        <source>Remote &amp;Control</source>
        <translation>Afstand&amp;beheer</translation>
    </message>
    <message>
        <source>Voicemail</source>
        <translation>Stemboodskappe</translation>
    </message>
    <message>
        <source>Click to Lock Session</source>
        <translation>Klik om sessie te sluit</translation>
    </message>
    <message>
        <source>Show Remote View</source>
        <translation>Wys afstandaansig</translation>
    </message>
    <message>
        <source>Click to Raise Your Hand</source>
        <translation>Klik om u hand op te steek</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Beëindig sessie</translation>
    </message>
    <message>
        <source>Pause Sharing</source>
        <translation>Pouseer deling</translation>
    </message>
    <message>
        <source>Dock Left</source>
        <translation>Dok links</translation>
    </message>
    <message>
        <source>Dock Right</source>
        <translation>Dok regs</translation>
    </message>
    <message>
        <source>Floating Window</source>
        <translation>Swewende venster</translation>
    </message>
    <message>
        <source>Floating Window On Top</source>
        <translation>Swewende venster bo-op</translation>
    </message>
    <message>
        <source>Test Q</source>
        <translation>Test Q</translation>
    </message>
    <message>
        <source>No Queue Memberships</source>
        <translation>Geen toulidmaatskappe nie</translation>
    </message>
    <message>
        <source>&amp;Login</source>
        <translation>Meld &amp;aan</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Nooi</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>Annoteer</translation>
    </message>
    <message>
        <source>System &amp;Information</source>
        <translation>Stelsel&amp;inligting</translation>
    </message>
    <message>
        <source>&amp;Support</source>
        <translation>&amp;Ondersteuning</translation>
    </message>
    <message>
        <source>Speaker Phone</source>
        <translation>Luidsprekerfoon</translation>
    </message>
    <message>
        <source>Load Presenter &amp;Module</source>
        <translation>Laai aanbieder&amp;module</translation>
    </message>
    <message>
        <source>&amp;SIP</source>
        <translation>&amp;SIP</translation>
    </message>
    <message>
        <source>Enable &amp;VoIP</source>
        <translation>Aktiveer &amp;VoIP</translation>
    </message>
    <message>
        <source>Audio Tuning Wizard</source>
        <translation>Klankinstelling-assistent</translation>
    </message>
    <message>
        <source>Call Info</source>
        <translation>Oproepinligting</translation>
    </message>
    <message>
        <source>What&apos;s New...</source>
        <translation>Wat is nuut...</translation>
    </message>
    <message>
        <source>Upload Logs to Support Team</source>
        <translation>Laai logs op na ondersteuningspan</translation>
    </message>
    <message>
        <source>Upload Screen Shot to Support Team</source>
        <translation>Laai skermskoot op na ondersteuningspan</translation>
    </message>
    <message>
        <source>What Am I Sending</source>
        <translation>Wat stuur ek</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Lêers</translation>
    </message>
    <message>
        <source>Viewer Scaling</source>
        <translation>Aansigskalering</translation>
    </message>
    <message>
        <source>Create Shortcut</source>
        <translation>Skep kortpad</translation>
    </message>
    <message>
        <source>Run as Administrator</source>
        <translation>Laat loop as administrateur</translation>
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
        <translation>Nuwe vertaling</translation>
    </message>
    <message>
        <source>Português</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Manage Account Profiles</source>
        <translation>Bestuur rekeningprofiele</translation>
    </message>
    <message>
        <source>SIP TCP Signalling</source>
        <translation>SIP TCP-sein</translation>
    </message>
    <message>
        <source>Splash Screen</source>
        <translation>Spatskerm</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinees</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Meld af</translation>
    </message>
    <message>
        <source>sdg</source>
        <translation>sdg</translation>
    </message>
    <message>
        <source>Leave Meeting</source>
        <translation>Verlaat vergadering</translation>
    </message>
    <message>
        <source>Manage Moderators</source>
        <translation>Bestuur moderators</translation>
    </message>
    <message>
        <source>Set Automatic Remote Support</source>
        <translation>Stel outomatiese afstandsondersteuning</translation>
    </message>
    <message>
        <source>Clear Web Cache</source>
        <translation>Vee webkas uit</translation>
    </message>
    <message>
        <source>Go Online</source>
        <translation>Gaan aanlyn</translation>
    </message>
    <message>
        <source>Login...</source>
        <translation>Meld aan...</translation>
    </message>
    <message>
        <source>Meeting Feedback</source>
        <translation>Vergaderingterugvoer</translation>
    </message>
    <message>
        <source>Use Web Whiteboard</source>
        <translation>Gebruik webwitbord</translation>
    </message>
    <message>
        <source>Reload Web Whiteboard</source>
        <translation>Herlaai webwitbord</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreaans</translation>
    </message>
    <message>
        <source>Developer Function</source>
        <translation>Ontwikkelaarfunksie</translation>
    </message>
    <message>
        <source>Play Recording...</source>
        <translation>Speel opname...</translation>
    </message>
    <message>
        <source>Live Support</source>
        <translation>Regstreekse ondersteuning</translation>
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
        <translation>Chinees (tradisioneel)</translation>
    </message>
    <message>
        <source>TQ4</source>
        <translation>TQ4</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Meld aan</translation>
    </message>
    <message>
        <source>TqPhone</source>
        <translation>TqPhone</translation>
    </message>
    <message>
        <source>Dial Number</source>
        <translation>Skakel nommer</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nommer</translation>
    </message>
    <message>
        <source>Enter Access Code or Voice Number Here</source>
        <translation>Voer toegangskode of stemnommer hier in</translation>
    </message>
    <message>
        <source>HangUp</source>
        <translation>Lui af</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Skakel</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwoord</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Ontdemp</translation>
    </message>
    <message>
        <source>My Recordings</source>
        <translation>My opnames</translation>
    </message>
    <message>
        <source>How-to Videos</source>
        <translation>Hoe-om-video&apos;s</translation>
    </message>
    <message>
        <source>My Sessions</source>
        <translation>My sessies</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Deelnemerlys</translation>
    </message>
    <message>
        <source>Click on a name to provide remote control, co-presenter or remote support functionality.</source>
        <translation>Klik op &apos;n naam om afstandbeheer, mede-aanbieding of afstandsondersteuning te verskaf.</translation>
    </message>
    <message>
        <source>Hand Raise</source>
        <translation>Opgesteekte hande</translation>
    </message>
    <message>
        <source>Auto Accept</source>
        <translation>Aanvaar outomaties</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Klets</translation>
    </message>
    <message>
        <source>Select the person you want to chat to</source>
        <translation>Kies die persoon met wie u wil klets</translation>
    </message>
    <message>
        <source>Enter Chat Here:</source>
        <translation>Tik u boodskap hier:</translation>
    </message>
    <message>
        <source>Click here to always view most recent chat</source>
        <translation>Klik hier om altyd die jongste klets te sien</translation>
    </message>
    <message>
        <source>Click here to send your text chat</source>
        <translation>Klik hier om u teksklets te stuur</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Lêer</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Kies taal</translation>
    </message>
    <message>
        <source>Select Account Profile</source>
        <translation>Kies rekeningprofiel</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Nutsgoed</translation>
    </message>
    <message>
        <source>&amp;Audio</source>
        <translation>&amp;Klank</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hulp</translation>
    </message>
    <message>
        <source>Encrypted Chat and Presentation</source>
        <translation>Geënkripteerde klets en aanbieding</translation>
    </message>
</context>
<context>
    <name>tqApp</name>
    <message>
        <source>Disconnect from Call and Close Application?</source>
        <translation>Ontkoppel van oproep en maak toepassing toe?</translation>
    </message>
    <message>
        <source>Disconnect from Call and Suspend?</source>
        <translation>Ontkoppel van oproep en sluimer?</translation>
    </message>
</context>
<context>
    <name>tqphone</name>
    <message>
        <source>VoIP: In Coming Call</source>
        <translation>VoIP: Inkomende oproep</translation>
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
        <translation>Die stemenjin %1 kon nie gelaai word nie, dus is oproepe nie beskikbaar nie. Om die kliënt weer te installeer kan dit herstel.</translation>
    </message>
</context>
<context>
    <name>updater</name>
    <message>
        <source>A required update must be installed before you can continue.</source>
        <translation>&apos;n Vereiste bywerking moet geïnstalleer word voordat u kan voortgaan.</translation>
    </message>
    <message>
        <source>A new version of the client software is available for download.</source>
        <translation>&apos;n Nuwe weergawe van die kliëntsagteware is beskikbaar om af te laai.</translation>
    </message>
    <message>
        <source>&amp;Start Download</source>
        <translation>&amp;Begin aflaai</translation>
    </message>
    <message>
        <source>&amp;Start Install</source>
        <translation>&amp;Begin installering</translation>
    </message>
    <message>
        <source>Download size error.  Expected %1 bytes, but received %2 bytes.  Please try again</source>
        <translation>Aflaaigroottefout.  %1 grepe verwag, maar %2 grepe ontvang.  Probeer asseblief weer</translation>
    </message>
    <message>
        <source>Incomplete download.  Please try again</source>
        <translation>Onvolledige aflaai.  Probeer asseblief weer</translation>
    </message>
</context>
<context>
    <name>updaterClass</name>
    <message>
        <source>0% Downloaded</source>
        <translation>0% afgelaai</translation>
    </message>
    <message>
        <source>na</source>
        <translation>na</translation>
    </message>
    <message>
        <source>&amp;Cancel Download</source>
        <translation>&amp;Kanselleer aflaai</translation>
    </message>
    <message>
        <source>&amp;Start Download</source>
        <translation>&amp;Begin aflaai</translation>
    </message>
</context>
</TS>
