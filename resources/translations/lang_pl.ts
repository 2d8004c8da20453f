<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name></name>
    <message>
        <source>Hand Raise</source>
        <translation>Podniesione ręce</translation>
    </message>
    <message>
        <source>Choose a Room</source>
        <translation>Wybierz pokój</translation>
    </message>
    <message>
        <source>Add a Room</source>
        <translation>Dodaj pokój</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Nazwa:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Access Code:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Kod dostępu:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Opuść</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Dołącz</translation>
    </message>
    <message>
        <source>Click here to enable or disable scaling of the shared screen</source>
        <translation>Kliknij tutaj, aby włączyć lub wyłączyć skalowanie udostępnionego ekranu</translation>
    </message>
    <message>
        <source>Show Board Only</source>
        <translation>Pokaż tylko tablicę</translation>
    </message>
    <message>
        <source>Show Screen and Board</source>
        <translation>Pokaż ekran i tablicę</translation>
    </message>
    <message>
        <source>Show Screen Only</source>
        <translation>Pokaż tylko ekran</translation>
    </message>
    <message>
        <source>Toggle Scaling for Shared Screen Viewer</source>
        <translation>Przełącz skalowanie udostępnionego ekranu</translation>
    </message>
    <message>
        <source>Zoom Out Shared Screen Viewer</source>
        <translation>Pomniejsz udostępniony ekran</translation>
    </message>
    <message>
        <source>Zoom In Shared Screen Viewer</source>
        <translation>Powiększ udostępniony ekran</translation>
    </message>
    <message>
        <source>Save Screen Capture of Presentation Area</source>
        <translation>Zapisz zrzut obszaru prezentacji</translation>
    </message>
    <message>
        <source>Change Grading Directory</source>
        <translation>Zmień folder ocen</translation>
    </message>
    <message>
        <source>Reload Tabs</source>
        <translation>Wczytaj ponownie karty</translation>
    </message>
    <message>
        <source>Show or Hide Toolbars</source>
        <translation>Pokaż lub ukryj paski narzędzi</translation>
    </message>
    <message>
        <source>Whiteboard History</source>
        <translation>Historia tablicy</translation>
    </message>
    <message>
        <source>&lt;b&gt;Room:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Pokój:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>You are currently in this Meeting</source>
        <translation>Jesteś teraz na tym spotkaniu</translation>
    </message>
    <message>
        <source>You are currently watching this recording</source>
        <translation>Oglądasz teraz to nagranie</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Opinia</translation>
    </message>
    <message>
        <source>Undock Panel</source>
        <translation>Odepnij panel</translation>
    </message>
    <message>
        <source>Hide Panel</source>
        <translation>Ukryj panel</translation>
    </message>
    <message>
        <source>Participant List (%1)</source>
        <translation>Lista uczestników (%1)</translation>
    </message>
    <message>
        <source>Text Chat</source>
        <translation>Czat tekstowy</translation>
    </message>
    <message>
        <source>Make Text Smaller</source>
        <translation>Zmniejsz tekst</translation>
    </message>
    <message>
        <source>Reset Text Size</source>
        <translation>Przywróć rozmiar tekstu</translation>
    </message>
    <message>
        <source>Make Text Bigger</source>
        <translation>Powiększ tekst</translation>
    </message>
    <message>
        <source>Switch to Audio Tuning Wizard</source>
        <translation>Przejdź do kreatora strojenia dźwięku</translation>
    </message>
    <message>
        <source>Start or Stop Recording the Meeting</source>
        <translation>Rozpocznij lub zatrzymaj nagrywanie spotkania</translation>
    </message>
    <message>
        <source>Show Participant List, Hand Raise List and Text Chat</source>
        <translation>Pokaż listę uczestników, listę podniesionych rąk i czat tekstowy</translation>
    </message>
    <message>
        <source>Raise or Lower Your Hand</source>
        <translation>Podnieś lub opuść rękę</translation>
    </message>
    <message>
        <source>Annotate Your Screen</source>
        <translation>Dodaj adnotacje na ekranie</translation>
    </message>
    <message>
        <source>Show the Support Dialog</source>
        <translation>Pokaż okno pomocy technicznej</translation>
    </message>
    <message>
        <source>Show the Call Information Dialog</source>
        <translation>Pokaż okno informacji o połączeniu</translation>
    </message>
    <message>
        <source> Share
Screen</source>
        <translation> Udostępnij
ekran</translation>
    </message>
    <message>
        <source>Share
Board</source>
        <translation>Udostępnij
tablicę</translation>
    </message>
    <message>
        <source>Show Floating Windows</source>
        <translation>Pokaż okna pływające</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Lista uczestników</translation>
    </message>
    <message>
        <source>None Selected</source>
        <translation>Nic nie wybrano</translation>
    </message>
    <message>
        <source>Please Add a Room</source>
        <translation>Dodaj pokój</translation>
    </message>
    <message>
        <source>Please Select a Room</source>
        <translation>Wybierz pokój</translation>
    </message>
    <message>
        <source>Mini</source>
        <translation>Mini</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Pokoje</translation>
    </message>
    <message>
        <source>Show or Hide Your Room List</source>
        <translation>Pokaż lub ukryj listę pokoi</translation>
    </message>
    <message>
        <source>Click here to maximize
the presentation area.</source>
        <translation>Kliknij tutaj, aby zmaksymalizować
obszar prezentacji.</translation>
    </message>
    <message>
        <source>My Meetings</source>
        <translation>Moje spotkania</translation>
    </message>
    <message>
        <source>My Recordings</source>
        <translation>Moje nagrania</translation>
    </message>
    <message>
        <source>How-to Videos</source>
        <translation>Filmy instruktażowe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Room Actions</source>
        <translation>Działania pokoju</translation>
    </message>
    <message>
        <source>Recent Playback</source>
        <translation>Ostatnie odtwarzanie</translation>
    </message>
    <message>
        <source>Recent Room</source>
        <translation>Ostatni pokój</translation>
    </message>
    <message>
        <source>&lt;b&gt;Presenter:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Prezenter:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Choose a room in the room list, or join a meeting by its access code.</source>
        <translation>Wybierz pokój z listy pokoi lub dołącz do spotkania za pomocą kodu dostępu.</translation>
    </message>
</context>
<context>
    <name>Annotation::AnnotationToolbar</name>
    <message>
        <source>Annotation</source>
        <translation>Adnotacja</translation>
    </message>
    <message>
        <source>Draw On Screen</source>
        <translation>Rysuj na ekranie</translation>
    </message>
    <message>
        <source>Draw On White Board</source>
        <translation>Rysuj na tablicy</translation>
    </message>
    <message>
        <source>Save Annotation</source>
        <translation>Zapisz adnotację</translation>
    </message>
    <message>
        <source>Load Annotation</source>
        <translation>Wczytaj adnotację</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Set Pen Color</source>
        <translation>Ustaw kolor pióra</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Dodaj tekst</translation>
    </message>
    <message>
        <source>Draw Freehand</source>
        <translation>Rysuj odręcznie</translation>
    </message>
    <message>
        <source>Draw Straight Lines</source>
        <translation>Rysuj linie proste</translation>
    </message>
    <message>
        <source>Draw Pointing Arrow</source>
        <translation>Rysuj strzałkę</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Zaznacz zakreślaczem</translation>
    </message>
    <message>
        <source>Draw Ellipse/Circle</source>
        <translation>Rysuj elipsę/okrąg</translation>
    </message>
    <message>
        <source>Draw Rectangle/Square</source>
        <translation>Rysuj prostokąt/kwadrat</translation>
    </message>
    <message>
        <source>Save Annotation To File</source>
        <translation>Zapisz adnotację do pliku</translation>
    </message>
    <message>
        <source>No screen image was captured.</source>
        <translation>Nie przechwycono obrazu ekranu.</translation>
    </message>
    <message>
        <source>The annotation could not be saved to %1: %2</source>
        <translation>Nie można zapisać adnotacji w %1: %2</translation>
    </message>
    <message>
        <source>saveBgButtonMenu</source>
        <translation>saveBgButtonMenu</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Set Working Directory</source>
        <translation>Ustaw folder roboczy</translation>
    </message>
    <message>
        <source>Set Filename Prefix</source>
        <translation>Ustaw prefiks nazwy pliku</translation>
    </message>
    <message>
        <source>Choose Working Directory</source>
        <translation>Wybierz folder roboczy</translation>
    </message>
    <message>
        <source>Enter File Prefix</source>
        <translation>Wprowadź prefiks pliku</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Tekst:</translation>
    </message>
    <message>
        <source>Load Annotation From File</source>
        <translation>Wczytaj adnotację z pliku</translation>
    </message>
    <message>
        <source>Working Directory</source>
        <translation>Folder roboczy</translation>
    </message>
</context>
<context>
    <name>Annotation::TextDisplayFrame</name>
    <message>
        <source>Text Edit</source>
        <translation>Edycja tekstu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>Annotation::TextEditTool</name>
    <message>
        <source>Bold Text</source>
        <translation>Pogrubiony tekst</translation>
    </message>
    <message>
        <source>Italic Text</source>
        <translation>Tekst kursywą</translation>
    </message>
    <message>
        <source>Underline Text</source>
        <translation>Podkreślony tekst</translation>
    </message>
    <message>
        <source>Justify Text</source>
        <translation>Wyjustuj tekst</translation>
    </message>
    <message>
        <source>Left Justify Text</source>
        <translation>Wyrównaj tekst do lewej</translation>
    </message>
    <message>
        <source>Center Text</source>
        <translation>Wyśrodkuj tekst</translation>
    </message>
    <message>
        <source>Right Justify Text</source>
        <translation>Wyrównaj tekst do prawej</translation>
    </message>
</context>
<context>
    <name>Annotation::TextInput</name>
    <message>
        <source>Cancel Edit</source>
        <translation>Anuluj edycję</translation>
    </message>
    <message>
        <source>Edit Done</source>
        <translation>Zakończ edycję</translation>
    </message>
</context>
<context>
    <name>Annotation::WhiteBoard</name>
    <message>
        <source>Set Pen Size</source>
        <translation>Ustaw rozmiar pióra</translation>
    </message>
    <message>
        <source>Select pen size between 1 and 50:</source>
        <translation>Wybierz rozmiar pióra od 1 do 50:</translation>
    </message>
</context>
<context>
    <name>ChatDockWidget</name>
    <message>
        <source>Public Chat</source>
        <translation>Czat publiczny</translation>
    </message>
    <message>
        <source>All Moderators</source>
        <translation>Wszyscy moderatorzy</translation>
    </message>
    <message>
        <source>Text Chat</source>
        <translation>Czat tekstowy</translation>
    </message>
    <message>
        <source>Chat Not Allowed</source>
        <translation>Czat niedozwolony</translation>
    </message>
    <message>
        <source>Private Chat to &apos;%1&apos;</source>
        <translation>Czat prywatny z „%1”</translation>
    </message>
    <message>
        <source>Enter Chat Here:</source>
        <translation>Wpisz wiadomość tutaj:</translation>
    </message>
    <message>
        <source>Public Chat Not Allowed</source>
        <translation>Czat publiczny niedozwolony</translation>
    </message>
    <message>
        <source>Chat from unknown removed</source>
        <translation>Usunięto wiadomość od nieznanego nadawcy</translation>
    </message>
    <message>
        <source>Privately to %1</source>
        <translation>Prywatnie do %1</translation>
    </message>
    <message>
        <source>%1 (publicly)</source>
        <translation>%1 (publicznie)</translation>
    </message>
    <message>
        <source>This meeting does not allow public chat</source>
        <translation>To spotkanie nie pozwala na czat publiczny</translation>
    </message>
    <message>
        <source>This meeting does not allow private chat with %1</source>
        <translation>To spotkanie nie pozwala na prywatny czat z %1</translation>
    </message>
</context>
<context>
    <name>ColorPickerDropdown</name>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turkusowy</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Różowy</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Ciemnoniebieski</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Morski</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Ciemnozielony</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Fioletowy</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Ciemnoczerwony</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>Ciemnożółty</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Szary</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>Jasnoszary</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
</context>
<context>
    <name>CorvaPresenter</name>
    <message>
        <source>Installing Presenter Module...</source>
        <translation>Instalowanie modułu prezentera...</translation>
    </message>
</context>
<context>
    <name>CorvaViewCall</name>
    <message>
        <source>Voice Call</source>
        <translation>Połączenie głosowe</translation>
    </message>
    <message>
        <source>Presenter View: %1</source>
        <translation>Widok prezentera: %1</translation>
    </message>
    <message>
        <source>Unknown Data Server Error (%1).  Please try again.</source>
        <translation>Nieznany błąd serwera danych (%1).  Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Join the meeting with the access code %1?</source>
        <translation>Dołączyć do spotkania z kodem dostępu %1?</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>TQ5 Could Not Connect to the Server. You may have lost internet connection, be blocked by a firewall, or be blocked by a content filter</source>
        <translation>TQ5 nie może połączyć się z serwerem. Być może utracono połączenie z internetem albo blokuje je zapora sieciowa lub filtr treści</translation>
    </message>
    <message>
        <source>Invalid Access Code.</source>
        <translation>Nieprawidłowy kod dostępu.</translation>
    </message>
    <message>
        <source>%1 not logged in.</source>
        <translation>%1 nie jest zalogowany.</translation>
    </message>
    <message>
        <source>%1 already logged in from another location.</source>
        <translation>%1 jest już zalogowany z innej lokalizacji.</translation>
    </message>
    <message>
        <source>%1 already logged in from same location.</source>
        <translation>%1 jest już zalogowany z tej samej lokalizacji.</translation>
    </message>
    <message>
        <source>Invalid Account.</source>
        <translation>Nieprawidłowe konto.</translation>
    </message>
    <message>
        <source>Data Server Connection Error</source>
        <translation>Błąd połączenia z serwerem danych</translation>
    </message>
    <message>
        <source>Access denied to meeting (Invalid one-time password)</source>
        <translation>Odmowa dostępu do spotkania (nieprawidłowe hasło jednorazowe)</translation>
    </message>
    <message>
        <source>Expired Account.</source>
        <translation>Konto wygasło.</translation>
    </message>
    <message>
        <source>Too many concurrent meetings</source>
        <translation>Zbyt wiele równoczesnych spotkań</translation>
    </message>
    <message>
        <source>Please try again later or Upgrade your Account</source>
        <translation>Spróbuj ponownie później lub rozszerz swoje konto</translation>
    </message>
    <message>
        <source>Invalid Meeting.</source>
        <translation>Nieprawidłowe spotkanie.</translation>
    </message>
    <message>
        <source>File not found or you are not the owner of file.</source>
        <translation>Nie znaleziono pliku lub nie jesteś jego właścicielem.</translation>
    </message>
    <message>
        <source>Data Service Parameter Error.  Please Update your Software.</source>
        <translation>Błąd parametru usługi danych.  Zaktualizuj oprogramowanie.</translation>
    </message>
    <message>
        <source>Access not allowed outside scheduled times.</source>
        <translation>Dostęp poza zaplanowanymi godzinami jest niedozwolony.</translation>
    </message>
    <message>
        <source>DNS Address Resolution Information Code.</source>
        <translation>Kod informacyjny rozwiązywania adresu DNS.</translation>
    </message>
    <message>
        <source>Data Call Rejected.</source>
        <translation>Połączenie danych odrzucone.</translation>
    </message>
    <message>
        <source>Invalid Data Session.</source>
        <translation>Nieprawidłowa sesja danych.</translation>
    </message>
    <message>
        <source>Data Server Full.</source>
        <translation>Serwer danych jest pełny.</translation>
    </message>
    <message>
        <source>This Meeting is Full.
Please contact the host or moderator and request that the meeting capacity be adjusted so that you may join.</source>
        <translation>To spotkanie jest pełne.
Skontaktuj się z gospodarzem lub moderatorem i poproś o zwiększenie liczby miejsc, aby móc dołączyć.</translation>
    </message>
    <message>
        <source>This Meeting is Locked.
Please contact the host or moderator and request that the meeting be unlocked so that you may join.</source>
        <translation>To spotkanie jest zablokowane.
Skontaktuj się z gospodarzem lub moderatorem i poproś o odblokowanie spotkania, aby móc dołączyć.</translation>
    </message>
    <message>
        <source>Password Required.</source>
        <translation>Wymagane hasło.</translation>
    </message>
    <message>
        <source>Invalid Password.</source>
        <translation>Nieprawidłowe hasło.</translation>
    </message>
    <message>
        <source>Top Provider can not be contacted</source>
        <translation>Nie można skontaktować się z głównym dostawcą</translation>
    </message>
    <message>
        <source>Invalid Certificate.</source>
        <translation>Nieprawidłowy certyfikat.</translation>
    </message>
    <message>
        <source>Missing SSL Library.</source>
        <translation>Brak biblioteki SSL.</translation>
    </message>
    <message>
        <source>Data Call Information Code</source>
        <translation>Kod informacyjny połączenia danych</translation>
    </message>
    <message>
        <source>Software Update Required.</source>
        <translation>Wymagana aktualizacja oprogramowania.</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>The meeting&apos;s server does not answer</source>
        <translation>Serwer spotkania nie odpowiada</translation>
    </message>
</context>
<context>
    <name>CorvaViewPresentation</name>
    <message>
        <source>Someone else</source>
        <translation>Ktoś inny</translation>
    </message>
    <message>
        <source>%1 is already presenting.  Do you want to present instead?</source>
        <translation>%1 już prezentuje.  Czy chcesz prezentować zamiast tej osoby?</translation>
    </message>
    <message>
        <source>Screen Sharing Stopped</source>
        <translation>Udostępnianie ekranu zatrzymane</translation>
    </message>
    <message>
        <source>Screen Sharing has been stopped because your display configuration has changed. Changes to display configuration must be made prior to screen share. Please try again.</source>
        <translation>Udostępnianie ekranu zostało zatrzymane, ponieważ zmieniła się konfiguracja ekranów. Zmiany konfiguracji ekranów należy wprowadzać przed udostępnieniem ekranu. Spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsController</name>
    <message>
        <source>Feedback</source>
        <translation>Opinia</translation>
    </message>
    <message>
        <source>Web Browser</source>
        <translation>Przeglądarka internetowa</translation>
    </message>
    <message>
        <source>No web browser could be started to open %1</source>
        <translation>Nie można uruchomić przeglądarki internetowej, aby otworzyć %1</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Informacje o systemie</translation>
    </message>
    <message>
        <source>No system information tool is installed. This is what the client knows of the computer:</source>
        <translation>Nie zainstalowano narzędzia informacji o systemie. Oto, co klient wie o komputerze:</translation>
    </message>
</context>
<context>
    <name>DialController</name>
    <message>
        <source>This will allow guests to take control of of your system at any time.</source>
        <translation>Pozwoli to gościom w każdej chwili przejąć kontrolę nad Twoim systemem.</translation>
    </message>
    <message>
        <source>A required update must be installed before you can continue.</source>
        <translation>Przed kontynuowaniem należy zainstalować wymaganą aktualizację.</translation>
    </message>
    <message>
        <source>VoIP stack not properly initialized.</source>
        <translation>Stos VoIP nie został poprawnie zainicjowany.</translation>
    </message>
    <message>
        <source>You need to disconnect from the current meeting before you can use an autoconfig link. Please disconnect from the meeting and try again.</source>
        <translation>Aby użyć łącza automatycznej konfiguracji, musisz rozłączyć się z bieżącym spotkaniem. Rozłącz się ze spotkaniem i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Enter Slave Mode?  </source>
        <translation>Przejść w tryb podrzędny?  </translation>
    </message>
    <message>
        <source>Do you want to stop the recording?</source>
        <translation>Czy chcesz zatrzymać nagrywanie?</translation>
    </message>
    <message>
        <source>End meeting and disconnect everyone from room?</source>
        <translation>Zakończyć spotkanie i rozłączyć wszystkich z pokoju?</translation>
    </message>
    <message>
        <source>Exit current meeting?</source>
        <translation>Opuścić bieżące spotkanie?</translation>
    </message>
    <message>
        <source>You need to disconnect your current meeting before dialing. Disconnect now?</source>
        <translation>Przed wybraniem numeru musisz rozłączyć się z bieżącym spotkaniem. Rozłączyć teraz?</translation>
    </message>
    <message>
        <source>Your Voice connection has dropped unexpectedly. Please follow this link for additional information on how to resolve your issue:
&lt;a href=&apos;%1&apos;&gt;Click here.&lt;/a&gt;</source>
        <translation>Połączenie głosowe zostało nieoczekiwanie przerwane. Kliknij to łącze, aby dowiedzieć się, jak rozwiązać problem:
&lt;a href=&apos;%1&apos;&gt;Kliknij tutaj.&lt;/a&gt;</translation>
    </message>
    <message>
        <source>You are already in a meeting. Leave it before you join another one.</source>
        <translation>Uczestniczysz już w spotkaniu. Opuść je, zanim dołączysz do innego.</translation>
    </message>
    <message>
        <source>Would you like to end the playback?</source>
        <translation>Czy chcesz zakończyć odtwarzanie?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Would you like to end the meeting as well (this will disconnect everyone)?</source>
        <translation>Czy chcesz również zakończyć spotkanie (wszyscy zostaną rozłączeni)?</translation>
    </message>
    <message>
        <source>Don&apos;t Leave</source>
        <translation>Nie opuszczaj</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Opuść</translation>
    </message>
    <message>
        <source>Leave and End Meeting</source>
        <translation>Opuść i zakończ spotkanie</translation>
    </message>
</context>
<context>
    <name>DialogAbout</name>
    <message>
        <source>Packet Capture</source>
        <translation>Przechwytywanie pakietów</translation>
    </message>
    <message>
        <source>Account Details</source>
        <translation>Szczegóły konta</translation>
    </message>
    <message>
        <source>    Packet Capture Options    </source>
        <translation>    Opcje przechwytywania pakietów    </translation>
    </message>
    <message>
        <source>Detect Packet Capture Driver</source>
        <translation>Wykryj sterownik przechwytywania pakietów</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>Rozpocznij przechwytywanie</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>Zatrzymaj przechwytywanie</translation>
    </message>
    <message>
        <source>Send Capture to Support Team</source>
        <translation>Wyślij przechwycone dane do zespołu pomocy</translation>
    </message>
    <message>
        <source>Packets Captured</source>
        <translation>Przechwycone pakiety</translation>
    </message>
    <message>
        <source>Hide Dialog</source>
        <translation>Ukryj okno</translation>
    </message>
    <message>
        <source>Get more details</source>
        <translation>Więcej szczegółów</translation>
    </message>
    <message>
        <source>Please click on &quot;Get more details&quot; for instruction on how to install the required Packet Capture Driver</source>
        <translation>Kliknij „Więcej szczegółów”, aby dowiedzieć się, jak zainstalować wymagany sterownik przechwytywania pakietów</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>Wysyłanie %1</translation>
    </message>
    <message>
        <source>The packet capture could not start: %1</source>
        <translation>Nie można rozpocząć przechwytywania pakietów: %1</translation>
    </message>
    <message>
        <source>%1 Crash Reports found on your system.
Press &apos;Save&apos; to upload reports to Quillmark, or press &apos;Discard&apos; to delete the reports.</source>
        <translation>Liczba raportów o awariach znalezionych w systemie: %1.
Naciśnij „Zapisz”, aby wysłać raporty do Quillmark, lub „Odrzuć”, aby je usunąć.</translation>
    </message>
</context>
<context>
    <name>DialogBeGuestClass</name>
    <message>
        <source>Join a Meeting</source>
        <translation>Dołącz do spotkania</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Kod dostępu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>DialogFiles</name>
    <message>
        <source>File Manager</source>
        <translation>Menedżer plików</translation>
    </message>
    <message>
        <source>    Search Criteria    </source>
        <translation>    Kryteria wyszukiwania    </translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Lokalizacja pliku</translation>
    </message>
    <message>
        <source>From Date</source>
        <translation>Od daty</translation>
    </message>
    <message>
        <source>To Date</source>
        <translation>Do daty</translation>
    </message>
    <message>
        <source>Current Files</source>
        <translation>Bieżące pliki</translation>
    </message>
    <message>
        <source>All Files (Current and Archived Files)</source>
        <translation>Wszystkie pliki (bieżące i zarchiwizowane)</translation>
    </message>
    <message>
        <source>Archived Files</source>
        <translation>Zarchiwizowane pliki</translation>
    </message>
    <message>
        <source>Use Date Range</source>
        <translation>Użyj zakresu dat</translation>
    </message>
    <message>
        <source>Search Now</source>
        <translation>Szukaj teraz</translation>
    </message>
    <message>
        <source>File Search Results</source>
        <translation>Wyniki wyszukiwania plików</translation>
    </message>
    <message>
        <source>Auto Archive on Download</source>
        <translation>Archiwizuj automatycznie po pobraniu</translation>
    </message>
    <message>
        <source>Disable Delete</source>
        <translation>Wyłącz usuwanie</translation>
    </message>
    <message>
        <source>Search Criteria Changed. Click &quot;Search Now&quot;</source>
        <translation>Zmieniono kryteria wyszukiwania. Kliknij „Szukaj teraz”</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Download Selected Files</source>
        <translation>Pobierz zaznaczone pliki</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiwizuj</translation>
    </message>
    <message>
        <source>Archive Selected Files</source>
        <translation>Archiwizuj zaznaczone pliki</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete Selected Files</source>
        <translation>Usuń zaznaczone pliki</translation>
    </message>
    <message>
        <source>Upload...</source>
        <translation>Prześlij...</translation>
    </message>
    <message>
        <source>Select File to Upload...</source>
        <translation>Wybierz plik do przesłania...</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Uploaded By</source>
        <translation>Przesłane przez</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Rozmiar pliku</translation>
    </message>
    <message>
        <source>      Search Results      </source>
        <translation>      Wyniki wyszukiwania      </translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Restore Selected Files from Archive</source>
        <translation>Przywróć zaznaczone pliki z archiwum</translation>
    </message>
    <message>
        <source>&apos;From Date&apos; must be before or same as &apos;To Date&apos;</source>
        <translation>Data „Od daty” musi być wcześniejsza lub równa dacie „Do daty”</translation>
    </message>
    <message>
        <source>No files currently selected.</source>
        <translation>Nie zaznaczono żadnych plików.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Pobieranie %1</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>Wysyłanie %1</translation>
    </message>
    <message>
        <source>%1 %2 selected files?</source>
        <translation>%1 %2 zaznaczonych plików?</translation>
    </message>
    <message>
        <source>DELETE %1 Selected File(s)?</source>
        <translation>USUNĄĆ zaznaczone pliki (%1)?</translation>
    </message>
</context>
<context>
    <name>DialogGuestPrompt</name>
    <message>
        <source>Join a Meeting</source>
        <translation>Dołącz do spotkania</translation>
    </message>
    <message>
        <source>Please Provide the Session Information:</source>
        <translation>Podaj informacje o sesji:</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Kod dostępu</translation>
    </message>
    <message>
        <source>Show My Name As</source>
        <translation>Pokazuj moje imię jako</translation>
    </message>
    <message>
        <source>EMail Address</source>
        <translation>Adres e-mail</translation>
    </message>
    <message>
        <source>Frequent Guest</source>
        <translation>Stały gość</translation>
    </message>
    <message>
        <source>(Add Shortcut to Desktop)</source>
        <translation>(Dodaj skrót na pulpicie)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>DialogHideWindowClass</name>
    <message>
        <source>TQ5 is still running...</source>
        <translation>TQ5 nadal działa...</translation>
    </message>
    <message>
        <source> &amp;Exit Application</source>
        <translation> &amp;Zakończ aplikację</translation>
    </message>
    <message>
        <source>TQ5 will disconnect from any active calls, close the main window and close the tray icon.</source>
        <translation>TQ5 rozłączy wszystkie aktywne połączenia, zamknie okno główne i usunie ikonę z zasobnika.</translation>
    </message>
    <message>
        <source> &amp;Hide Application</source>
        <translation> &amp;Ukryj aplikację</translation>
    </message>
    <message>
        <source>TQ5 will continue to run so that you can make and receive voice and web conferencing calls quickly.</source>
        <translation>TQ5 będzie nadal działać, aby umożliwić szybkie nawiązywanie i odbieranie połączeń głosowych i konferencji internetowych.</translation>
    </message>
    <message>
        <source>Always ask</source>
        <translation>Zawsze pytaj</translation>
    </message>
</context>
<context>
    <name>DialogInfo</name>
    <message>
        <source>1) Dial Teleconference Number with Phone</source>
        <translation>1) Wybierz numer telekonferencji na telefonie</translation>
    </message>
    <message>
        <source>Emergency Backup Number:</source>
        <translation>Zapasowy numer awaryjny:</translation>
    </message>
    <message>
        <source>Please contact the host for audio options for the session.</source>
        <translation>Skontaktuj się z gospodarzem w sprawie opcji audio sesji.</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Numer:</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>Access Code was copied to the clipboard.</source>
        <translation>Kod dostępu skopiowano do schowka.</translation>
    </message>
</context>
<context>
    <name>DialogInfoClass</name>
    <message>
        <source>Call Information</source>
        <translation>Informacje o połączeniu</translation>
    </message>
    <message>
        <source>Meeting Title</source>
        <translation>Tytuł spotkania</translation>
    </message>
    <message>
        <source>xxx</source>
        <translation>xxx</translation>
    </message>
    <message>
        <source>Access Code and PIN</source>
        <translation>Kod dostępu i PIN</translation>
    </message>
    <message>
        <source>Copy Access Code to Clipboard</source>
        <translation>Kopiuj kod dostępu do schowka</translation>
    </message>
    <message>
        <source>Teleconference Options</source>
        <translation>Opcje telekonferencji</translation>
    </message>
    <message>
        <source>  1) Dial Teleconference Number with Telephone</source>
        <translation>  1) Wybierz numer telekonferencji na telefonie</translation>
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
        <translation>Finlandia: +358 9 2316 0400
Szwecja: +46 8 5052 0400
Wielka Brytania: +44 20 3608 0400
USA: +1 212 555 0140
USA, bezpłatny**: +1 800 555 0140
Australia: +61 2 8015 0400
Hongkong: +852 3018 0400
Nowa Zelandia: +64 9 801 0400
RPA: +27 11 083 0400</translation>
    </message>
    <message>
        <source>  2) Connect with TQ5</source>
        <translation>  2) Połącz przez TQ5</translation>
    </message>
    <message>
        <source>Connect with TQ5 Now*</source>
        <translation>Połącz teraz przez TQ5*</translation>
    </message>
    <message>
        <source>* No additional charges apply.
** Only available in 
select conferences</source>
        <translation>* Bez dodatkowych opłat.
** Dostępne tylko w
wybranych konferencjach</translation>
    </message>
</context>
<context>
    <name>DialogRecord</name>
    <message>
        <source>You must be connected to a call first to record it</source>
        <translation>Aby nagrać połączenie, musisz najpierw być z nim połączony</translation>
    </message>
    <message>
        <source>You can not alter this recording</source>
        <translation>Nie możesz zmienić tego nagrania</translation>
    </message>
    <message>
        <source>Recording of &quot;%1&quot; (%2)</source>
        <translation>Nagranie „%1” (%2)</translation>
    </message>
    <message>
        <source>Do you want to share the recording in this meeting?</source>
        <translation>Czy chcesz udostępnić nagranie na tym spotkaniu?</translation>
    </message>
    <message>
        <source>Stopping Recording</source>
        <translation>Zatrzymywanie nagrywania</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zatrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>Can Not Stop Recording</source>
        <translation>Nie można zatrzymać nagrywania</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Rozpocznij nagrywanie</translation>
    </message>
    <message>
        <source>Not Recording</source>
        <translation>Brak nagrywania</translation>
    </message>
    <message>
        <source>Can Not Start Recording</source>
        <translation>Nie można rozpocząć nagrywania</translation>
    </message>
    <message>
        <source>Can Not Record a Recording</source>
        <translation>Nie można nagrywać nagrania</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Rozłączono</translation>
    </message>
    <message>
        <source>Recording &apos;%1&apos;: %2</source>
        <translation>Nagranie „%1”: %2</translation>
    </message>
    <message>
        <source>Recording In Progress</source>
        <translation>Trwa nagrywanie</translation>
    </message>
    <message>
        <source>Please select or enter Recording to play first</source>
        <translation>Najpierw wybierz lub wpisz nagranie do odtworzenia</translation>
    </message>
    <message>
        <source>You may not play this recording while already in a session.</source>
        <translation>Nie możesz odtworzyć tego nagrania, gdy jesteś już w sesji.</translation>
    </message>
    <message>
        <source>Could not start Playing %1 into Session %2</source>
        <translation>Nie można rozpocząć odtwarzania %1 w sesji %2</translation>
    </message>
    <message>
        <source>Playback of %1 into %2 starting...</source>
        <translation>Rozpoczynanie odtwarzania %1 w %2...</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Odtwarzanie</translation>
    </message>
    <message>
        <source>Not Playing</source>
        <translation>Brak odtwarzania</translation>
    </message>
    <message>
        <source>Pause Play</source>
        <translation>Wstrzymaj odtwarzanie</translation>
    </message>
    <message>
        <source>Start Play</source>
        <translation>Rozpocznij odtwarzanie</translation>
    </message>
    <message>
        <source>Resume Play</source>
        <translation>Wznów odtwarzanie</translation>
    </message>
    <message>
        <source>Playback Position</source>
        <translation>Pozycja odtwarzania</translation>
    </message>
    <message>
        <source>Playback Stopped</source>
        <translation>Odtwarzanie zatrzymane</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymano</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Are you sure you want to delete recording
%1?</source>
        <translation>Czy na pewno chcesz usunąć nagranie
%1?</translation>
    </message>
</context>
<context>
    <name>DialogRecordClass</name>
    <message>
        <source>Recorder</source>
        <translation>Rejestrator</translation>
    </message>
    <message>
        <source>Goto Beginning</source>
        <translation>Przejdź na początek</translation>
    </message>
    <message>
        <source>Last Section</source>
        <translation>Poprzednia sekcja</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Przewiń do tyłu</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nagrywaj</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>Zatrzymaj odtwarzanie</translation>
    </message>
    <message>
        <source>Fast Forward</source>
        <translation>Przewiń do przodu</translation>
    </message>
    <message>
        <source>Next Section</source>
        <translation>Następna sekcja</translation>
    </message>
    <message>
        <source>Goto End</source>
        <translation>Przejdź do końca</translation>
    </message>
    <message>
        <source>Manage Online</source>
        <translation>Zarządzaj online</translation>
    </message>
    <message>
        <source>Show More</source>
        <translation>Pokaż więcej</translation>
    </message>
    <message>
        <source>Refresh List</source>
        <translation>Odśwież listę</translation>
    </message>
    <message>
        <source>Playback Progress</source>
        <translation>Postęp odtwarzania</translation>
    </message>
    <message>
        <source>Recorded Meetings</source>
        <translation>Nagrane spotkania</translation>
    </message>
    <message>
        <source>Recording and Playback Status</source>
        <translation>Stan nagrywania i odtwarzania</translation>
    </message>
</context>
<context>
    <name>DialogRecordInfoClass</name>
    <message>
        <source>Recording Info</source>
        <translation>Informacje o nagraniu</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nazwa</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>&amp;Opis</translation>
    </message>
    <message>
        <source>Hide Dialog while Recording</source>
        <translation>Ukryj okno podczas nagrywania</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>DialogShortcutClass</name>
    <message>
        <source>Create User Shortcut</source>
        <translation>Utwórz skrót użytkownika</translation>
    </message>
    <message>
        <source>Shortcut Name</source>
        <translation>Nazwa skrótu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Create Shortcut</source>
        <translation>Utwórz skrót</translation>
    </message>
</context>
<context>
    <name>DialogSupport</name>
    <message>
        <source>Support</source>
        <translation>Pomoc techniczna</translation>
    </message>
    <message>
        <source>Account Details</source>
        <translation>Szczegóły konta</translation>
    </message>
    <message>
        <source>Provide Feedback On Your Experience or Request Email Support</source>
        <translation>Podziel się opinią lub poproś o pomoc przez e-mail</translation>
    </message>
    <message>
        <source>Upload Logs</source>
        <translation>Prześlij dzienniki</translation>
    </message>
    <message>
        <source>Upload Screenshot</source>
        <translation>Prześlij zrzut ekranu</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Retake</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Screen Shot Preview</source>
        <translation>Podgląd zrzutu ekranu</translation>
    </message>
    <message>
        <source>Open Packet Capture Dialog</source>
        <translation>Otwórz okno przechwytywania pakietów</translation>
    </message>
    <message>
        <source>Hide Dialog</source>
        <translation>Ukryj okno</translation>
    </message>
    <message>
        <source>Invalid Email Address</source>
        <translation>Nieprawidłowy adres e-mail</translation>
    </message>
    <message>
        <source>Please enter a valid email address before submitting the support request.</source>
        <translation>Przed wysłaniem zgłoszenia do pomocy technicznej wprowadź prawidłowy adres e-mail.</translation>
    </message>
    <message>
        <source>Uploading screen shot</source>
        <translation>Przesyłanie zrzutu ekranu</translation>
    </message>
    <message>
        <source>Thank you for your support request.</source>
        <translation>Dziękujemy za zgłoszenie.</translation>
    </message>
    <message>
        <source>Thank you. We appreciate your feedback!</source>
        <translation>Dziękujemy. Cenimy Twoją opinię!</translation>
    </message>
    <message>
        <source>Error submitting request. Please try again</source>
        <translation>Błąd wysyłania zgłoszenia. Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Temat</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>My Email</source>
        <translation>Mój e-mail</translation>
    </message>
</context>
<context>
    <name>DialogTransferClass</name>
    <message>
        <source>Transfer Call</source>
        <translation>Przekaż połączenie</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>DialogVoipTuner</name>
    <message>
        <source>You will be disconnected from your current meeting. Do you wish to continue?</source>
        <translation>Zostaniesz rozłączony z bieżącym spotkaniem. Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>No test running</source>
        <translation>Brak uruchomionego testu</translation>
    </message>
    <message>
        <source>Not Tested</source>
        <translation>Nie testowano</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Testowanie...</translation>
    </message>
    <message>
        <source>Do you hear audio from the correct device?</source>
        <translation>Czy słyszysz dźwięk z właściwego urządzenia?</translation>
    </message>
    <message>
        <source>Playing audio using &quot;%1&quot;</source>
        <translation>Odtwarzanie dźwięku przez „%1”</translation>
    </message>
    <message>
        <source>PASSED</source>
        <translation>ZALICZONY</translation>
    </message>
    <message>
        <source>Do you still hear audio?</source>
        <translation>Czy nadal słyszysz dźwięk?</translation>
    </message>
    <message>
        <source>Playing audio from the server.</source>
        <translation>Odtwarzanie dźwięku z serwera.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Click Yes if your voice was acceptable when it is played back</source>
        <translation>Kliknij Tak, jeśli odtworzony głos brzmiał poprawnie</translation>
    </message>
    <message>
        <source>Speak into your microphone. Testing &quot;%1&quot;</source>
        <translation>Mów do mikrofonu. Testowanie „%1”</translation>
    </message>
    <message>
        <source>Congratulations!  Your successfully configured your audio settings.&lt;br /&gt;&lt;br /&gt;You can close the tuner window now.</source>
        <translation>Gratulacje!  Ustawienia dźwięku zostały skonfigurowane.&lt;br /&gt;&lt;br /&gt;Możesz teraz zamknąć okno strojenia.</translation>
    </message>
    <message>
        <source>No speaker devices found!</source>
        <translation>Nie znaleziono głośników!</translation>
    </message>
    <message>
        <source>No microphone devices found!</source>
        <translation>Nie znaleziono mikrofonów!</translation>
    </message>
    <message>
        <source>Volume Control</source>
        <translation>Regulacja głośności</translation>
    </message>
</context>
<context>
    <name>DialogVoipTunerClass</name>
    <message>
        <source>Audio Tuning Wizard</source>
        <translation>Kreator strojenia dźwięku</translation>
    </message>
    <message>
        <source>Before starting the test, please make sure that your microphone and speakers are connected and the volume settings are at a comfortable level.</source>
        <translation>Przed rozpoczęciem testu upewnij się, że mikrofon i głośniki są podłączone, a głośność ustawiona na wygodnym poziomie.</translation>
    </message>
    <message>
        <source>Audio Control Panel</source>
        <translation>Panel sterowania dźwiękiem</translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>Rozpocznij test</translation>
    </message>
    <message>
        <source>Cancel Test</source>
        <translation>Anuluj test</translation>
    </message>
    <message>
        <source>    Test Details    </source>
        <translation>    Szczegóły testu    </translation>
    </message>
    <message>
        <source>No Suggestions</source>
        <translation>Brak sugestii</translation>
    </message>
    <message>
        <source>Speaker Test</source>
        <translation>Test głośników</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>Test połączenia</translation>
    </message>
    <message>
        <source>Microphone Test</source>
        <translation>Test mikrofonu</translation>
    </message>
    <message>
        <source>Not Testing....</source>
        <translation>Brak testu....</translation>
    </message>
    <message>
        <source>Not Testing...</source>
        <translation>Brak testu...</translation>
    </message>
    <message>
        <source>    Question?    </source>
        <translation>    Pytanie?    </translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>HandRaiseDockWidget</name>
    <message>
        <source>%1 (me)</source>
        <translation>%1 (ja)</translation>
    </message>
</context>
<context>
    <name>InComingDialog</name>
    <message>
        <source>InComing Call: </source>
        <translation>Połączenie przychodzące: </translation>
    </message>
    <message>
        <source>from</source>
        <translation>od</translation>
    </message>
    <message>
        <source>caller-id</source>
        <translation>ID dzwoniącego</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
</context>
<context>
    <name>InComingDialogClass</name>
    <message>
        <source>Answer Incoming Call?</source>
        <translation>Odebrać połączenie przychodzące?</translation>
    </message>
    <message>
        <source>from</source>
        <translation>od</translation>
    </message>
    <message>
        <source>Lookup</source>
        <translation>Wyszukaj</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignoruj</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Odbierz</translation>
    </message>
</context>
<context>
    <name>Item</name>
    <message>
        <source>Enter text</source>
        <translation>Wprowadź tekst</translation>
    </message>
</context>
<context>
    <name>KR::BpmnToolBar</name>
    <message>
        <source>Diagrams</source>
        <translation>Diagramy</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Zaznacz</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Zdarzenia</translation>
    </message>
    <message>
        <source>Start Event</source>
        <translation>Zdarzenie początkowe</translation>
    </message>
    <message>
        <source>Intermediate Event</source>
        <translation>Zdarzenie pośrednie</translation>
    </message>
    <message>
        <source>End Event</source>
        <translation>Zdarzenie końcowe</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Czynności</translation>
    </message>
    <message>
        <source>Task Activity</source>
        <translation>Zadanie</translation>
    </message>
    <message>
        <source>Sub Process Activity</source>
        <translation>Podproces</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Bramka</translation>
    </message>
    <message>
        <source>Connectors</source>
        <translation>Łączniki</translation>
    </message>
    <message>
        <source>Sequence Flow</source>
        <translation>Przepływ sekwencji</translation>
    </message>
    <message>
        <source>Message Flow</source>
        <translation>Przepływ komunikatów</translation>
    </message>
    <message>
        <source>Association Flow</source>
        <translation>Asocjacja</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Adnotacja</translation>
    </message>
    <message>
        <source>Artifacts</source>
        <translation>Artefakty</translation>
    </message>
    <message>
        <source>Data Object</source>
        <translation>Obiekt danych</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupa</translation>
    </message>
</context>
<context>
    <name>KR::BrevlowApi</name>
    <message>
        <source>Select Grading Base Folder</source>
        <translation>Wybierz folder bazowy ocen</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>The file %1 may run a program on this computer. Open it?</source>
        <translation>Plik %1 może uruchomić program na tym komputerze. Otworzyć go?</translation>
    </message>
    <message>
        <source>Cannot Access Folder</source>
        <translation>Brak dostępu do folderu</translation>
    </message>
    <message>
        <source>Cannot access the Grading Folder : %1</source>
        <translation>Brak dostępu do folderu ocen: %1</translation>
    </message>
</context>
<context>
    <name>KR::CAppChooser</name>
    <message>
        <source>&amp;Highest Quality, for high color graphics only (slower)</source>
        <translation>&amp;Najwyższa jakość, tylko dla grafiki o wielu kolorach (wolniej)</translation>
    </message>
    <message>
        <source>High Quality (&amp;recommended)</source>
        <translation>Wysoka jakość (&amp;zalecana)</translation>
    </message>
    <message>
        <source>&amp;Medium Quality, limited colors (faster)</source>
        <translation>Ś&amp;rednia jakość, ograniczone kolory (szybciej)</translation>
    </message>
    <message>
        <source>&amp;Low Quality, black and white (fastest)</source>
        <translation>Ni&amp;ska jakość, czarno-biała (najszybciej)</translation>
    </message>
    <message>
        <source>Share Screen Settings</source>
        <translation>Ustawienia udostępniania ekranu</translation>
    </message>
    <message>
        <source>Select an Application to Share: (Clear regions to share Applications)</source>
        <translation>Wybierz aplikację do udostępnienia: (wyczyść regiony, aby udostępniać aplikacje)</translation>
    </message>
    <message>
        <source>Hidden regions of Shared Applications appear solid Green to Guests</source>
        <translation>Ukryte regiony udostępnianych aplikacji są dla gości jednolicie zielone</translation>
    </message>
    <message>
        <source>Choose Region</source>
        <translation>Wybierz region</translation>
    </message>
    <message>
        <source>Remove All Regions</source>
        <translation>Usuń wszystkie regiony</translation>
    </message>
    <message>
        <source>Custom Region</source>
        <translation>Region niestandardowy</translation>
    </message>
    <message>
        <source>    Presentation Quality    </source>
        <translation>    Jakość prezentacji    </translation>
    </message>
    <message>
        <source>Start Sharing</source>
        <translation>Rozpocznij udostępnianie</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Zatrzymaj udostępnianie</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Monitory</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Pulpit</translation>
    </message>
    <message>
        <source>Is Shared</source>
        <translation>Udostępniane</translation>
    </message>
    <message>
        <source>Note that hidden areas will be appear Green to Guests</source>
        <translation>Ukryte obszary będą dla gości widoczne na zielono</translation>
    </message>
    <message>
        <source>Is Not Shared</source>
        <translation>Nieudostępniane</translation>
    </message>
    <message>
        <source>Select to share</source>
        <translation>Zaznacz, aby udostępnić</translation>
    </message>
    <message>
        <source>Select an Application to Share:</source>
        <translation>Wybierz aplikację do udostępnienia:</translation>
    </message>
</context>
<context>
    <name>KR::ColorPicker</name>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Pomarańczowy</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyjan</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Różowy</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Szary</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>Jasnoszary</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Ciemnoczerwony</translation>
    </message>
    <message>
        <source>Dark Orange</source>
        <translation>Ciemnopomarańczowy</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>Ciemnożółty</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Ciemnozielony</translation>
    </message>
    <message>
        <source>Dark Cyan</source>
        <translation>Ciemny cyjan</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Ciemnoniebieski</translation>
    </message>
    <message>
        <source>Dark Pink</source>
        <translation>Ciemnoróżowy</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Dark Magenta</source>
        <translation>Ciemna magenta</translation>
    </message>
    <message>
        <source>Secondary Color</source>
        <translation>Kolor dodatkowy</translation>
    </message>
    <message>
        <source>Primary Color</source>
        <translation>Kolor podstawowy</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Krycie:</translation>
    </message>
    <message>
        <source>Default Colors</source>
        <translation>Kolory domyślne</translation>
    </message>
    <message>
        <source>Swap Colors</source>
        <translation>Zamień kolory</translation>
    </message>
    <message>
        <source>More Colors</source>
        <translation>Więcej kolorów</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Przezroczysty</translation>
    </message>
</context>
<context>
    <name>KR::ColorPickerDropdown</name>
    <message>
        <source>Colorpicker</source>
        <translation>Próbnik kolorów</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>Brak koloru</translation>
    </message>
    <message>
        <source>Stop Highlighting</source>
        <translation>Zakończ zakreślanie</translation>
    </message>
</context>
<context>
    <name>KR::DialogUrlText</name>
    <message>
        <source>Text to display: </source>
        <translation>Tekst do wyświetlenia: </translation>
    </message>
    <message>
        <source>URL: </source>
        <translation>URL: </translation>
    </message>
    <message>
        <source>Warning: The URL is not in the suggested format.</source>
        <translation>Ostrzeżenie: adres URL nie ma sugerowanego formatu.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Akceptuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Adding URL</source>
        <translation>Dodawanie adresu URL</translation>
    </message>
</context>
<context>
    <name>KR::Document</name>
    <message>
        <source>Error dropping</source>
        <translation>Błąd upuszczania</translation>
    </message>
    <message>
        <source>Not all of the dropped items couldn&apos;t be processed into images.
Please only drop image files.</source>
        <translation>Nie wszystkie upuszczone elementy udało się przetworzyć na obrazy.
Upuszczaj tylko pliki obrazów.</translation>
    </message>
    <message>
        <source>Slide not large enough</source>
        <translation>Slajd jest za mały</translation>
    </message>
    <message>
        <source>The pasted contents are larger than the slide.
Do you want to resize the slide to fit the contents
or scale the contents to fit the slide?</source>
        <translation>Wklejona zawartość jest większa niż slajd.
Czy chcesz zmienić rozmiar slajdu, aby zmieścić zawartość,
czy przeskalować zawartość do rozmiaru slajdu?</translation>
    </message>
    <message>
        <source>Resize Slide</source>
        <translation>Zmień rozmiar slajdu</translation>
    </message>
    <message>
        <source>Scale Contents</source>
        <translation>Skaluj zawartość</translation>
    </message>
</context>
<context>
    <name>KR::DocumentToolBar</name>
    <message>
        <source>Outline</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>Wypełniony</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Jednolity</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Farba</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Dashed Line</source>
        <translation>Linia przerywana</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Strzałka</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pędzel</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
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
        <translation>Zaznacz</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipsa</translation>
    </message>
    <message>
        <source>Regular Polygon</source>
        <translation>Wielokąt foremny</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Trójkąt</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Kwadrat</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>Pięciokąt</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Sześciokąt</translation>
    </message>
    <message>
        <source>Heptagon</source>
        <translation>Siedmiokąt</translation>
    </message>
    <message>
        <source>Octagon</source>
        <translation>Ośmiokąt</translation>
    </message>
    <message>
        <source>Freehand Polygon</source>
        <translation>Wielokąt odręczny</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Zakreślacz</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>Zrzut ekranu</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Image URL</source>
        <translation>URL obrazu</translation>
    </message>
</context>
<context>
    <name>KR::GraphicsScene</name>
    <message>
        <source>Slide not large enough</source>
        <translation>Slajd jest za mały</translation>
    </message>
    <message>
        <source>The pasted contents are larger than the slide.
 Do you want to enlarge the slide to fit the contents
 or scale the contents to fit the slide?</source>
        <translation>Wklejona zawartość jest większa niż slajd.
 Czy chcesz powiększyć slajd, aby zmieścić zawartość,
 czy przeskalować zawartość do rozmiaru slajdu?</translation>
    </message>
    <message>
        <source>Enlarge Slide</source>
        <translation>Powiększ slajd</translation>
    </message>
    <message>
        <source>Scale Contents</source>
        <translation>Skaluj zawartość</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Okno</translation>
    </message>
</context>
<context>
    <name>KR::HiddenUndoItemsListModel</name>
    <message>
        <source>Begin Edit</source>
        <translation>Początek edycji</translation>
    </message>
</context>
<context>
    <name>KR::KrRecordedVideoList</name>
    <message>
        <source>Are you sure you want to delete recording
%1?</source>
        <translation>Czy na pewno chcesz usunąć nagranie
%1?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected recordings?</source>
        <translation>Czy na pewno chcesz usunąć zaznaczone nagrania?</translation>
    </message>
    <message>
        <source>Do you want to share the recording in this meeting?</source>
        <translation>Czy chcesz udostępnić nagranie na tym spotkaniu?</translation>
    </message>
    <message>
        <source>You can share this recorded session via the following link: %1

Copy the Link to the Clipboard?</source>
        <translation>Możesz udostępnić tę nagraną sesję za pomocą łącza: %1

Skopiować łącze do schowka?</translation>
    </message>
</context>
<context>
    <name>KR::KrSessionOptions</name>
    <message>
        <source>Feedback</source>
        <translation>Opinia</translation>
    </message>
    <message>
        <source>Disconnect and dial the selected room?</source>
        <translation>Rozłączyć i połączyć z wybranym pokojem?</translation>
    </message>
    <message>
        <source>Stop Remote Support</source>
        <translation>Zatrzymaj zdalną pomoc</translation>
    </message>
    <message>
        <source>Click to Stop Remote Support</source>
        <translation>Kliknij, aby zatrzymać zdalną pomoc</translation>
    </message>
    <message>
        <source>Are you sure you want to lock this meeting?  Anyone that gets disconnected will not be able to re-enter once the meeting is locked.</source>
        <translation>Czy na pewno chcesz zablokować to spotkanie?  Po zablokowaniu spotkania nikt, kto zostanie rozłączony, nie będzie mógł do niego wrócić.</translation>
    </message>
</context>
<context>
    <name>KR::KrViewer</name>
    <message>
        <source>%1% saturation </source>
        <translation>Nasycenie %1% </translation>
    </message>
    <message>
        <source>Scaled</source>
        <translation>Skalowany</translation>
    </message>
    <message>
        <source>View Locked</source>
        <translation>Widok zablokowany</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Show Normal</source>
        <translation>Pokaż normalnie</translation>
    </message>
    <message>
        <source>Show Scaled</source>
        <translation>Pokaż skalowany</translation>
    </message>
    <message>
        <source>View Unlocked</source>
        <translation>Widok odblokowany</translation>
    </message>
    <message>
        <source>Play From Beginning</source>
        <translation>Odtwórz od początku</translation>
    </message>
    <message>
        <source>Step Back</source>
        <translation>Krok wstecz</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Step Forward</source>
        <translation>Krok naprzód</translation>
    </message>
    <message>
        <source>Goto End</source>
        <translation>Przejdź do końca</translation>
    </message>
    <message>
        <source>Play Duration</source>
        <translation>Czas odtwarzania</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Resume Play</source>
        <translation>Wznów odtwarzanie</translation>
    </message>
    <message>
        <source>Pause Play</source>
        <translation>Wstrzymaj odtwarzanie</translation>
    </message>
    <message>
        <source>Playback Position</source>
        <translation>Pozycja odtwarzania</translation>
    </message>
</context>
<context>
    <name>KR::KrWebView</name>
    <message>
        <source>Web authentication failed. Cannot edit sessions.</source>
        <translation>Uwierzytelnianie internetowe nie powiodło się. Nie można edytować sesji.</translation>
    </message>
    <message>
        <source>Network Cache HTTP Directory (%1) was not cleared.</source>
        <translation>Nie wyczyszczono folderu HTTP pamięci podręcznej sieci (%1).</translation>
    </message>
    <message>
        <source>Network Cache HTTPS Directory (%1) was not cleared.</source>
        <translation>Nie wyczyszczono folderu HTTPS pamięci podręcznej sieci (%1).</translation>
    </message>
    <message>
        <source>Clear Network Cache</source>
        <translation>Wyczyść pamięć podręczną sieci</translation>
    </message>
</context>
<context>
    <name>KR::Login</name>
    <message>
        <source>Join a Meeting or
 Play a Recording</source>
        <translation>Dołącz do spotkania lub
 odtwórz nagranie</translation>
    </message>
    <message>
        <source>New users, or to switch users, please close this window by clicking the &quot;Exit&quot; button below, and in Brevlow click &lt;br&gt;&lt;b&gt;&quot;TQ5 As Me&quot;&lt;/b&gt;</source>
        <translation>Aby zalogować nowego użytkownika lub zmienić użytkownika, zamknij to okno przyciskiem „Zakończ” poniżej, a następnie w Brevlow kliknij &lt;br&gt;&lt;b&gt;„TQ5 As Me”&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Auto-Login (Brevlow Users)&lt;/b&gt;</source>
        <translation>&lt;b&gt;Automatyczne logowanie (użytkownicy Brevlow)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Auto-Login</source>
        <translation>Automatyczne logowanie</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>Join Meeting</source>
        <translation>Dołącz do spotkania</translation>
    </message>
    <message>
        <source>Test Setup</source>
        <translation>Testuj konfigurację</translation>
    </message>
    <message>
        <source>Login Info</source>
        <translation>Dane logowania</translation>
    </message>
    <message>
        <source>Invalid username or password on
%1</source>
        <translation>Nieprawidłowa nazwa użytkownika lub hasło na
%1</translation>
    </message>
    <message>
        <source>You are logged out, server is set to
%1</source>
        <translation>Wylogowano, ustawiony serwer to
%1</translation>
    </message>
    <message>
        <source>Change Server</source>
        <translation>Zmień serwer</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Serwer:</translation>
    </message>
    <message>
        <source>Server (Changing your server will log you out):</source>
        <translation>Serwer (zmiana serwera spowoduje wylogowanie):</translation>
    </message>
</context>
<context>
    <name>KR::PointerDialog</name>
    <message>
        <source>Pointers</source>
        <translation>Wskaźniki</translation>
    </message>
    <message>
        <source>My Pointer</source>
        <translation>Mój wskaźnik</translation>
    </message>
    <message>
        <source>Click to Point</source>
        <translation>Kliknij, aby wskazać</translation>
    </message>
    <message>
        <source>Follows Mouse</source>
        <translation>Podąża za myszą</translation>
    </message>
    <message>
        <source>Guest Pointers</source>
        <translation>Wskaźniki gości</translation>
    </message>
    <message>
        <source>Visible to me</source>
        <translation>Widoczne dla mnie</translation>
    </message>
    <message>
        <source>Visible to others</source>
        <translation>Widoczne dla innych</translation>
    </message>
    <message>
        <source>Do not display names with Pointer</source>
        <translation>Nie wyświetlaj nazw przy wskaźniku</translation>
    </message>
    <message>
        <source>Display names with Pointer</source>
        <translation>Wyświetlaj nazwy przy wskaźniku</translation>
    </message>
    <message>
        <source>Clear Pointers</source>
        <translation>Wyczyść wskaźniki</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Ustaw jako domyślne</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Unlock Pointers</source>
        <translation>Odblokuj wskaźniki</translation>
    </message>
    <message>
        <source>Lock Pointers</source>
        <translation>Zablokuj wskaźniki</translation>
    </message>
</context>
<context>
    <name>KR::RotateDialog</name>
    <message>
        <source>Custom Rotation</source>
        <translation>Obrót niestandardowy</translation>
    </message>
    <message>
        <source>Angle (Degrees)</source>
        <translation>Kąt (stopnie)</translation>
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
        <translation>Wskazówka: przytrzymaj klawisz Shift, aby obracać co 15° </translation>
    </message>
</context>
<context>
    <name>KR::ScreenCaptureWidget</name>
    <message>
        <source>Accept (Return)</source>
        <translation>Akceptuj (Enter)</translation>
    </message>
    <message>
        <source>Cancel (Escape)</source>
        <translation>Anuluj (Escape)</translation>
    </message>
    <message>
        <source>Save in new workbook (Shift + Return)</source>
        <translation>Zapisz w nowym skoroszycie (Shift + Enter)</translation>
    </message>
</context>
<context>
    <name>KR::ScreenRegionWidget</name>
    <message>
        <source>You are in a Full Screen default region.
To share this region, click the Start Sharing button.

To create your own region, first click the Remove All Regions button.</source>
        <translation>Jesteś w domyślnym regionie pełnoekranowym.
Aby udostępnić ten region, kliknij przycisk Rozpocznij udostępnianie.

Aby utworzyć własny region, najpierw kliknij przycisk Usuń wszystkie regiony.</translation>
    </message>
    <message>
        <source>Click and Drag to move a region.</source>
        <translation>Kliknij i przeciągnij, aby przenieść region.</translation>
    </message>
    <message>
        <source>Click and Drag to create a region.</source>
        <translation>Kliknij i przeciągnij, aby utworzyć region.</translation>
    </message>
    <message>
        <source>

Right Click and Drag to create a hidden region.</source>
        <translation>

Kliknij prawym przyciskiem i przeciągnij, aby utworzyć ukryty region.</translation>
    </message>
</context>
<context>
    <name>KR::TextEdit</name>
    <message>
        <source>Text Editor</source>
        <translation>Edytor tekstu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
</context>
<context>
    <name>KR::TextMiniToolbar</name>
    <message>
        <source>Text Color</source>
        <translation>Kolor tekstu</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Rozmiar czcionki</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Pogrubienie</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursywa</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Podkreślenie</translation>
    </message>
    <message>
        <source>Strike out</source>
        <translation>Przekreślenie</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Wyrównanie</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Wyrównaj do lewej</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Wyśrodkuj</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Wyrównaj do prawej</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Wyjustuj</translation>
    </message>
    <message>
        <source>Bold (</source>
        <translation>Pogrubienie (</translation>
    </message>
    <message>
        <source>Italic (</source>
        <translation>Kursywa (</translation>
    </message>
    <message>
        <source>Underline (</source>
        <translation>Podkreślenie (</translation>
    </message>
    <message>
        <source>Highlighter Color - to change the color, pick a color from the dropdown box next to the Highlighter Mode button</source>
        <translation>Kolor zakreślenia – aby zmienić kolor, wybierz go z listy obok przycisku Tryb zakreślacza</translation>
    </message>
    <message>
        <source>Enable or Disable Highlighter Mode - In this mode you can drag select text to highlight it</source>
        <translation>Włącz lub wyłącz tryb zakreślacza – w tym trybie możesz zakreślać tekst, zaznaczając go myszą</translation>
    </message>
    <message>
        <source>Text Formatting</source>
        <translation>Formatowanie tekstu</translation>
    </message>
</context>
<context>
    <name>KR::TroubleShootingApi</name>
    <message>
        <source>Troubleshooting</source>
        <translation>Rozwiązywanie problemów</translation>
    </message>
    <message>
        <source>The troubleshooting page asks to dial %1. Dial now?</source>
        <translation>Strona rozwiązywania problemów prosi o połączenie z numerem %1. Połączyć teraz?</translation>
    </message>
    <message>
        <source>The troubleshooting page asks to record the network traffic of this computer. Start the capture?</source>
        <translation>Strona rozwiązywania problemów prosi o zarejestrowanie ruchu sieciowego tego komputera. Rozpocząć przechwytywanie?</translation>
    </message>
    <message>
        <source>The troubleshooting page asks to send the last network capture to the service. Send it?</source>
        <translation>Strona rozwiązywania problemów prosi o wysłanie ostatniego przechwycenia sieci do usługi. Wysłać?</translation>
    </message>
    <message>
        <source>The troubleshooting page asks to download the client&apos;s update. Download it?</source>
        <translation>Strona rozwiązywania problemów prosi o pobranie aktualizacji klienta. Pobrać?</translation>
    </message>
</context>
<context>
    <name>KR::UndoGroup</name>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Cofnij: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Ponów: %1</translation>
    </message>
</context>
<context>
    <name>KR::UrlMiniToolbar</name>
    <message>
        <source>Launch For Everyone</source>
        <translation>Otwórz dla wszystkich</translation>
    </message>
    <message>
        <source>Launch For Me</source>
        <translation>Otwórz dla mnie</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
</context>
<context>
    <name>KR::WbImageUpload</name>
    <message>
        <source>Upload Failed</source>
        <translation>Przesyłanie nie powiodło się</translation>
    </message>
    <message>
        <source>The image failed the upload to the server.</source>
        <translation>Nie udało się przesłać obrazu na serwer.</translation>
    </message>
</context>
<context>
    <name>KR::WbPropertiesBar</name>
    <message>
        <source>Outline</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>Wypełniony</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Jednolity</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Właściwości</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Szerokość:</translation>
    </message>
    <message>
        <source>Pen line width</source>
        <translation>Grubość linii pióra</translation>
    </message>
    <message>
        <source>Sides:</source>
        <translation>Boki:</translation>
    </message>
    <message>
        <source>Number of polygon&apos;s sides</source>
        <translation>Liczba boków wielokąta</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Styl:</translation>
    </message>
    <message>
        <source>Fill style</source>
        <translation>Styl wypełnienia</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Czcionka:</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Rodzina czcionek</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Rozmiar:</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Rozmiar czcionki</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Wyrównanie:</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Pogrubienie</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursywa</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Podkreślenie</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Przekreślenie</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Wyrównaj do lewej</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Wyśrodkuj</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Wyrównaj do prawej</translation>
    </message>
    <message>
        <source>Justified</source>
        <translation>Wyjustowany</translation>
    </message>
</context>
<context>
    <name>KR::WbYoutubeDownloader</name>
    <message>
        <source>Cannot get video id for %1</source>
        <translation>Nie można uzyskać identyfikatora wideo dla %1</translation>
    </message>
    <message>
        <source>Error processing youtube information</source>
        <translation>Błąd przetwarzania informacji z YouTube</translation>
    </message>
</context>
<context>
    <name>KR::WhiteBoardWindow</name>
    <message>
        <source>Not initialized</source>
        <translation>Niezainicjowane</translation>
    </message>
    <message>
        <source>&amp;Start Sharing Whiteboard</source>
        <translation>&amp;Rozpocznij udostępnianie tablicy</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tablica</translation>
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
        <translation>Wstrzymaj udostępnianie tablicy</translation>
    </message>
    <message>
        <source>Pau&amp;se Sharing Whiteboard</source>
        <translation>&amp;Wstrzymaj udostępnianie tablicy</translation>
    </message>
    <message>
        <source>Start Sharing Whiteboard</source>
        <translation>Rozpocznij udostępnianie tablicy</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Nie połączono</translation>
    </message>
    <message>
        <source>Please upgrade your client and reconnect</source>
        <translation>Zaktualizuj klienta i połącz się ponownie</translation>
    </message>
    <message>
        <source>Client Not Compatible</source>
        <translation>Niezgodny klient</translation>
    </message>
    <message>
        <source>Cannot be presenter</source>
        <translation>Nie można zostać prezenterem</translation>
    </message>
    <message>
        <source>Take Presentation</source>
        <translation>Przejmij prezentację</translation>
    </message>
    <message>
        <source>Take Pre&amp;sentation</source>
        <translation>Przejmij pre&amp;zentację</translation>
    </message>
    <message>
        <source>Enter Url</source>
        <translation>Wprowadź URL</translation>
    </message>
    <message>
        <source>Enter Url:</source>
        <translation>Wprowadź URL:</translation>
    </message>
    <message>
        <source>Blank Image</source>
        <translation>Pusty obraz</translation>
    </message>
    <message>
        <source>The image you captured is blank (all black).
If you believe this to be a problem, would you like to visit a webpage to help diagnose the issue?</source>
        <translation>Przechwycony obraz jest pusty (całkowicie czarny).
Jeśli uważasz, że to problem, czy chcesz odwiedzić stronę, która pomoże go zdiagnozować?</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Otwórz łącze</translation>
    </message>
    <message>
        <source>The presenter asks to open this address:
%1

Open it?</source>
        <translation>Prezenter prosi o otwarcie tego adresu:
%1

Otworzyć go?</translation>
    </message>
    <message>
        <source>Cannot Paste</source>
        <translation>Nie można wkleić</translation>
    </message>
    <message>
        <source>Cannot paste the information from the clipboard.</source>
        <translation>Nie można wkleić informacji ze schowka.</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <source>This action will remove everything on the slide and cannot be undone.
Do you want to continue?</source>
        <translation>Ta czynność usunie wszystko ze slajdu i nie można jej cofnąć.
Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Save as Image</source>
        <translation>Zapisz jako obraz</translation>
    </message>
    <message>
        <source>Confirm Save</source>
        <translation>Potwierdź zapis</translation>
    </message>
    <message>
        <source> already exists.
Do you want to replace it?</source>
        <translation> już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>Error Saving Image</source>
        <translation>Błąd zapisu obrazu</translation>
    </message>
    <message>
        <source>There was an error saving the slide as in the selected format.</source>
        <translation>Wystąpił błąd podczas zapisywania slajdu w wybranym formacie.</translation>
    </message>
    <message>
        <source>Error Saving as PDF</source>
        <translation>Błąd zapisu do PDF</translation>
    </message>
    <message>
        <source> cannot be opened for writing.
Please ensure that the file is not already open.</source>
        <translation> nie może zostać otwarty do zapisu.
Upewnij się, że plik nie jest już otwarty.</translation>
    </message>
    <message>
        <source> cannot be saved.
Please ensure that there is enough avaible disk space.</source>
        <translation> nie może zostać zapisany.
Upewnij się, że na dysku jest wystarczająco dużo wolnego miejsca.</translation>
    </message>
    <message>
        <source>Can&apos;t Print Workbook</source>
        <translation>Nie można wydrukować skoroszytu</translation>
    </message>
    <message>
        <source>You do not have permission to print this workbook.</source>
        <translation>Nie masz uprawnień do drukowania tego skoroszytu.</translation>
    </message>
    <message>
        <source>Temporary File</source>
        <translation>Plik tymczasowy</translation>
    </message>
    <message>
        <source>Warning: This file is saved in a Temporary Directory. Please save to a different location.</source>
        <translation>Ostrzeżenie: ten plik jest zapisany w folderze tymczasowym. Zapisz go w innym miejscu.</translation>
    </message>
    <message>
        <source>Save Document</source>
        <translation>Zapisz dokument</translation>
    </message>
    <message>
        <source>Quillmark files (*.krd);;PDF files (*.pdf)</source>
        <translation>Pliki Quillmark (*.krd);;Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Backup error</source>
        <translation>Błąd kopii zapasowej</translation>
    </message>
    <message>
        <source>Couldn&apos;t backup the file before saving.
Continue saving without a backup?</source>
        <translation>Nie można utworzyć kopii zapasowej pliku przed zapisaniem.
Kontynuować zapisywanie bez kopii zapasowej?</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Błąd pliku</translation>
    </message>
    <message>
        <source>Failed to save to %1</source>
        <translation>Nie udało się zapisać w %1</translation>
    </message>
    <message>
        <source>Open Document</source>
        <translation>Otwórz dokument</translation>
    </message>
    <message>
        <source>Quillmark files (*.krd);; Quillmark backup files (*.bak)</source>
        <translation>Pliki Quillmark (*.krd);; Pliki kopii zapasowej Quillmark (*.bak)</translation>
    </message>
    <message>
        <source>Autosave found.</source>
        <translation>Znaleziono autozapis.</translation>
    </message>
    <message>
        <source>TQ5 detected a newer version of this workbook that was autosaved to: %1

Would you like to open the autosaved filed instead?</source>
        <translation>TQ5 wykrył nowszą wersję tego skoroszytu, zapisaną automatycznie w: %1

Czy chcesz zamiast tego otworzyć plik zapisany automatycznie?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Information may be lost</source>
        <translation>Informacje mogą zostać utracone</translation>
    </message>
    <message>
        <source>Compressing the workbook will remove some historical items to reduce the file size. Do you wish to continue?</source>
        <translation>Kompresja skoroszytu usunie część elementów historii, aby zmniejszyć rozmiar pliku. Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Zapisz zmiany</translation>
    </message>
    <message>
        <source>The workbook needs to be saved before it can be compressed.

Do you wish to save it now and continue?</source>
        <translation>Skoroszyt musi zostać zapisany, zanim będzie można go skompresować.

Czy chcesz go teraz zapisać i kontynuować?</translation>
    </message>
    <message>
        <source>Compress And Save Document</source>
        <translation>Skompresuj i zapisz dokument</translation>
    </message>
    <message>
        <source>Quillmark files (*.krd)</source>
        <translation>Pliki Quillmark (*.krd)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif *.tiff *.svg *.mng)</source>
        <translation>Obrazy (*.png *.jpg *.jpeg *.bmp *.gif *.tiff *.svg *.mng)</translation>
    </message>
    <message>
        <source>New Background Image</source>
        <translation>Nowy obraz tła</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Dodaj obraz</translation>
    </message>
    <message>
        <source>There is no image in the clipboard to paste as the background.</source>
        <translation>W schowku nie ma obrazu do wklejenia jako tło.</translation>
    </message>
    <message>
        <source>Load Image From URL</source>
        <translation>Wczytaj obraz z adresu URL</translation>
    </message>
    <message>
        <source>Enter the URL for the image.</source>
        <translation>Wprowadź adres URL obrazu.</translation>
    </message>
    <message>
        <source>Only web addresses (http or https) without a user name can be loaded.</source>
        <translation>Można wczytywać tylko adresy internetowe (http lub https) bez nazwy użytkownika.</translation>
    </message>
    <message>
        <source>Download Image Error</source>
        <translation>Błąd pobierania obrazu</translation>
    </message>
    <message>
        <source>Downloading image for background, error: %1</source>
        <translation>Pobieranie obrazu tła, błąd: %1</translation>
    </message>
    <message>
        <source>Redirect refused</source>
        <translation>Odmówiono przekierowania</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Zbyt wiele przekierowań</translation>
    </message>
    <message>
        <source>Downloading image by URL, error: %1</source>
        <translation>Pobieranie obrazu z adresu URL, błąd: %1</translation>
    </message>
    <message>
        <source>Invalid image file</source>
        <translation>Nieprawidłowy plik obrazu</translation>
    </message>
    <message>
        <source>Download Image Test</source>
        <translation>Test pobierania obrazu</translation>
    </message>
    <message>
        <source>Downloading image by URL: SUCCESS</source>
        <translation>Pobieranie obrazu z adresu URL: SUKCES</translation>
    </message>
    <message>
        <source>Pointers Locked</source>
        <translation>Wskaźniki zablokowane</translation>
    </message>
    <message>
        <source>Pointers Unlocked</source>
        <translation>Wskaźniki odblokowane</translation>
    </message>
    <message>
        <source>Take Presentation?</source>
        <translation>Przejąć prezentację?</translation>
    </message>
    <message>
        <source>There is another user presenting.
Do you want to present instead?</source>
        <translation>Inny użytkownik prezentuje.
Czy chcesz prezentować zamiast niego?</translation>
    </message>
    <message>
        <source>Re&amp;sume Sharing Whiteboard</source>
        <translation>W&amp;znów udostępnianie tablicy</translation>
    </message>
    <message>
        <source>Present First</source>
        <translation>Najpierw prezentuj</translation>
    </message>
    <message>
        <source>Please start presenting the workbook before sharing a copy of a slide.</source>
        <translation>Zanim udostępnisz kopię slajdu, rozpocznij prezentowanie skoroszytu.</translation>
    </message>
    <message>
        <source>Markups*</source>
        <translation>Oznaczenia*</translation>
    </message>
    <message>
        <source>Shared Slide</source>
        <translation>Udostępniony slajd</translation>
    </message>
</context>
<context>
    <name>KR::Workbook</name>
    <message>
        <source>The BPMN slide &quot;%1&quot; holds a diagram, which workbook files and slide copies cannot keep. Remove the slide, or its diagram, and try again.</source>
        <translation>Slajd BPMN „%1” zawiera diagram, którego pliki skoroszytu i kopie slajdów nie mogą przechowywać. Usuń slajd lub jego diagram i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Delete Slide</source>
        <translation>Usuń slajd</translation>
    </message>
    <message>
        <source>Rename Slide</source>
        <translation>Zmień nazwę slajdu</translation>
    </message>
    <message>
        <source>Duplicate Slide</source>
        <translation>Duplikuj slajd</translation>
    </message>
    <message>
        <source>Shared Slide</source>
        <translation>Udostępniony slajd</translation>
    </message>
    <message>
        <source>Confirm resizing</source>
        <translation>Potwierdź zmianę rozmiaru</translation>
    </message>
    <message>
        <source>Some parts of the shapes on the slides will be hidden if the slides are resized.
Do you want to resize anyway?</source>
        <translation>Po zmianie rozmiaru slajdów część kształtów zostanie ukryta.
Czy mimo to chcesz zmienić rozmiar?</translation>
    </message>
    <message>
        <source>Error saving file</source>
        <translation>Błąd zapisu pliku</translation>
    </message>
    <message>
        <source>Failed to save the slide</source>
        <translation>Nie udało się zapisać slajdu</translation>
    </message>
    <message>
        <source>Cannot undo</source>
        <translation>Nie można cofnąć</translation>
    </message>
    <message>
        <source>Deleting the slide cannot be undone.
Do you want to continue?</source>
        <translation>Usunięcia slajdu nie można cofnąć.
Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>New Slide Name</source>
        <translation>Nowa nazwa slajdu</translation>
    </message>
    <message>
        <source>New Name:</source>
        <translation>Nowa nazwa:</translation>
    </message>
</context>
<context>
    <name>KR::WorkbookBar</name>
    <message>
        <source>Close workbook</source>
        <translation>Zamknij skoroszyt</translation>
    </message>
    <message>
        <source>You will lose all unsaved changes if the workbook is closed.
Do you want to save the workbook?</source>
        <translation>Po zamknięciu skoroszytu wszystkie niezapisane zmiany zostaną utracone.
Czy chcesz zapisać skoroszyt?</translation>
    </message>
</context>
<context>
    <name>KR::titlebar</name>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maksymalizuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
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
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Zapisz wszystko</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Yes To All</source>
        <translation>Tak dla wszystkich</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>No To All</source>
        <translation>Nie dla wszystkich</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Przerwij</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów próbę</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignoruj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>%1 godz. %2</translation>
    </message>
    <message>
        <source>%1 days %2</source>
        <translation>%1 dni %2</translation>
    </message>
</context>
<context>
    <name>KrAudioSliderItem</name>
    <message>
        <source>Volume Control</source>
        <translation>Regulacja głośności</translation>
    </message>
</context>
<context>
    <name>KrConnection</name>
    <message>
        <source>Could not open %1 because it may already be in use by another application or insufficient file permissions.</source>
        <translation>Nie można otworzyć %1, ponieważ może być już używany przez inną aplikację lub brakuje uprawnień do pliku.</translation>
    </message>
    <message>
        <source>Could not open %1 for writing because it may already be in use by another application or insufficient file permissions.</source>
        <translation>Nie można otworzyć %1 do zapisu, ponieważ może być już używany przez inną aplikację lub brakuje uprawnień do pliku.</translation>
    </message>
</context>
<context>
    <name>KrFileWriter</name>
    <message>
        <source>the file could not be written</source>
        <translation>nie można było zapisać pliku</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes reached the disk</source>
        <translation>tylko %1 z %2 bajtów trafiło na dysk</translation>
    </message>
    <message>
        <source>the file was not written whole</source>
        <translation>plik nie został zapisany w całości</translation>
    </message>
</context>
<context>
    <name>KrMessageBox</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Nie pokazuj ponownie tego komunikatu</translation>
    </message>
    <message>
        <source>No message specified</source>
        <translation>Nie podano komunikatu</translation>
    </message>
</context>
<context>
    <name>KrMessageBoxDelayedAccept</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>No message text has been set</source>
        <translation>Nie ustawiono tekstu komunikatu</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Important Notice</source>
        <translation>Ważna informacja</translation>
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
        <translation>Przesłano</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Pobrano</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Przesyłanie nie powiodło się</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Pobieranie nie powiodło się</translation>
    </message>
</context>
<context>
    <name>KrProgressBarClass</name>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>na</source>
        <translation>na</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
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
        <translation>Pokazuj przy starcie</translation>
    </message>
</context>
<context>
    <name>KrState</name>
    <message>
        <source>Clearing forced data server</source>
        <translation>Czyszczenie wymuszonego serwera danych</translation>
    </message>
    <message>
        <source>Forcing all data calls to: %1</source>
        <translation>Wymuszanie wszystkich połączeń danych do: %1</translation>
    </message>
    <message>
        <source>Clearing forced data guid</source>
        <translation>Czyszczenie wymuszonego GUID danych</translation>
    </message>
    <message>
        <source>Forcing all data calls to session guid: %1</source>
        <translation>Wymuszanie wszystkich połączeń danych do sesji o GUID: %1</translation>
    </message>
    <message>
        <source>corvaview:&lt;number&gt;|&lt;options&gt;&lt;br /&gt;<byte value="xd"/>
&lt;br /&gt;<byte value="xd"/>
Where options are:&lt;br /&gt;<byte value="xd"/>
%1</source>
        <translation>corvaview:&lt;number&gt;|&lt;options&gt;&lt;br /&gt;<byte value="xd"/>
&lt;br /&gt;<byte value="xd"/>
Dostępne opcje:&lt;br /&gt;<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The link asks for a brand that TQ4 does not have. Nothing was changed.</source>
        <translation>Łącze wymaga marki, której TQ4 nie posiada. Nic nie zostało zmienione.</translation>
    </message>
</context>
<context>
    <name>KrStateEngine</name>
    <message>
        <source>KrStateEngine not initialized properly</source>
        <translation>KrStateEngine nie został poprawnie zainicjowany</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>nd.</translation>
    </message>
</context>
<context>
    <name>KrStorageNotices</name>
    <message>
        <source>The folder %1 cannot be written (%2). The client goes on without keeping what belongs there.</source>
        <translation>Nie można zapisywać w folderze %1 (%2). Program działa dalej, nie zachowując tego, co powinno się tam znaleźć.</translation>
    </message>
    <message>
        <source>The disk is full: %1 could not be written. Free some space on it; until then the client keeps nothing more there.</source>
        <translation>Dysk jest pełny: nie można było zapisać %1. Zwolnij na nim miejsce; do tego czasu program niczego więcej tam nie zapisze.</translation>
    </message>
    <message>
        <source>No log is kept: %1 is a file, not a folder.</source>
        <translation>Dziennik nie jest prowadzony: %1 jest plikiem, a nie folderem.</translation>
    </message>
    <message>
        <source>No log is kept: the folder %1 cannot be written (%2).</source>
        <translation>Dziennik nie jest prowadzony: nie można zapisywać w folderze %1 (%2).</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>plik jest za duży</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>nie można odczytać pliku</translation>
    </message>
    <message>
        <source>the file is not a settings file</source>
        <translation>plik nie jest plikiem ustawień</translation>
    </message>
    <message>
        <source>Your settings could not be used (%1) and were reset to the defaults. The old file was kept as %2.</source>
        <translation>Nie można było użyć Twoich ustawień (%1), więc przywrócono ustawienia domyślne. Stary plik zachowano jako %2.</translation>
    </message>
    <message>
        <source>Your settings in %1 could not be used (%2); the client runs with the default settings.</source>
        <translation>Nie można było użyć Twoich ustawień w %1 (%2); program działa z ustawieniami domyślnymi.</translation>
    </message>
    <message>
        <source>a file is in its place</source>
        <translation>w jego miejscu znajduje się plik</translation>
    </message>
    <message>
        <source>it cannot be created</source>
        <translation>nie można go utworzyć</translation>
    </message>
    <message>
        <source>%1 could not be saved (%2). The file as it was before is kept.</source>
        <translation>Nie można było zapisać %1 (%2). Plik pozostaje taki, jaki był wcześniej.</translation>
    </message>
    <message>
        <source>Your settings file was damaged; what could be read of it is kept and the rest is back at the defaults. The damaged file was kept as %1.</source>
        <translation>Plik ustawień był uszkodzony; to, co dało się z niego odczytać, zostało zachowane, a reszta wróciła do wartości domyślnych. Uszkodzony plik zachowano jako %1.</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>plik jest uszkodzony</translation>
    </message>
</context>
<context>
    <name>KrSystemTray</name>
    <message>
        <source>&amp;Hide</source>
        <translation>&amp;Ukryj</translation>
    </message>
    <message>
        <source>S&amp;how</source>
        <translation>&amp;Pokaż</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Dołącz</translation>
    </message>
    <message>
        <source>Disconnect Myself</source>
        <translation>Rozłącz mnie</translation>
    </message>
    <message>
        <source>Disconnect All</source>
        <translation>Rozłącz wszystkich</translation>
    </message>
    <message>
        <source>&amp;Annotate</source>
        <translation>&amp;Adnotuj</translation>
    </message>
    <message>
        <source>&amp;Start Presentation</source>
        <translation>&amp;Rozpocznij prezentację</translation>
    </message>
    <message>
        <source>&amp;Pause Presentation</source>
        <translation>&amp;Wstrzymaj prezentację</translation>
    </message>
    <message>
        <source>&amp;Resume Presentation</source>
        <translation>W&amp;znów prezentację</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Host...</source>
        <translation>Pr&amp;owadź...</translation>
    </message>
    <message>
        <source>Connection timed out.</source>
        <translation>Upłynął limit czasu połączenia.</translation>
    </message>
    <message>
        <source>No errors.</source>
        <translation>Brak błędów.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Nieznany błąd.</translation>
    </message>
    <message>
        <source>Invalid access code.</source>
        <translation>Nieprawidłowy kod dostępu.</translation>
    </message>
    <message>
        <source>Not logged in.</source>
        <translation>Nie zalogowano.</translation>
    </message>
    <message>
        <source>Logged in from another location.</source>
        <translation>Zalogowano z innej lokalizacji.</translation>
    </message>
    <message>
        <source>Logged in from the same location.</source>
        <translation>Zalogowano z tej samej lokalizacji.</translation>
    </message>
    <message>
        <source>Invalid account.</source>
        <translation>Nieprawidłowe konto.</translation>
    </message>
    <message>
        <source>Server not available.</source>
        <translation>Serwer niedostępny.</translation>
    </message>
    <message>
        <source>Invalid OTP.</source>
        <translation>Nieprawidłowe hasło jednorazowe.</translation>
    </message>
    <message>
        <source>Requires an active account.</source>
        <translation>Wymagane jest aktywne konto.</translation>
    </message>
    <message>
        <source>Too many concurrent sessions.</source>
        <translation>Zbyt wiele równoczesnych sesji.</translation>
    </message>
    <message>
        <source>Invalid session.</source>
        <translation>Nieprawidłowa sesja.</translation>
    </message>
    <message>
        <source>File not found or you are not the owner of file.</source>
        <translation>Nie znaleziono pliku lub nie jesteś jego właścicielem.</translation>
    </message>
    <message>
        <source>Invalid parameter value.</source>
        <translation>Nieprawidłowa wartość parametru.</translation>
    </message>
    <message>
        <source>Access not allowed outside scheduled times.</source>
        <translation>Dostęp poza zaplanowanymi godzinami jest niedozwolony.</translation>
    </message>
    <message>
        <source>Not Allowed. Please confirm your login and access rights and try again.</source>
        <translation>Niedozwolone. Sprawdź dane logowania i prawa dostępu, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Access Denied. Please confirm your login and access rights and try again.</source>
        <translation>Odmowa dostępu. Sprawdź dane logowania i prawa dostępu, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Invalid recording cannot be played back.</source>
        <translation>Nieprawidłowego nagrania nie można odtworzyć.</translation>
    </message>
    <message>
        <source>Invalid Credentials.  Please enter your username and password again.</source>
        <translation>Nieprawidłowe dane logowania.  Wprowadź ponownie nazwę użytkownika i hasło.</translation>
    </message>
</context>
<context>
    <name>KrTextBrowser</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Zaznacz &amp;wszystko</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drukuj...</translation>
    </message>
    <message>
        <source>Save to File...</source>
        <translation>Zapisz do pliku...</translation>
    </message>
    <message>
        <source>Save Selection to File...</source>
        <translation>Zapisz zaznaczenie do pliku...</translation>
    </message>
    <message>
        <source>Print Chat</source>
        <translation>Drukuj czat</translation>
    </message>
    <message>
        <source>Text Only (*.txt)</source>
        <translation>Tylko tekst (*.txt)</translation>
    </message>
    <message>
        <source>HTML version (*.htm *.html)</source>
        <translation>Wersja HTML (*.htm *.html)</translation>
    </message>
    <message>
        <source>PDF version (*.pdf)</source>
        <translation>Wersja PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Text Options</source>
        <translation>Opcje tekstu</translation>
    </message>
</context>
<context>
    <name>KrUpdater</name>
    <message>
        <source>New Update Available</source>
        <translation>Dostępna nowa aktualizacja</translation>
    </message>
    <message>
        <source>Click here to download %1 version %2</source>
        <translation>Kliknij tutaj, aby pobrać %1 w wersji %2</translation>
    </message>
    <message>
        <source>You have the latest version of</source>
        <translation>Masz najnowszą wersję programu</translation>
    </message>
    <message>
        <source>Latest version</source>
        <translation>Najnowsza wersja</translation>
    </message>
    <message>
        <source>Your version</source>
        <translation>Twoja wersja</translation>
    </message>
    <message>
        <source>Version Number</source>
        <translation>Numer wersji</translation>
    </message>
    <message>
        <source>Version To Appear As:</source>
        <translation>Wersja wyświetlana jako:</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Pobieranie nie powiodło się</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
</context>
<context>
    <name>KrWebEngine</name>
    <message>
        <source>This page cannot be shown: a part of the client that shows web pages is missing or damaged. Installing the client again may repair it.</source>
        <translation>Nie można wyświetlić tej strony: brakuje składnika klienta wyświetlającego strony internetowe lub jest on uszkodzony. Ponowna instalacja klienta może to naprawić.</translation>
    </message>
</context>
<context>
    <name>KrWindowManager</name>
    <message>
        <source>Add Room</source>
        <translation>Dodaj pokój</translation>
    </message>
    <message>
        <source>Join a Meeting</source>
        <translation>Dołącz do spotkania</translation>
    </message>
    <message>
        <source>Join another meeting...</source>
        <translation>Dołącz do innego spotkania...</translation>
    </message>
    <message>
        <source>Play a Recording...</source>
        <translation>Odtwórz nagranie...</translation>
    </message>
    <message>
        <source>%1 (%2 - With VoIP)</source>
        <translation>%1 (%2 – z VoIP)</translation>
    </message>
    <message>
        <source>%1 (%2 - Without VoIP)</source>
        <translation>%1 (%2 – bez VoIP)</translation>
    </message>
    <message>
        <source>Disconnect and dial the selected room?</source>
        <translation>Rozłączyć i połączyć z wybranym pokojem?</translation>
    </message>
    <message>
        <source>Presenter: %1</source>
        <translation>Prezenter: %1</translation>
    </message>
    <message>
        <source>Revoke Presenter Rights</source>
        <translation>Odbierz prawa prezentera</translation>
    </message>
    <message>
        <source>Presenter: None</source>
        <translation>Prezenter: brak</translation>
    </message>
    <message>
        <source>Change Presenter</source>
        <translation>Zmień prezentera</translation>
    </message>
    <message>
        <source>Stop Presenting</source>
        <translation>Zakończ prezentowanie</translation>
    </message>
    <message>
        <source>Show Board</source>
        <translation>Pokaż tablicę</translation>
    </message>
    <message>
        <source>Stop Presenting Board</source>
        <translation>Zakończ prezentowanie tablicy</translation>
    </message>
    <message>
        <source>Volume Control</source>
        <translation>Regulacja głośności</translation>
    </message>
    <message>
        <source>Mute All Participants</source>
        <translation>Wycisz wszystkich uczestników</translation>
    </message>
    <message>
        <source>Unmute All Participants</source>
        <translation>Wyłącz wyciszenie wszystkich uczestników</translation>
    </message>
    <message>
        <source>Presentation Capture Success</source>
        <translation>Przechwycono prezentację</translation>
    </message>
    <message>
        <source>Presentation Capture Failed</source>
        <translation>Przechwytywanie prezentacji nie powiodło się</translation>
    </message>
    <message>
        <source>A Screen Capture of the presentation area has been saved to %1</source>
        <translation>Zrzut ekranu obszaru prezentacji zapisano w %1</translation>
    </message>
    <message>
        <source>A Screen Capture of the presentation could not be saved to %1</source>
        <translation>Nie można zapisać zrzutu ekranu prezentacji w %1</translation>
    </message>
    <message>
        <source>Host a Meeting...</source>
        <translation>Poprowadź spotkanie...</translation>
    </message>
    <message>
        <source>Edit Meeting...</source>
        <translation>Edytuj spotkanie...</translation>
    </message>
    <message>
        <source>Invite Others...</source>
        <translation>Zaproś innych...</translation>
    </message>
    <message>
        <source>My Meetings</source>
        <translation>Moje spotkania</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Nagrania</translation>
    </message>
    <message>
        <source>How-to Videos</source>
        <translation>Filmy instruktażowe</translation>
    </message>
</context>
<context>
    <name>LocalSendingView</name>
    <message>
        <source>You are not presenting</source>
        <translation>Nie prezentujesz</translation>
    </message>
    <message>
        <source>How your shared session looks on other computers</source>
        <translation>Jak Twoja udostępniana sesja wygląda na innych komputerach</translation>
    </message>
    <message>
        <source>Auto View Snapshots</source>
        <translation>Automatyczne migawki widoku</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>LogWindow</name>
    <message>
        <source>Uploading logs</source>
        <translation>Przesyłanie dzienników</translation>
    </message>
</context>
<context>
    <name>LogWindowClass</name>
    <message>
        <source>Log Window</source>
        <translation>Okno dziennika</translation>
    </message>
    <message>
        <source>Reset Logs</source>
        <translation>Resetuj dzienniki</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <source>Login Information</source>
        <translation>Dane logowania</translation>
    </message>
    <message>
        <source>Invalid username or password</source>
        <translation>Nieprawidłowa nazwa użytkownika lub hasło</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Username...</source>
        <translation>Nazwa użytkownika...</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Password...</source>
        <translation>Hasło...</translation>
    </message>
    <message>
        <source>Clear Account</source>
        <translation>Wyczyść konto</translation>
    </message>
    <message>
        <source>Change Server</source>
        <translation>Zmień serwer</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Wyloguj</translation>
    </message>
    <message>
        <source>Audio Tuning Wizard</source>
        <translation>Kreator strojenia dźwięku</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Pomoc techniczna</translation>
    </message>
    <message>
        <source>Join a Meeting</source>
        <translation>Dołącz do spotkania</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Kod dostępu</translation>
    </message>
    <message>
        <source>Access Code...</source>
        <translation>Kod dostępu...</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nazwa wyświetlana</translation>
    </message>
    <message>
        <source>Name...</source>
        <translation>Nazwa...</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Adres e-mail</translation>
    </message>
    <message>
        <source>Email...</source>
        <translation>E-mail...</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Dołącz</translation>
    </message>
    <message>
        <source>Test My Setup</source>
        <translation>Testuj moją konfigurację</translation>
    </message>
    <message>
        <source>Play Instructions Recording</source>
        <translation>Odtwórz nagranie z instrukcjami</translation>
    </message>
    <message>
        <source>Run Audio Tuning Wizard</source>
        <translation>Uruchom kreator strojenia dźwięku</translation>
    </message>
    <message>
        <source>Auto-Login (Brevlow Users)</source>
        <translation>Automatyczne logowanie (użytkownicy Brevlow)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;New users, or to switch users, please close this window by clicking the &amp;quot;Exit&amp;quot; button below, and in Brevlow click&lt;br/&gt;&lt;b&gt;&amp;quot;TQ5 As Me&amp;quot;&lt;/b&gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Aby zalogować nowego użytkownika lub zmienić użytkownika, zamknij to okno przyciskiem &amp;quot;Zakończ&amp;quot; poniżej, a następnie w Brevlow kliknij&lt;br/&gt;&lt;b&gt;&amp;quot;TQ5 As Me&amp;quot;&lt;/b&gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Join A Meeting/
Play Recording</source>
        <translation>Dołącz do spotkania/
Odtwórz nagranie</translation>
    </message>
    <message>
        <source>Auto-Login</source>
        <translation>Automatyczne logowanie</translation>
    </message>
    <message>
        <source>Offline Mode</source>
        <translation>Tryb offline</translation>
    </message>
</context>
<context>
    <name>MainScene</name>
    <message>
        <source>Error loading QML</source>
        <translation>Błąd wczytywania QML</translation>
    </message>
</context>
<context>
    <name>MeetingCallWindowHost</name>
    <message>
        <source>Meeting Not Answering</source>
        <translation>Spotkanie nie odpowiada</translation>
    </message>
    <message>
        <source>The meeting is not answering. What you send now reaches the others once it answers again.</source>
        <translation>Spotkanie nie odpowiada. To, co teraz wyślesz, dotrze do innych, gdy znów zacznie odpowiadać.</translation>
    </message>
</context>
<context>
    <name>MeetingRoster</name>
    <message>
        <source>at</source>
        <translation>o</translation>
    </message>
    <message>
        <source>in</source>
        <translation>w</translation>
    </message>
</context>
<context>
    <name>ModerationController</name>
    <message>
        <source>Hand Raised</source>
        <translation>Ręka podniesiona</translation>
    </message>
    <message>
        <source>Hand Lowered</source>
        <translation>Ręka opuszczona</translation>
    </message>
    <message>
        <source>Click to grant/revoke privilege</source>
        <translation>Kliknij, aby nadać/odebrać uprawnienie</translation>
    </message>
    <message>
        <source> (Mod)</source>
        <translation> (Mod.)</translation>
    </message>
</context>
<context>
    <name>Movie</name>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Download aborted - couldn&apos;t retrieve information from server</source>
        <translation>Pobieranie przerwane – nie można pobrać informacji z serwera</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Voice disabled for this call</source>
        <translation>Głos wyłączony dla tego połączenia</translation>
    </message>
    <message>
        <source>Auto-accept Support, remote-control and presentation requests</source>
        <translation>Automatycznie akceptuj prośby o pomoc, zdalne sterowanie i prezentację</translation>
    </message>
    <message>
        <source>Minimize TQ4 on startup</source>
        <translation>Minimalizuj TQ4 przy uruchomieniu</translation>
    </message>
    <message>
        <source>Auto-share Desktop if you are the host (keeps setting)</source>
        <translation>Automatycznie udostępniaj pulpit, jeśli jesteś gospodarzem (zachowuje ustawienie)</translation>
    </message>
    <message>
        <source>Do not auto-share Desktop (keeps setting)</source>
        <translation>Nie udostępniaj automatycznie pulpitu (zachowuje ustawienie)</translation>
    </message>
    <message>
        <source>Reconnect on disconnect even if good disconnect</source>
        <translation>Łącz ponownie po rozłączeniu, nawet prawidłowym</translation>
    </message>
    <message>
        <source>A link or another program asks to change how TQ4 works:</source>
        <translation>Łącze lub inny program prosi o zmianę sposobu działania TQ4:</translation>
    </message>
    <message>
        <source>Allow this?</source>
        <translation>Zezwolić?</translation>
    </message>
</context>
<context>
    <name>ParticipantListDockWidget</name>
    <message>
        <source>Participant List</source>
        <translation>Lista uczestników</translation>
    </message>
    <message>
        <source>%1: %2 Total</source>
        <translation>%1: łącznie %2</translation>
    </message>
    <message>
        <source>%1 in Presentation</source>
        <translation>%1 w prezentacji</translation>
    </message>
    <message>
        <source>%1 on Voice Bridge</source>
        <translation>%1 na mostku głosowym</translation>
    </message>
</context>
<context>
    <name>ParticipantListView</name>
    <message>
        <source>Participant Options</source>
        <translation>Opcje uczestnika</translation>
    </message>
    <message>
        <source>Lower Hand</source>
        <translation>Opuść rękę</translation>
    </message>
    <message>
        <source>Done Speaking</source>
        <translation>Koniec wypowiedzi</translation>
    </message>
    <message>
        <source>Unmute Mic</source>
        <translation>Wyłącz wyciszenie mikrofonu</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>Open Mic</source>
        <translation>Otwórz mikrofon</translation>
    </message>
    <message>
        <source>Raise Hand</source>
        <translation>Podnieś rękę</translation>
    </message>
    <message>
        <source>Grant Control</source>
        <translation>Przekaż sterowanie</translation>
    </message>
    <message>
        <source>Revoke Control</source>
        <translation>Odbierz sterowanie</translation>
    </message>
    <message>
        <source>Stop Presenting</source>
        <translation>Zakończ prezentowanie</translation>
    </message>
    <message>
        <source>Make Presenter</source>
        <translation>Ustaw jako prezentera</translation>
    </message>
    <message>
        <source>Stop Remote Support</source>
        <translation>Zatrzymaj zdalną pomoc</translation>
    </message>
    <message>
        <source>Provide Remote Support</source>
        <translation>Udziel zdalnej pomocy</translation>
    </message>
    <message>
        <source>Revoke Moderator Rights</source>
        <translation>Odbierz prawa moderatora</translation>
    </message>
    <message>
        <source>Grant Moderator Rights</source>
        <translation>Nadaj prawa moderatora</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Sortuj według nazwy</translation>
    </message>
    <message>
        <source>Sort by Role</source>
        <translation>Sortuj według roli</translation>
    </message>
    <message>
        <source>Sort by Arrival</source>
        <translation>Sortuj według kolejności dołączenia</translation>
    </message>
    <message>
        <source>%1 (me)</source>
        <extracomment>The local participant&apos;s information; %1 is the quoted display name.</extracomment>
        <translation>%1 (ja)</translation>
    </message>
</context>
<context>
    <name>PresentationOptionsWidget</name>
    <message>
        <source>Share Screen Settings</source>
        <translation>Ustawienia udostępniania ekranu</translation>
    </message>
    <message>
        <source>Screen Sharing</source>
        <translation>Udostępnianie ekranu</translation>
    </message>
    <message>
        <source>Current Time: %1</source>
        <translation>Bieżący czas: %1</translation>
    </message>
</context>
<context>
    <name>ProxyLoginDialogClass</name>
    <message>
        <source>Web Proxy Login</source>
        <translation>Logowanie do serwera proxy</translation>
    </message>
    <message>
        <source>&amp;User name</source>
        <translation>&amp;Nazwa użytkownika</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Hasło</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Uploading Images</source>
        <translation>Przesyłanie obrazów</translation>
    </message>
    <message>
        <source>Uploading Whiteboard Images, please wait...</source>
        <translation>Przesyłanie obrazów tablicy, proszę czekać...</translation>
    </message>
    <message>
        <source>Set slide&apos;s background</source>
        <translation>Ustaw tło slajdu</translation>
    </message>
    <message>
        <source>Set slide&apos;s backgroundStyle</source>
        <translation>Ustaw styl tła slajdu</translation>
    </message>
    <message>
        <source>Set document&apos;s rect</source>
        <translation>Ustaw prostokąt dokumentu</translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation>Nieznane polecenie</translation>
    </message>
    <message>
        <source>Slide not large enough</source>
        <translation>Slajd jest za mały</translation>
    </message>
    <message>
        <source>The pasted contents are larger than the slide.
Do you want to resize the slide to fit the contents
or scale the contents to fit the slide?</source>
        <translation>Wklejona zawartość jest większa niż slajd.
Czy chcesz zmienić rozmiar slajdu, aby zmieścić zawartość,
czy przeskalować zawartość do rozmiaru slajdu?</translation>
    </message>
    <message>
        <source>Resize Slide</source>
        <translation>Zmień rozmiar slajdu</translation>
    </message>
    <message>
        <source>Scale Contents</source>
        <translation>Skaluj zawartość</translation>
    </message>
    <message>
        <source>Double click to edit</source>
        <translation>Kliknij dwukrotnie, aby edytować</translation>
    </message>
    <message>
        <source>
Ctrl click to open URL link for everyone</source>
        <translation>
Ctrl+kliknięcie otwiera łącze URL dla wszystkich</translation>
    </message>
    <message>
        <source>The target file isn&apos;t in the correct format</source>
        <translation>Plik docelowy ma nieprawidłowy format</translation>
    </message>
    <message>
        <source>There is no workbook to save</source>
        <translation>Brak skoroszytu do zapisania</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <source>There is no whiteboard to open %1 in</source>
        <translation>Brak tablicy, w której można otworzyć %1</translation>
    </message>
    <message>
        <source>the file holds no workbook</source>
        <translation>plik nie zawiera skoroszytu</translation>
    </message>
    <message>
        <source>Pictures left out</source>
        <translation>Pominięto obrazy</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) of %1 were left out: the workbook&apos;s pictures would take more memory than a workbook may use.</source>
        <translation>
            <numerusform>Pominięto %n obraz z %1: obrazy skoroszytu zajęłyby więcej pamięci, niż może użyć skoroszyt.</numerusform>
            <numerusform>Pominięto %n obrazy z %1: obrazy skoroszytu zajęłyby więcej pamięci, niż może użyć skoroszyt.</numerusform>
            <numerusform>Pominięto %n obrazów z %1: obrazy skoroszytu zajęłyby więcej pamięci, niż może użyć skoroszyt.</numerusform>
        </translation>
    </message>
    <message>
        <source>unreadable at byte %1</source>
        <translation>nieczytelny od bajtu %1</translation>
    </message>
    <message>
        <source>the file ends inside a message header</source>
        <translation>plik kończy się wewnątrz nagłówka komunikatu</translation>
    </message>
    <message>
        <source>a message at byte %1 is empty</source>
        <translation>komunikat od bajtu %1 jest pusty</translation>
    </message>
    <message>
        <source>a message at byte %1 claims %2 bytes, %3 are left</source>
        <translation>komunikat od bajtu %1 deklaruje %2 B, a pozostało %3</translation>
    </message>
    <message>
        <source>the file does not start with the workbook info</source>
        <translation>plik nie zaczyna się od informacji o skoroszycie</translation>
    </message>
    <message>
        <source>more than %1 slides</source>
        <translation>więcej niż %1 slajdów</translation>
    </message>
</context>
<context>
    <name>RecordedDockWidget</name>
    <message>
        <source>Please finish Account Setup to see your Recordings.</source>
        <translation>Dokończ konfigurację konta, aby zobaczyć swoje nagrania.</translation>
    </message>
</context>
<context>
    <name>RecordedTableView</name>
    <message>
        <source>unknown</source>
        <translation>nieznane</translation>
    </message>
    <message>
        <source>Double-Click to Play the Recording,
 Right-Click for more Options
</source>
        <translation>Kliknij dwukrotnie, aby odtworzyć nagranie,
 kliknij prawym przyciskiem, aby zobaczyć więcej opcji
</translation>
    </message>
    <message>
        <source>Press Enter to Play the Recording,
 Alt-Enter for more Options
</source>
        <translation>Naciśnij Enter, aby odtworzyć nagranie,
 Alt+Enter, aby zobaczyć więcej opcji
</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numer</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Data utworzenia</translation>
    </message>
    <message>
        <source>Play %1 (use VoIP for me)</source>
        <translation>Odtwórz %1 (użyj VoIP dla mnie)</translation>
    </message>
    <message>
        <source>Play %1 (disable VoIP for me)</source>
        <translation>Odtwórz %1 (wyłącz VoIP dla mnie)</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>Odtwórz %1</translation>
    </message>
    <message>
        <source>Rename Recording</source>
        <translation>Zmień nazwę nagrania</translation>
    </message>
    <message>
        <source>Delete Recording</source>
        <translation>Usuń nagranie</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Sortuj według nazwy</translation>
    </message>
    <message>
        <source>Sort by Description</source>
        <translation>Sortuj według opisu</translation>
    </message>
    <message>
        <source>Sort by Number</source>
        <translation>Sortuj według numeru</translation>
    </message>
    <message>
        <source>Sort by Duration</source>
        <translation>Sortuj według czasu trwania</translation>
    </message>
    <message>
        <source>Sort by Date Created</source>
        <translation>Sortuj według daty utworzenia</translation>
    </message>
</context>
<context>
    <name>RecordingsDockBase</name>
    <message>
        <source>Are you sure you want to delete recording %1?</source>
        <translation>Czy na pewno chcesz usunąć nagranie %1?</translation>
    </message>
</context>
<context>
    <name>ResetDialog</name>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Toolbar Settings</source>
        <translation>Ustawienia pasków narzędzi</translation>
    </message>
    <message>
        <source>Reset Color Toolbar to Default Colors</source>
        <translation>Przywróć domyślne kolory paska kolorów</translation>
    </message>
    <message>
        <source>Reset Highlighter Toolbar to Default Colors</source>
        <translation>Przywróć domyślne kolory paska zakreślacza</translation>
    </message>
    <message>
        <source>Reset Tools Toolbar to Default Tools Settings</source>
        <translation>Przywróć domyślne ustawienia paska narzędzi</translation>
    </message>
    <message>
        <source>Toolbar Locations</source>
        <translation>Położenie pasków narzędzi</translation>
    </message>
    <message>
        <source>Reset All to Default Locations</source>
        <translation>Przywróć wszystkie domyślne położenia</translation>
    </message>
    <message>
        <source>Reset All to Default Colors, Settings and Locations</source>
        <translation>Przywróć wszystkie domyślne kolory, ustawienia i położenia</translation>
    </message>
</context>
<context>
    <name>ResizeCanvasDialog</name>
    <message>
        <source>Resize Canvas</source>
        <translation>Zmień rozmiar kanwy</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Zmień rozmiar</translation>
    </message>
    <message>
        <source>Fit to Whiteboard Contents</source>
        <translation>Dopasuj do zawartości tablicy</translation>
    </message>
    <message>
        <source>By Percentage:</source>
        <translation>Procentowo:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>By Size:</source>
        <translation>Według rozmiaru:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Niestandardowy</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>piksele</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Szerokość:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Wysokość:</translation>
    </message>
    <message>
        <source>Apply to All Slides</source>
        <translation>Zastosuj do wszystkich slajdów</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Ustaw jako domyślny</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>Original Size:</source>
        <translation>Oryginalny rozmiar:</translation>
    </message>
    <message>
        <source>New Size:</source>
        <translation>Nowy rozmiar:</translation>
    </message>
    <message>
        <source>Default Size:</source>
        <translation>Rozmiar domyślny:</translation>
    </message>
    <message>
        <source>Default canvas size set to </source>
        <translation>Domyślny rozmiar kanwy ustawiono na </translation>
    </message>
</context>
<context>
    <name>RightsController</name>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Make %1 the presenter</source>
        <translation>Ustaw %1 jako prezentera</translation>
    </message>
    <message>
        <source>Allow %1 to provide you with remote support?</source>
        <translation>Zezwolić %1 na udzielenie Ci zdalnej pomocy?</translation>
    </message>
    <message>
        <source>Playback In Progress</source>
        <translation>Trwa odtwarzanie</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Prezenter</translation>
    </message>
    <message>
        <source>Playback Stopped</source>
        <translation>Odtwarzanie zatrzymane</translation>
    </message>
    <message>
        <source>Not Presenter</source>
        <translation>Nie jest prezenterem</translation>
    </message>
    <message>
        <source>Waiting for Remote PIN to be entered by %1. Press Ok to Accept Remote Support without PIN.</source>
        <translation>Oczekiwanie na wprowadzenie zdalnego kodu PIN przez %1. Naciśnij OK, aby zaakceptować zdalną pomoc bez kodu PIN.</translation>
    </message>
    <message>
        <source>Grant remote control to &apos;%1&apos;?</source>
        <translation>Przekazać zdalne sterowanie użytkownikowi „%1”?</translation>
    </message>
    <message>
        <source>You are now doing remote control</source>
        <translation>Sterujesz teraz zdalnie</translation>
    </message>
    <message>
        <source>Remote control was terminated</source>
        <translation>Zdalne sterowanie zostało zakończone</translation>
    </message>
    <message>
        <source>Provide remote support to %1</source>
        <translation>Udziel zdalnej pomocy %1</translation>
    </message>
    <message>
        <source>Allow %1 Whiteboard Sharing</source>
        <translation>Zezwól %1 na udostępnianie tablicy</translation>
    </message>
    <message>
        <source>Request presentation?</source>
        <translation>Poprosić o prezentację?</translation>
    </message>
    <message>
        <source>Take presentation rights?</source>
        <translation>Przejąć prawa prezentacji?</translation>
    </message>
    <message>
        <source>View P&amp;resentation</source>
        <translation>Pokaż p&amp;rezentację</translation>
    </message>
    <message>
        <source>Hide P&amp;resentation</source>
        <translation>Ukryj p&amp;rezentację</translation>
    </message>
    <message>
        <source>Remote Support</source>
        <translation>Zdalna pomoc</translation>
    </message>
    <message>
        <source>Automatic Remote Support</source>
        <translation>Automatyczna zdalna pomoc</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Aktualizowanie...</translation>
    </message>
    <message>
        <source>Are you sure you want to lock this session?  Anyone that gets disconnected will not be able to re-enter once the session is locked.</source>
        <translation>Czy na pewno chcesz zablokować tę sesję?  Po zablokowaniu sesji nikt, kto zostanie rozłączony, nie będzie mógł do niej wrócić.</translation>
    </message>
    <message>
        <source>Un&amp;lock Meeting</source>
        <translation>Odb&amp;lokuj spotkanie</translation>
    </message>
    <message>
        <source>&amp;Lock Meeting</source>
        <translation>&amp;Zablokuj spotkanie</translation>
    </message>
</context>
<context>
    <name>RightsWindowHost</name>
    <message>
        <source>Enter Access Code for automatic shared support:
 (Supplied by the person providing you support.)</source>
        <translation>Wprowadź kod dostępu do automatycznej wspólnej pomocy:
 (Podany przez osobę udzielającą Ci pomocy.)</translation>
    </message>
    <message>
        <source>Please select a 4 (or more) digit PIN:
 (Remember to give the PIN to the person providing you
 support to authorize access to your computer.)</source>
        <translation>Wybierz co najmniej 4-cyfrowy kod PIN:
 (Pamiętaj, aby przekazać PIN osobie udzielającej Ci
 pomocy, by zezwolić na dostęp do komputera.)</translation>
    </message>
    <message>
        <source>Automatic Remote Support Mode</source>
        <translation>Tryb automatycznej zdalnej pomocy</translation>
    </message>
    <message>
        <source>While in this mode all requests for Remote Support will be automatically accepted. Click below to exit.</source>
        <translation>W tym trybie wszystkie prośby o zdalną pomoc są akceptowane automatycznie. Kliknij poniżej, aby wyjść.</translation>
    </message>
    <message>
        <source>Exit Automatic Remote Support Mode</source>
        <translation>Zakończ tryb automatycznej zdalnej pomocy</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>New Meeting</source>
        <translation>Nowe spotkanie</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Access Code will be generated by the server.</source>
        <translation>Kod dostępu zostanie wygenerowany przez serwer.</translation>
    </message>
    <message>
        <source>Please enter a session name.</source>
        <translation>Wprowadź nazwę sesji.</translation>
    </message>
    <message>
        <source>Please provide a dial-in number.</source>
        <translation>Podaj numer dostępowy.</translation>
    </message>
    <message>
        <source>Please select &quot;Standard&quot;, &quot;Toll Free&quot; or both to &quot;Allow participants to join by telephone&quot;.</source>
        <translation>Wybierz „Standardowy”, „Bezpłatny” lub oba w „Zezwalaj uczestnikom na dołączanie przez telefon”.</translation>
    </message>
    <message>
        <source>Please select phone or VoIP access for &quot;Dunmere Teleconferencing Services&quot;.</source>
        <translation>Wybierz dostęp telefoniczny lub VoIP dla „Dunmere Teleconferencing Services”.</translation>
    </message>
    <message>
        <source>Moderator PIN must be 4 digits long.</source>
        <translation>PIN moderatora musi mieć 4 cyfry.</translation>
    </message>
</context>
<context>
    <name>SessionClass</name>
    <message>
        <source>Session Information</source>
        <translation>Informacje o sesji</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Nazwa sesji</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Kod dostępu</translation>
    </message>
    <message>
        <source>    Guest Options    </source>
        <translation>    Opcje gości    </translation>
    </message>
    <message>
        <source>Allow Guests to See the Participant List</source>
        <translation>Zezwalaj gościom na oglądanie listy uczestników</translation>
    </message>
    <message>
        <source>Allow Guests to Send Public Chat to All Participants</source>
        <translation>Zezwalaj gościom na publiczny czat ze wszystkimi uczestnikami</translation>
    </message>
    <message>
        <source>Allow Guests to Send Private Chat to Other Guests</source>
        <translation>Zezwalaj gościom na prywatny czat z innymi gośćmi</translation>
    </message>
    <message>
        <source>Note: Guests can Always Send Private Chat to All Moderators</source>
        <translation>Uwaga: goście zawsze mogą pisać prywatnie do wszystkich moderatorów</translation>
    </message>
    <message>
        <source>    Voice Teleconferencing Options    </source>
        <translation>    Opcje telekonferencji głosowej    </translation>
    </message>
    <message>
        <source>No Voice Services</source>
        <translation>Brak usług głosowych</translation>
    </message>
    <message>
        <source>Dunmere Teleconferencing Services</source>
        <translation>Dunmere Teleconferencing Services</translation>
    </message>
    <message>
        <source>Allow Participants to Join by Telephone</source>
        <translation>Zezwalaj uczestnikom na dołączanie przez telefon</translation>
    </message>
    <message>
        <source>4 Digit Number</source>
        <translation>Numer 4-cyfrowy</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardowy</translation>
    </message>
    <message>
        <source>Toll Free *</source>
        <translation>Bezpłatny *</translation>
    </message>
    <message>
        <source>* Requires Account Activation</source>
        <translation>* Wymaga aktywacji konta</translation>
    </message>
    <message>
        <source>Allow Participants to Join by Computer-Phone (VoIP) **</source>
        <translation>Zezwalaj uczestnikom na dołączanie przez telefon komputerowy (VoIP) **</translation>
    </message>
    <message>
        <source>Participants will be able to talk using the TQ5 program or the Dunmere browser plugin.</source>
        <translation>Uczestnicy będą mogli rozmawiać za pomocą programu TQ5 lub wtyczki przeglądarki Dunmere.</translation>
    </message>
    <message>
        <source>** Requires Premium Account</source>
        <translation>** Wymaga konta Premium</translation>
    </message>
    <message>
        <source>Let Guests Know How Many Participants are Present on Entry</source>
        <translation>Informuj gości po wejściu, ilu uczestników jest obecnych</translation>
    </message>
    <message>
        <source>Mute Guests when they Join</source>
        <translation>Wyciszaj gości po dołączeniu</translation>
    </message>
    <message>
        <source>Allow Guests to UnMute Themselves</source>
        <translation>Zezwalaj gościom na wyłączenie wyciszenia</translation>
    </message>
    <message>
        <source>Silence All Chimes and Notifications</source>
        <translation>Wycisz wszystkie dźwięki i powiadomienia</translation>
    </message>
    <message>
        <source>Disconnect Everyone When the Last Moderator Leaves</source>
        <translation>Rozłącz wszystkich, gdy wyjdzie ostatni moderator</translation>
    </message>
    <message>
        <source>Note: The Session will not Start until a Moderator is Present</source>
        <translation>Uwaga: sesja rozpocznie się dopiero, gdy obecny będzie moderator</translation>
    </message>
    <message>
        <source>Use My Own Teleconferencing Service</source>
        <translation>Użyj własnej usługi telekonferencji</translation>
    </message>
    <message>
        <source>Dial-In Number</source>
        <translation>Numer dostępowy</translation>
    </message>
    <message>
        <source>Moderator PIN</source>
        <translation>PIN moderatora</translation>
    </message>
    <message>
        <source>Guest PIN</source>
        <translation>PIN gościa</translation>
    </message>
</context>
<context>
    <name>SessionListDockWidget</name>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation>Czy na pewno chcesz usunąć %1?</translation>
    </message>
    <message>
        <source>Please finish Account Setup to see your Sessions.</source>
        <translation>Dokończ konfigurację konta, aby zobaczyć swoje sesje.</translation>
    </message>
    <message>
        <source>Please create your first Session.</source>
        <translation>Utwórz swoją pierwszą sesję.</translation>
    </message>
</context>
<context>
    <name>SessionTableView</name>
    <message>
        <source>Double-Click to Host the Session,
 Right-Click for more Options
</source>
        <translation>Kliknij dwukrotnie, aby poprowadzić sesję,
 kliknij prawym przyciskiem, aby zobaczyć więcej opcji
</translation>
    </message>
    <message>
        <source>Press Enter to Host the Session,
 Alt-Enter for more Options
</source>
        <translation>Naciśnij Enter, aby poprowadzić sesję,
 Alt+Enter, aby zobaczyć więcej opcji
</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numer</translation>
    </message>
    <message>
        <source>Host %1 (use VoIP for me)</source>
        <translation>Prowadź %1 (użyj VoIP dla mnie)</translation>
    </message>
    <message>
        <source>Host %1 (disable VoIP for me)</source>
        <translation>Prowadź %1 (wyłącz VoIP dla mnie)</translation>
    </message>
    <message>
        <source>Host %1</source>
        <translation>Prowadź %1</translation>
    </message>
    <message>
        <source>Edit Details</source>
        <translation>Edytuj szczegóły</translation>
    </message>
    <message>
        <source>Invite Others</source>
        <translation>Zaproś innych</translation>
    </message>
    <message>
        <source>Delete Meeting</source>
        <translation>Usuń spotkanie</translation>
    </message>
    <message>
        <source>Join %1</source>
        <translation>Dołącz do %1</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Sortuj według nazwy</translation>
    </message>
    <message>
        <source>Sort by Number</source>
        <translation>Sortuj według numeru</translation>
    </message>
    <message>
        <source>Host a Meeting</source>
        <translation>Poprowadź spotkanie</translation>
    </message>
    <message>
        <source>Join a Meeting</source>
        <translation>Dołącz do spotkania</translation>
    </message>
    <message>
        <source>Add New Meeting</source>
        <translation>Dodaj nowe spotkanie</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Do not change the Authentication Server unless directed to by your service provider.</source>
        <translation>Nie zmieniaj serwera uwierzytelniania, chyba że poleci to dostawca usługi.</translation>
    </message>
    <message>
        <source>Account Setup</source>
        <translation>Konfiguracja konta</translation>
    </message>
    <message>
        <source>You must validate your account first. Validate now?</source>
        <translation>Najpierw musisz zweryfikować konto. Zweryfikować teraz?</translation>
    </message>
    <message>
        <source>You must test your network settings first. Test now?</source>
        <translation>Najpierw musisz przetestować ustawienia sieci. Przetestować teraz?</translation>
    </message>
    <message>
        <source>Replace the stored account with the account configured by the server &apos;%1&apos;?</source>
        <translation>Zastąpić zapisane konto kontem skonfigurowanym przez serwer „%1”?</translation>
    </message>
    <message>
        <source>Could Not Connect to Server</source>
        <translation>Nie można połączyć się z serwerem</translation>
    </message>
    <message>
        <source>You may be offline or blocked by a firewall or content filter.</source>
        <translation>Możesz być offline lub blokuje Cię zapora sieciowa albo filtr treści.</translation>
    </message>
    <message>
        <source>Invalid User Name or Password</source>
        <translation>Nieprawidłowa nazwa użytkownika lub hasło</translation>
    </message>
    <message>
        <source>Invalid Credentials. Please enter your User Name and Password again.</source>
        <translation>Nieprawidłowe dane logowania. Wprowadź ponownie nazwę użytkownika i hasło.</translation>
    </message>
    <message>
        <source>Your login information was validated</source>
        <translation>Dane logowania zostały zweryfikowane</translation>
    </message>
    <message>
        <source>  *[Installed: %1 %2] </source>
        <translation>  *[Zainstalowano: %1 %2] </translation>
    </message>
    <message>
        <source>Your connection was successful</source>
        <translation>Połączenie powiodło się</translation>
    </message>
    <message>
        <source>Failed Initial Connectivity Test</source>
        <translation>Wstępny test łączności nie powiódł się</translation>
    </message>
    <message>
        <source>Audio Output (%1ms jitter buffer)</source>
        <translation>Wyjście audio (bufor jittera %1 ms)</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>Informacje o systemie</translation>
    </message>
    <message>
        <source>No sound control panel is installed. Install &quot;pavucontrol&quot; to choose and test the sound devices.</source>
        <translation>Nie zainstalowano panelu sterowania dźwiękiem. Zainstaluj „pavucontrol”, aby wybierać i testować urządzenia dźwiękowe.</translation>
    </message>
    <message>
        <source>(%1ms)</source>
        <translation>(%1ms)</translation>
    </message>
    <message>
        <source>Log Details (Restart Required)</source>
        <translation>Szczegółowość dziennika (wymaga ponownego uruchomienia)</translation>
    </message>
    <message>
        <source>Default Account</source>
        <translation>Konto domyślne</translation>
    </message>
    <message>
        <source>Unknown Account</source>
        <translation>Nieznane konto</translation>
    </message>
    <message>
        <source>This option allows you to quickly switch between accounts without a password.  <byte value="xd"/>
<byte value="xd"/>
- Do not use on a public computer.  <byte value="xd"/>
- Only use on a private secure computer.  <byte value="xd"/>
- To disable this option, you need to uninstall and reinstall this client software.<byte value="xd"/>
<byte value="xd"/>
Do you want to continue?</source>
        <translation>Ta opcja pozwala szybko przełączać się między kontami bez hasła.  <byte value="xd"/>
<byte value="xd"/>
- Nie używaj jej na komputerze publicznym.  <byte value="xd"/>
- Używaj jej tylko na prywatnym, zabezpieczonym komputerze.  <byte value="xd"/>
- Aby wyłączyć tę opcję, musisz odinstalować i ponownie zainstalować oprogramowanie klienta.<byte value="xd"/>
<byte value="xd"/>
Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Account %1</source>
        <translation>Konto %1</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; Account Profile?</source>
        <translation>Usunąć profil konta „%1”?</translation>
    </message>
    <message>
        <source>Account Profile</source>
        <translation>Profil konta</translation>
    </message>
</context>
<context>
    <name>SetupClass</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdzaj aktualizacje</translation>
    </message>
    <message>
        <source>Do Not Automatically Check for New Releases</source>
        <translation>Nie sprawdzaj automatycznie nowych wydań</translation>
    </message>
    <message>
        <source>Automatically Check for New Stable Releases</source>
        <translation>Automatycznie sprawdzaj nowe wydania stabilne</translation>
    </message>
    <message>
        <source>Automatically Check for New Development Releases</source>
        <translation>Automatycznie sprawdzaj nowe wydania rozwojowe</translation>
    </message>
    <message>
        <source>Log Details</source>
        <translation>Szczegółowość dziennika</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimalna</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Większa</translation>
    </message>
    <message>
        <source>Most</source>
        <translation>Największa</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystko</translation>
    </message>
    <message>
        <source>Error Reporting</source>
        <translation>Zgłaszanie błędów</translation>
    </message>
    <message>
        <source>Disable Crash Dump Collection and Watchdog</source>
        <translation>Wyłącz zbieranie zrzutów awarii i watchdog</translation>
    </message>
    <message>
        <source>Enable Crash Dump Collection and Watchdog</source>
        <translation>Włącz zbieranie zrzutów awarii i watchdog</translation>
    </message>
    <message>
        <source>CallerID Lookup URL</source>
        <translation>URL wyszukiwania ID dzwoniącego</translation>
    </message>
    <message>
        <source>Quick Access URL (ALT PAUSE)</source>
        <translation>URL szybkiego dostępu (ALT PAUSE)</translation>
    </message>
    <message>
        <source>    Startup Options    </source>
        <translation>    Opcje uruchamiania    </translation>
    </message>
    <message>
        <source>Start Application Automatically</source>
        <translation>Uruchamiaj aplikację automatycznie</translation>
    </message>
    <message>
        <source>Start Minimized</source>
        <translation>Uruchamiaj zminimalizowaną</translation>
    </message>
    <message>
        <source>    Shutdown Options    </source>
        <translation>    Opcje zamykania    </translation>
    </message>
    <message>
        <source>Exit button Closes TQ5 and its Tray Icon</source>
        <translation>Przycisk Zakończ zamyka TQ5 i jego ikonę w zasobniku</translation>
    </message>
    <message>
        <source>Exit button Hides TQ5</source>
        <translation>Przycisk Zakończ ukrywa TQ5</translation>
    </message>
    <message>
        <source>Always Ask </source>
        <translation>Zawsze pytaj </translation>
    </message>
    <message>
        <source>    Add Shortcuts ...    </source>
        <translation>    Dodaj skróty...    </translation>
    </message>
    <message>
        <source>My Desktop</source>
        <translation>Mój pulpit</translation>
    </message>
    <message>
        <source>My Programs Menu</source>
        <translation>Moje menu Programy</translation>
    </message>
    <message>
        <source>    Miscellaneous    </source>
        <translation>    Różne    </translation>
    </message>
    <message>
        <source>Auto-Share When Hosting</source>
        <translation>Automatycznie udostępniaj jako gospodarz</translation>
    </message>
    <message>
        <source>Screen Capture Delay</source>
        <translation>Opóźnienie zrzutu ekranu</translation>
    </message>
    <message>
        <source>(200ms)</source>
        <translation>(200ms)</translation>
    </message>
    <message>
        <source>Auto-Share Recordings</source>
        <translation>Automatycznie udostępniaj nagrania</translation>
    </message>
    <message>
        <source>Require Encryption</source>
        <translation>Wymagaj szyfrowania</translation>
    </message>
    <message>
        <source>Show Private Chat With Public Chat</source>
        <translation>Pokazuj czat prywatny razem z publicznym</translation>
    </message>
    <message>
        <source>Save Logs to File</source>
        <translation>Zapisuj dzienniki do pliku</translation>
    </message>
    <message>
        <source>Account Setup</source>
        <translation>Konfiguracja konta</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Nazwa profilu</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikuj</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Revert Profile</source>
        <translation>Przywróć profil</translation>
    </message>
    <message>
        <source>Manage Multiple Login Profiles (Requires Uninstall to Disable)</source>
        <translation>Zarządzaj wieloma profilami logowania (wyłączenie wymaga odinstalowania)</translation>
    </message>
    <message>
        <source>    Login Details    </source>
        <translation>    Dane logowania    </translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Your User Name might be your Email Address.</source>
        <translation>Nazwą użytkownika może być Twój adres e-mail.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Account Type (read only)</source>
        <translation>Typ konta (tylko do odczytu)</translation>
    </message>
    <message>
        <source>No Account</source>
        <translation>Brak konta</translation>
    </message>
    <message>
        <source>Authentication Server</source>
        <translation>Serwer uwierzytelniania</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Ustawienia zaawansowane</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>Clear Account</source>
        <translation>Wyczyść konto</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nazwisko</translation>
    </message>
    <message>
        <source>My Display Name</source>
        <translation>Moja nazwa wyświetlana</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Stanowisko</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Name of This Location or PC</source>
        <translation>Nazwa tej lokalizacji lub komputera</translation>
    </message>
    <message>
        <source>Manage Online...</source>
        <translation>Zarządzaj online...</translation>
    </message>
    <message>
        <source>Receive InComing Calls at This Location or PC</source>
        <translation>Odbieraj połączenia przychodzące w tej lokalizacji lub na tym komputerze</translation>
    </message>
    <message>
        <source>Audio Setup</source>
        <translation>Konfiguracja dźwięku</translation>
    </message>
    <message>
        <source>Recording / Microphone</source>
        <translation>Nagrywanie / mikrofon</translation>
    </message>
    <message>
        <source>Playback / Headphones</source>
        <translation>Odtwarzanie / słuchawki</translation>
    </message>
    <message>
        <source>Playback / Speakers</source>
        <translation>Odtwarzanie / głośniki</translation>
    </message>
    <message>
        <source>Ring On InComing Call</source>
        <translation>Dzwoń przy połączeniu przychodzącym</translation>
    </message>
    <message>
        <source>Ring PC Speaker Too</source>
        <translation>Dzwoń także przez głośnik komputera</translation>
    </message>
    <message>
        <source>(On InComing Cal)</source>
        <translation>(przy połączeniu przychodzącym)</translation>
    </message>
    <message>
        <source>    Advanced Features    </source>
        <translation>    Funkcje zaawansowane    </translation>
    </message>
    <message>
        <source>SIP TCP Signalling</source>
        <translation>Sygnalizacja SIP przez TCP</translation>
    </message>
    <message>
        <source>SIP Destination Port</source>
        <translation>Port docelowy SIP</translation>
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
        <translation>    Rozmiar buforów w czasie rzeczywistym    </translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Wejście</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Wyjście</translation>
    </message>
    <message>
        <source>Audio Control Panel</source>
        <translation>Panel sterowania dźwiękiem</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>Informacje o systemie</translation>
    </message>
    <message>
        <source>Network Setup</source>
        <translation>Konfiguracja sieci</translation>
    </message>
    <message>
        <source>    Network Proxy Settings    </source>
        <translation>    Ustawienia serwera proxy    </translation>
    </message>
    <message>
        <source>Connection Type</source>
        <translation>Typ połączenia</translation>
    </message>
    <message>
        <source>No Proxies</source>
        <translation>Bez serwerów proxy</translation>
    </message>
    <message>
        <source>Auto Discover Proxies</source>
        <translation>Automatycznie wykrywaj serwery proxy</translation>
    </message>
    <message>
        <source>Specify Web Proxies</source>
        <translation>Określ serwery proxy</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testuj</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>Serwer proxy HTTP</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>HTTPS Proxy</source>
        <translation>Serwer proxy HTTPS</translation>
    </message>
    <message>
        <source>    Voice UDP Port Number (Requires Application Restart)    </source>
        <translation>    Port UDP głosu (wymaga ponownego uruchomienia aplikacji)    </translation>
    </message>
    <message>
        <source>Specific</source>
        <translation>Określony</translation>
    </message>
    <message>
        <source>Random (Recommended)</source>
        <translation>Losowy (zalecane)</translation>
    </message>
    <message>
        <source>    Internet Information    </source>
        <translation>    Informacje o internecie    </translation>
    </message>
    <message>
        <source>Internet Speed</source>
        <translation>Szybkość internetu</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>56K Dialup Modem</source>
        <translation>Modem telefoniczny 56K</translation>
    </message>
    <message>
        <source>Low Speed DSL/Cable Modem</source>
        <translation>Wolny modem DSL/kablowy</translation>
    </message>
    <message>
        <source>High Speed DSL/Cable Modem</source>
        <translation>Szybki modem DSL/kablowy</translation>
    </message>
    <message>
        <source>Nearest Location</source>
        <translation>Najbliższa lokalizacja</translation>
    </message>
    <message>
        <source>Fail call if specified server is unavailable.</source>
        <translation>Przerwij połączenie, jeśli wskazany serwer jest niedostępny.</translation>
    </message>
</context>
<context>
    <name>SharingMenu</name>
    <message>
        <source>Whiteboard Sharing Options</source>
        <translation>Opcje udostępniania tablicy</translation>
    </message>
    <message>
        <source>Share Copy of Current Slide</source>
        <translation>Udostępnij kopię bieżącego slajdu</translation>
    </message>
    <message>
        <source>Share and Present Copy of Slide</source>
        <translation>Udostępnij i prezentuj kopię slajdu</translation>
    </message>
    <message>
        <source>Change Whiteboard Presenter</source>
        <translation>Zmień prezentera tablicy</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Gospodarz</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gość</translation>
    </message>
</context>
<context>
    <name>SupportDialogHead</name>
    <message>
        <source>Copyright Quillmark. All rights reserved.</source>
        <translation>Copyright Quillmark. Wszelkie prawa zastrzeżone.</translation>
    </message>
    <message>
        <source>%1 version %2</source>
        <translation>%1 wersja %2</translation>
    </message>
</context>
<context>
    <name>TextDefaults</name>
    <message>
        <source>Text Defaults</source>
        <translation>Domyślne ustawienia tekstu</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Rodzina czcionek</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Rozmiar czcionki</translation>
    </message>
    <message>
        <source>Text Style</source>
        <translation>Styl tekstu</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Pogrubienie</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursywa</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Podkreślenie</translation>
    </message>
    <message>
        <source>Strike-through</source>
        <translation>Przekreślenie</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>Edytor tekstu</translation>
    </message>
    <message>
        <source>Tab Spacing</source>
        <translation>Odstęp tabulacji</translation>
    </message>
</context>
<context>
    <name>Tq4MeetingsMenu</name>
    <message>
        <source>Host a Meeting...</source>
        <translation>Poprowadź spotkanie...</translation>
    </message>
    <message>
        <source>Edit Meeting...</source>
        <translation>Edytuj spotkanie...</translation>
    </message>
    <message>
        <source>My Meetings</source>
        <translation>Moje spotkania</translation>
    </message>
</context>
<context>
    <name>VideoDockWidget</name>
    <message>
        <source>Please finish Account Setup to see How-to Videos.</source>
        <translation>Dokończ konfigurację konta, aby zobaczyć filmy instruktażowe.</translation>
    </message>
</context>
<context>
    <name>VoipTunerWindowHost</name>
    <message>
        <source>The sound settings panel (pavucontrol) is not installed. Install it, or use your desktop&apos;s sound settings.</source>
        <translation>Panel ustawień dźwięku (pavucontrol) nie jest zainstalowany. Zainstaluj go lub użyj ustawień dźwięku swojego pulpitu.</translation>
    </message>
</context>
<context>
    <name>WebViewBridgeObject</name>
    <message>
        <source>Do you want to delete this room?</source>
        <translation>Czy chcesz usunąć ten pokój?</translation>
    </message>
</context>
<context>
    <name>WhiteBoardWindow</name>
    <message>
        <source>D&amp;elete</source>
        <translation>U&amp;suń</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>&amp;Save Workbook</source>
        <translation>&amp;Zapisz skoroszyt</translation>
    </message>
    <message>
        <source>&amp;Close Workbook</source>
        <translation>Za&amp;mknij skoroszyt</translation>
    </message>
    <message>
        <source>N&amp;ew Slide</source>
        <translation>Nowy s&amp;lajd</translation>
    </message>
    <message>
        <source>&amp;Snap to Grid</source>
        <translation>&amp;Przyciągaj do siatki</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation>Przyciągaj do siatki</translation>
    </message>
    <message>
        <source>Rotate &amp;45° Clockwise</source>
        <translation>Obróć o &amp;45° w prawo</translation>
    </message>
    <message>
        <source>Rotate 45° degrees</source>
        <translation>Obróć o 45°</translation>
    </message>
    <message>
        <source>Rotate 4&amp;5° Counter-Clockwise</source>
        <translation>Obróć o 4&amp;5° w lewo</translation>
    </message>
    <message>
        <source>Rotate 45° Counter-Clockwise</source>
        <translation>Obróć o 45° w lewo</translation>
    </message>
    <message>
        <source>&amp;Canvas Size...</source>
        <translation>Rozmiar &amp;kanwy...</translation>
    </message>
    <message>
        <source>Flip &amp;Horizontal</source>
        <translation>Odwróć w po&amp;ziomie</translation>
    </message>
    <message>
        <source>Mirror shape horizontally</source>
        <translation>Odbij kształt w poziomie</translation>
    </message>
    <message>
        <source>Flip &amp;Vertical</source>
        <translation>Odwróć w p&amp;ionie</translation>
    </message>
    <message>
        <source>Mirror shape vertically</source>
        <translation>Odbij kształt w pionie</translation>
    </message>
    <message>
        <source>Move to &amp;Front</source>
        <translation>Przenieś na &amp;wierzch</translation>
    </message>
    <message>
        <source>Bring shape to the front in Z-Order</source>
        <translation>Przenieś kształt na wierzch w kolejności Z</translation>
    </message>
    <message>
        <source>Move to &amp;Back</source>
        <translation>Przenieś na &amp;spód</translation>
    </message>
    <message>
        <source>Send shape to back in Z-Order</source>
        <translation>Przenieś kształt na spód w kolejności Z</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>P&amp;omniejsz</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Po&amp;większ</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom to &amp;Actual Size</source>
        <translation>Rozmiar &amp;rzeczywisty</translation>
    </message>
    <message>
        <source>Scale 1:1</source>
        <translation>Skala 1:1</translation>
    </message>
    <message>
        <source>Cle&amp;ar background</source>
        <translation>Wyczyść t&amp;ło</translation>
    </message>
    <message>
        <source>Clear background</source>
        <translation>Wyczyść tło</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>&amp;Open Workbook...</source>
        <translation>&amp;Otwórz skoroszyt...</translation>
    </message>
    <message>
        <source>Open Workbook</source>
        <translation>Otwórz skoroszyt</translation>
    </message>
    <message>
        <source>Save Workbook &amp;As...</source>
        <translation>Zapisz skoroszyt &amp;jako...</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>Wy&amp;tnij</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Paste into &amp;new slide</source>
        <translation>Wklej do &amp;nowego slajdu</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>Zaznacz wszystk&amp;o</translation>
    </message>
    <message>
        <source>&amp;Deselect All</source>
        <translation>Od&amp;znacz wszystko</translation>
    </message>
    <message>
        <source>&amp;Fit To Window</source>
        <translation>&amp;Dopasuj do okna</translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation>Pokaż si&amp;atkę</translation>
    </message>
    <message>
        <source>R&amp;esize...</source>
        <translation>Zmień &amp;rozmiar...</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Resetuj...</translation>
    </message>
    <message>
        <source>Rotate &amp;90° Clockwise</source>
        <translation>Obróć o &amp;90° w prawo</translation>
    </message>
    <message>
        <source>Rotate 9&amp;0° Counter-Clockwise</source>
        <translation>Obróć o 9&amp;0° w lewo</translation>
    </message>
    <message>
        <source>Rotate &amp;180° Clockwise</source>
        <translation>Obróć o &amp;180° w prawo</translation>
    </message>
    <message>
        <source>Rotate C&amp;ustom...</source>
        <translation>Obrót &amp;niestandardowy...</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Tematy pomocy</translation>
    </message>
    <message>
        <source>T&amp;utorials</source>
        <translation>&amp;Samouczki</translation>
    </message>
    <message>
        <source>Rel&amp;ocate Toolbars</source>
        <translation>Przen&amp;ieś paski narzędzi</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;O programie...</translation>
    </message>
    <message>
        <source>Fit to &amp;Width</source>
        <translation>Dopasuj do &amp;szerokości</translation>
    </message>
    <message>
        <source>Fit to Width</source>
        <translation>Dopasuj do szerokości</translation>
    </message>
    <message>
        <source>Fit to &amp;Height</source>
        <translation>Dopasuj do w&amp;ysokości</translation>
    </message>
    <message>
        <source>Fit to Height</source>
        <translation>Dopasuj do wysokości</translation>
    </message>
    <message>
        <source>Show &amp;History</source>
        <translation>Pokaż &amp;historię</translation>
    </message>
    <message>
        <source>Cl&amp;ose Polygon</source>
        <translation>Za&amp;mknij wielokąt</translation>
    </message>
    <message>
        <source>Show &amp;Bookmarks</source>
        <translation>Pokaż &amp;zakładki</translation>
    </message>
    <message>
        <source>Show Bookmarks</source>
        <translation>Pokaż zakładki</translation>
    </message>
    <message>
        <source>RestoreImageToOriginalSize</source>
        <translation>RestoreImageToOriginalSize</translation>
    </message>
    <message>
        <source>Restore To Original Size</source>
        <translation>Przywróć oryginalny rozmiar</translation>
    </message>
    <message>
        <source>&amp;New Workbook</source>
        <translation>&amp;Nowy skoroszyt</translation>
    </message>
    <message>
        <source>Listen for clients</source>
        <translation>Nasłuchuj klientów</translation>
    </message>
    <message>
        <source>Connect to server</source>
        <translation>Połącz z serwerem</translation>
    </message>
    <message>
        <source>From &amp;File...</source>
        <translation>Z &amp;pliku...</translation>
    </message>
    <message>
        <source>From &amp;Clipboard</source>
        <translation>Ze &amp;schowka</translation>
    </message>
    <message>
        <source>&amp;Not Scaled</source>
        <translation>&amp;Bez skalowania</translation>
    </message>
    <message>
        <source>&amp;Scaled</source>
        <translation>S&amp;kalowany</translation>
    </message>
    <message>
        <source>S&amp;tretched</source>
        <translation>&amp;Rozciągnięty</translation>
    </message>
    <message>
        <source>Cente&amp;red</source>
        <translation>&amp;Wyśrodkowany</translation>
    </message>
    <message>
        <source>&amp;Tiled</source>
        <translation>K&amp;afelkowo</translation>
    </message>
    <message>
        <source>Du&amp;plicate Slide</source>
        <translation>&amp;Duplikuj slajd</translation>
    </message>
    <message>
        <source>Dele&amp;te Empty Slides</source>
        <translation>Usuń p&amp;uste slajdy</translation>
    </message>
    <message>
        <source>Pause Session</source>
        <translation>Wstrzymaj sesję</translation>
    </message>
    <message>
        <source>Hide Connect Menu</source>
        <translation>Ukryj menu Połącz</translation>
    </message>
    <message>
        <source>&amp;Bring Forward</source>
        <translation>Przesuń do &amp;przodu</translation>
    </message>
    <message>
        <source>Bring shape forward in the Z-Order</source>
        <translation>Przesuń kształt do przodu w kolejności Z</translation>
    </message>
    <message>
        <source>&amp;Send Backward</source>
        <translation>Przesuń do &amp;tyłu</translation>
    </message>
    <message>
        <source>Send shape backward in the Z-Order</source>
        <translation>Przesuń kształt do tyłu w kolejności Z</translation>
    </message>
    <message>
        <source>Cle&amp;ar Slide</source>
        <translation>Wyczyść sl&amp;ajd</translation>
    </message>
    <message>
        <source>Clear Slide</source>
        <translation>Wyczyść slajd</translation>
    </message>
    <message>
        <source>&amp;Start Sharing Board</source>
        <translation>&amp;Rozpocznij udostępnianie tablicy</translation>
    </message>
    <message>
        <source>Resume Session</source>
        <translation>Wznów sesję</translation>
    </message>
    <message>
        <source>&amp;Pointer</source>
        <translation>&amp;Wskaźnik</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Wskaźnik</translation>
    </message>
    <message>
        <source>swapColors</source>
        <translation>swapColors</translation>
    </message>
    <message>
        <source>Swap Colors</source>
        <translation>Zamień kolory</translation>
    </message>
    <message>
        <source>defaultColors</source>
        <translation>defaultColors</translation>
    </message>
    <message>
        <source>Reset to Default Colors</source>
        <translation>Przywróć kolory domyślne</translation>
    </message>
    <message>
        <source>Promote to Presenter</source>
        <translation>Awansuj na prezentera</translation>
    </message>
    <message>
        <source>S&amp;top Sharing Board</source>
        <translation>Za&amp;trzymaj udostępnianie tablicy</translation>
    </message>
    <message>
        <source>Stop Sharing Board</source>
        <translation>Zatrzymaj udostępnianie tablicy</translation>
    </message>
    <message>
        <source>Take Presentation</source>
        <translation>Przejmij prezentację</translation>
    </message>
    <message>
        <source>Make Me Moderator</source>
        <translation>Ustaw mnie jako moderatora</translation>
    </message>
    <message>
        <source>Make Me Presenter</source>
        <translation>Ustaw mnie jako prezentera</translation>
    </message>
    <message>
        <source>Lose connection</source>
        <translation>Zerwij połączenie</translation>
    </message>
    <message>
        <source>Pause Presentation (debug)</source>
        <translation>Wstrzymaj prezentację (debugowanie)</translation>
    </message>
    <message>
        <source>Save Slide As &amp;Image</source>
        <translation>Zapisz slajd jako o&amp;braz</translation>
    </message>
    <message>
        <source>Save Slide As Image</source>
        <translation>Zapisz slajd jako obraz</translation>
    </message>
    <message>
        <source>New BPMN Slide</source>
        <translation>Nowy slajd BPMN</translation>
    </message>
    <message>
        <source>&amp;Print Workbook...</source>
        <translation>&amp;Drukuj skoroszyt...</translation>
    </message>
    <message>
        <source>Print Workbook</source>
        <translation>Drukuj skoroszyt</translation>
    </message>
    <message>
        <source>Add Unknown Command</source>
        <translation>Dodaj nieznane polecenie</translation>
    </message>
    <message>
        <source>Allow Student Pointers</source>
        <translation>Zezwalaj na wskaźniki uczniów</translation>
    </message>
    <message>
        <source>Allow Students to use pointers</source>
        <translation>Zezwalaj uczniom na używanie wskaźników</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>Wskaźniki</translation>
    </message>
    <message>
        <source>Add Movie Shape</source>
        <translation>Dodaj kształt filmu</translation>
    </message>
    <message>
        <source>Duplicate Shared Slide for Guests</source>
        <translation>Duplikuj udostępniony slajd dla gości</translation>
    </message>
    <message>
        <source>New Snapshot from Slide</source>
        <translation>Nowa migawka ze slajdu</translation>
    </message>
    <message>
        <source>Compress Workbook</source>
        <translation>Skompresuj skoroszyt</translation>
    </message>
    <message>
        <source>Compress And Save Workbook...</source>
        <translation>Skompresuj i zapisz skoroszyt...</translation>
    </message>
    <message>
        <source>Configure Text Defaults...</source>
        <translation>Konfiguruj domyślne ustawienia tekstu...</translation>
    </message>
    <message>
        <source>Open from Cloud</source>
        <translation>Otwórz z chmury</translation>
    </message>
    <message>
        <source>Upload Workbook to Cloud</source>
        <translation>Prześlij skoroszyt do chmury</translation>
    </message>
    <message>
        <source>Reload Slide</source>
        <translation>Wczytaj ponownie slajd</translation>
    </message>
    <message>
        <source>From URL...</source>
        <translation>Z adresu URL...</translation>
    </message>
    <message>
        <source>Test Cloud Access</source>
        <translation>Testuj dostęp do chmury</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Zakładki</translation>
    </message>
    <message>
        <source>Add bookmark (Ctrl+K)</source>
        <translation>Dodaj zakładkę (Ctrl+K)</translation>
    </message>
    <message>
        <source>Remove bookmark</source>
        <translation>Usuń zakładkę</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesja</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Obiekty</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>T&amp;ło</translation>
    </message>
    <message>
        <source>From Library</source>
        <translation>Z biblioteki</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Udostępnianie</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
</context>
<context>
    <name>WizardHostSession</name>
    <message>
        <source>Host A Session Wizard</source>
        <translation>Kreator prowadzenia sesji</translation>
    </message>
    <message>
        <source>Host Now</source>
        <translation>Prowadź teraz</translation>
    </message>
</context>
<context>
    <name>WizardHostSessionPage1</name>
    <message>
        <source>Available Meetings:</source>
        <translation>Dostępne spotkania:</translation>
    </message>
    <message>
        <source>Access Code:</source>
        <translation>Kod dostępu:</translation>
    </message>
    <message>
        <source>Dial using VoIP:</source>
        <translation>Połącz przez VoIP:</translation>
    </message>
    <message>
        <source>Start sharing immediately:</source>
        <translation>Rozpocznij udostępnianie od razu:</translation>
    </message>
    <message>
        <source>Guests will see participant list:</source>
        <translation>Goście widzą listę uczestników:</translation>
    </message>
    <message>
        <source>Guests can public chat:</source>
        <translation>Goście mogą pisać na czacie publicznym:</translation>
    </message>
    <message>
        <source>Guest-to-Guest private chat:</source>
        <translation>Prywatny czat między gośćmi:</translation>
    </message>
    <message>
        <source>Mute Guests when they Join:</source>
        <translation>Wyciszaj gości po dołączeniu:</translation>
    </message>
    <message>
        <source>Guests can UnMute themselves:</source>
        <translation>Goście mogą wyłączyć wyciszenie:</translation>
    </message>
    <message>
        <source>Voice dial-in number:</source>
        <translation>Numer dostępowy do połączenia głosowego:</translation>
    </message>
    <message>
        <source>Moderator access code:</source>
        <translation>Kod dostępu moderatora:</translation>
    </message>
    <message>
        <source>Guest access code:</source>
        <translation>Kod dostępu gościa:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Wybierz...</translation>
    </message>
    <message>
        <source>Host A Meeting</source>
        <translation>Poprowadź spotkanie</translation>
    </message>
    <message>
        <source>Selected Planned Session or Create New Meeting</source>
        <translation>Wybierz zaplanowaną sesję lub utwórz nowe spotkanie</translation>
    </message>
    <message>
        <source>%1 with PIN %2</source>
        <translation>%1 z kodem PIN %2</translation>
    </message>
    <message>
        <source>  (VoIP not available)</source>
        <translation>  (VoIP niedostępny)</translation>
    </message>
    <message>
        <source>Create Meeting</source>
        <translation>Utwórz spotkanie</translation>
    </message>
    <message>
        <source>Edit Meeting</source>
        <translation>Edytuj spotkanie</translation>
    </message>
    <message>
        <source>Please create a new session first</source>
        <translation>Najpierw utwórz nową sesję</translation>
    </message>
</context>
<context>
    <name>WizardInvite</name>
    <message>
        <source>Invite Wizard</source>
        <translation>Kreator zaproszeń</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>For voice teleconferencing, please dial &lt;b&gt;%1&lt;/b&gt; and enter PIN: &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>Aby dołączyć do telekonferencji głosowej, wybierz numer &lt;b&gt;%1&lt;/b&gt; i wprowadź PIN: &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>WizardInviteEMail</name>
    <message>
        <source>Invite Others By Email</source>
        <translation>Zaproś innych przez e-mail</translation>
    </message>
    <message>
        <source>Please follow these Instructions</source>
        <translation>Postępuj zgodnie z tymi instrukcjami</translation>
    </message>
    <message>
        <source>Please follow these Instructions to Invite Others to the Session %1</source>
        <translation>Postępuj zgodnie z tymi instrukcjami, aby zaprosić innych do sesji %1</translation>
    </message>
    <message>
        <source>Please enter the guest email addresses (separated by commas) and click &lt;b&gt;Send Email&lt;/b&gt;</source>
        <translation>Wprowadź adresy e-mail gości (rozdzielone przecinkami) i kliknij &lt;b&gt;Wyślij e-mail&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Wyślij e-mail</translation>
    </message>
    <message>
        <source>Prompt guest for name and email</source>
        <translation>Poproś gościa o imię i adres e-mail</translation>
    </message>
    <message>
        <source>Provide remote support</source>
        <translation>Udziel zdalnej pomocy</translation>
    </message>
    <message>
        <source>Use teleconferencing</source>
        <translation>Użyj telekonferencji</translation>
    </message>
    <message>
        <source>guest@example.com</source>
        <translation>guest@example.com</translation>
    </message>
    <message>
        <source>Please enter one or more e-mail addresses separated by a comma</source>
        <translation>Wprowadź jeden lub więcej adresów e-mail rozdzielonych przecinkiem</translation>
    </message>
    <message>
        <source>Please fix the invalid email address in the list</source>
        <translation>Popraw nieprawidłowy adres e-mail na liście</translation>
    </message>
    <message>
        <source>Sending the email invitation...</source>
        <translation>Wysyłanie zaproszenia e-mail...</translation>
    </message>
    <message>
        <source>The email invitation could not be sent. Please try again.</source>
        <translation>Nie udało się wysłać zaproszenia e-mail. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Email invitation was sent</source>
        <translation>Zaproszenie e-mail zostało wysłane</translation>
    </message>
    <message>
        <source>Error:  Please send email first or cancel</source>
        <translation>Błąd:  najpierw wyślij e-mail lub anuluj</translation>
    </message>
</context>
<context>
    <name>WizardInviteIM</name>
    <message>
        <source>Invite Others By Instant Messenger</source>
        <translation>Zaproś innych przez komunikator</translation>
    </message>
    <message>
        <source>Please follow these Instructions</source>
        <translation>Postępuj zgodnie z tymi instrukcjami</translation>
    </message>
    <message>
        <source>Please follow these Instructions to Invite Others to the Session %1</source>
        <translation>Postępuj zgodnie z tymi instrukcjami, aby zaprosić innych do sesji %1</translation>
    </message>
    <message>
        <source>Open your Instant Messenger and PASTE the &lt;b&gt;Invite Message&lt;/b&gt; from your clipboard.</source>
        <translation>Otwórz komunikator i WKLEJ &lt;b&gt;wiadomość z zaproszeniem&lt;/b&gt; ze schowka.</translation>
    </message>
    <message>
        <source>Prompt guest for name and email</source>
        <translation>Poproś gościa o imię i adres e-mail</translation>
    </message>
    <message>
        <source>Provide remote support</source>
        <translation>Udziel zdalnej pomocy</translation>
    </message>
    <message>
        <source>Use teleconferencing</source>
        <translation>Użyj telekonferencji</translation>
    </message>
    <message>
        <source>Please join me at %1%2</source>
        <translation>Dołącz do mnie na %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Invite Message&lt;/b&gt; is already in your clipboard:&lt;br /&gt;%1</source>
        <translation>&lt;b&gt;Wiadomość z zaproszeniem&lt;/b&gt; jest już w schowku:&lt;br /&gt;%1</translation>
    </message>
</context>
<context>
    <name>WizardInvitePhone</name>
    <message>
        <source>Invite Others By Telephone</source>
        <translation>Zaproś innych telefonicznie</translation>
    </message>
    <message>
        <source>Please follow these Instructions</source>
        <translation>Postępuj zgodnie z tymi instrukcjami</translation>
    </message>
    <message>
        <source>Please follow these Instructions to Invite Others to the Session %1</source>
        <translation>Postępuj zgodnie z tymi instrukcjami, aby zaprosić innych do sesji %1</translation>
    </message>
    <message>
        <source>Please ask your guests to:&lt;ol&gt;&lt;li&gt;&lt;p&gt;Open their web browser and go to &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Now Click on &quot;Join a Meeting&quot;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Enter the Access Code: &lt;b&gt;%2&lt;/b&gt;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Enter their Name as they would like it to show in the Participant List and Email Address&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Check &quot;Remember Me&quot; if they want to avoid retyping this information in future&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Now Click on the &quot;Join&quot; or &quot;Get Remote Support&quot; button to connect to your Session&lt;/p&gt;&lt;/li&gt;%3&lt;/ol&gt;</source>
        <translation>Poproś gości, aby:&lt;ol&gt;&lt;li&gt;&lt;p&gt;Otworzyli przeglądarkę internetową i przeszli na stronę &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Kliknęli „Join a Meeting”&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Wprowadzili kod dostępu: &lt;b&gt;%2&lt;/b&gt;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Wprowadzili swoje imię i nazwisko tak, jak ma się wyświetlać na liście uczestników, oraz adres e-mail&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Zaznaczyli „Remember Me”, jeśli nie chcą wpisywać tych informacji ponownie w przyszłości&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Kliknęli przycisk „Join” lub „Get Remote Support”, aby połączyć się z Twoją sesją&lt;/p&gt;&lt;/li&gt;%3&lt;/ol&gt;</translation>
    </message>
</context>
<context>
    <name>WizardInviteSelect</name>
    <message>
        <source>Select...</source>
        <translation>Wybierz...</translation>
    </message>
    <message>
        <source>Invite Others</source>
        <translation>Zaproś innych</translation>
    </message>
    <message>
        <source>How would You like to Invite Others</source>
        <translation>W jaki sposób chcesz zaprosić innych</translation>
    </message>
    <message>
        <source>How would You like to Invite Others to the Session %1</source>
        <translation>W jaki sposób chcesz zaprosić innych do sesji %1</translation>
    </message>
    <message>
        <source>Available Sessions:</source>
        <translation>Dostępne sesje:</translation>
    </message>
    <message>
        <source>Invite Someone over the &amp;Telephone</source>
        <translation>Zaproś kogoś &amp;telefonicznie</translation>
    </message>
    <message>
        <source>Invite Someone by &amp;Instant Messenger</source>
        <translation>Zaproś kogoś przez &amp;komunikator</translation>
    </message>
    <message>
        <source>Invite Someone by &amp;Email</source>
        <translation>Zaproś kogoś przez &amp;e-mail</translation>
    </message>
</context>
<context>
    <name>Xps</name>
    <message>
        <source>The web server %1 is reached over plain http: your password and location key travel unencrypted. Use an https address for the web server.</source>
        <translation>Serwer WWW %1 jest osiągany przez zwykłe http: Twoje hasło i klucz lokalizacji są przesyłane bez szyfrowania. Użyj adresu https dla serwera WWW.</translation>
    </message>
    <message>
        <source>Failed Initial Connectivity Test to Server %1.</source>
        <translation>Wstępny test łączności z serwerem %1 nie powiódł się.</translation>
    </message>
    <message>
        <source>Your account is not active.</source>
        <translation>Twoje konto nie jest aktywne.</translation>
    </message>
    <message>
        <source>Please click OK to open a browser to:</source>
        <translation>Kliknij OK, aby otworzyć przeglądarkę pod adresem:</translation>
    </message>
    <message>
        <source>No Data Servers Available</source>
        <translation>Brak dostępnych serwerów danych</translation>
    </message>
    <message>
        <source>Could Not Connect to the Web Server</source>
        <translation>Nie można połączyć się z serwerem WWW</translation>
    </message>
    <message>
        <source>Unknown Server Response (%1).  Please try again.</source>
        <translation>Nieznana odpowiedź serwera (%1).  Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Invalid or empty file cannot be uploaded: &apos;%1&apos;</source>
        <translation>Nie można przesłać nieprawidłowego lub pustego pliku: „%1”</translation>
    </message>
</context>
<context>
    <name>addRoom</name>
    <message>
        <source>Add New Room</source>
        <translation>Dodaj nowy pokój</translation>
    </message>
    <message>
        <source>Enter New Room Name</source>
        <translation>Wprowadź nazwę nowego pokoju</translation>
    </message>
    <message>
        <source>You are now being directed to the Room Info page where you can adjust the settings for your room.</source>
        <translation>Za chwilę nastąpi przekierowanie na stronę informacji o pokoju, gdzie możesz dostosować jego ustawienia.</translation>
    </message>
</context>
<context>
    <name>sipx</name>
    <message>
        <source>Failed to create voice stack %1</source>
        <translation>Nie udało się utworzyć stosu głosowego %1</translation>
    </message>
    <message>
        <source>Error creating transport %1</source>
        <translation>Błąd tworzenia transportu %1</translation>
    </message>
    <message>
        <source>Error starting voice stack %1</source>
        <translation>Błąd uruchamiania stosu głosowego %1</translation>
    </message>
    <message>
        <source>Could not detect a sound output device.  Please connect a speaker or headset and try again.</source>
        <translation>Nie wykryto urządzenia wyjściowego dźwięku.  Podłącz głośnik lub zestaw słuchawkowy i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>There was an error connecting to the voice server: %1</source>
        <translation>Wystąpił błąd podczas łączenia z serwerem głosowym: %1</translation>
    </message>
    <message>
        <source>The sound device could not be switched: the sound system does not answer. The call keeps its devices until it does.</source>
        <translation>Nie można było przełączyć urządzenia dźwiękowego: system dźwięku nie odpowiada. Połączenie zachowuje swoje urządzenia, dopóki nie odpowie.</translation>
    </message>
</context>
<context>
    <name>tq4</name>
    <message>
        <source>Error Loading Locale</source>
        <translation>Błąd wczytywania języka</translation>
    </message>
    <message>
        <source>Could not load the language file.
Please make sure the lang_*.qm is in the correct folder.</source>
        <translation>Nie można wczytać pliku językowego.
Upewnij się, że plik lang_*.qm znajduje się we właściwym folderze.</translation>
    </message>
    <message>
        <source>TQ%1 on %2</source>
        <translation>TQ%1 na %2</translation>
    </message>
    <message>
        <source>Running as Administrator</source>
        <translation>Uruchomiono jako administrator</translation>
    </message>
    <message>
        <source>Run as Administrator</source>
        <translation>Uruchom jako administrator</translation>
    </message>
    <message>
        <source>Disconnect from Call and Close Application?</source>
        <translation>Rozłączyć połączenie i zamknąć aplikację?</translation>
    </message>
    <message>
        <source>Annotate Menu</source>
        <translation>Menu adnotacji</translation>
    </message>
    <message>
        <source>Shared Whiteboard</source>
        <translation>Udostępniona tablica</translation>
    </message>
    <message>
        <source>Desktop Annotations</source>
        <translation>Adnotacje na pulpicie</translation>
    </message>
    <message>
        <source>Could not start/stop the recording.<byte value="xd"/>
Information Code: The operation timed out.</source>
        <translation>Nie można rozpocząć/zatrzymać nagrywania.<byte value="xd"/>
Kod informacyjny: upłynął limit czasu operacji.</translation>
    </message>
    <message>
        <source>Error loading font </source>
        <translation>Błąd wczytywania czcionki </translation>
    </message>
    <message>
        <source>Welcome Screen</source>
        <translation>Ekran powitalny</translation>
    </message>
    <message>
        <source>Presenter &amp;Module Loaded</source>
        <translation>&amp;Moduł prezentera wczytany</translation>
    </message>
    <message>
        <source>Load Presenter &amp;Module</source>
        <translation>Wczytaj &amp;moduł prezentera</translation>
    </message>
    <message>
        <source>Presenter &amp;Module Unavailable</source>
        <translation>&amp;Moduł prezentera niedostępny</translation>
    </message>
    <message>
        <source>Do you want to hang up the current call to dial another call?</source>
        <translation>Czy chcesz zakończyć bieżące połączenie, aby nawiązać inne?</translation>
    </message>
    <message>
        <source>voicemail</source>
        <translation>wiadomość głosowa</translation>
    </message>
    <message>
        <source>voicemails</source>
        <translation>wiadomości głosowe</translation>
    </message>
    <message>
        <source>Add &amp;New Meeting</source>
        <translation>Dodaj &amp;nowe spotkanie</translation>
    </message>
    <message>
        <source>H&amp;ost a Meeting</source>
        <translation>P&amp;oprowadź spotkanie</translation>
    </message>
    <message>
        <source>&amp;Join a Meeting</source>
        <translation>&amp;Dołącz do spotkania</translation>
    </message>
    <message>
        <source>Account Settings</source>
        <translation>Ustawienia konta</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Ustawienia sieci</translation>
    </message>
    <message>
        <source>Audio Tuning &amp;Wizard</source>
        <translation>&amp;Kreator strojenia dźwięku</translation>
    </message>
    <message>
        <source>&amp;Invite Others</source>
        <translation>Zaproś &amp;innych</translation>
    </message>
    <message>
        <source>&amp;Lock Meeting</source>
        <translation>&amp;Zablokuj spotkanie</translation>
    </message>
    <message>
        <source>Un&amp;lock Meeting</source>
        <translation>Odb&amp;lokuj spotkanie</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Aktualizowanie...</translation>
    </message>
    <message>
        <source>Raise &amp;Hand</source>
        <translation>Podnieś &amp;rękę</translation>
    </message>
    <message>
        <source>Lower &amp;Hand</source>
        <translation>Opuść &amp;rękę</translation>
    </message>
    <message>
        <source>Mute My &amp;Mic</source>
        <translation>Wycisz mój &amp;mikrofon</translation>
    </message>
    <message>
        <source>Unmute My &amp;Mic</source>
        <translation>Wyłącz wyciszenie &amp;mikrofonu</translation>
    </message>
    <message>
        <source>Mute E&amp;veryone</source>
        <translation>Wycisz &amp;wszystkich</translation>
    </message>
    <message>
        <source>&amp;Unmute Everyone</source>
        <translation>Wyłącz wycisz&amp;enie wszystkich</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Rozłącz</translation>
    </message>
    <message>
        <source>&amp;Disconnect Myself</source>
        <translation>Rozłącz &amp;mnie</translation>
    </message>
    <message>
        <source>Disconnect &amp;Everyone</source>
        <translation>Rozłącz &amp;wszystkich</translation>
    </message>
    <message>
        <source>E&amp;xit Application</source>
        <translation>&amp;Zakończ aplikację</translation>
    </message>
    <message>
        <source>View P&amp;resentation</source>
        <translation>Pokaż p&amp;rezentację</translation>
    </message>
    <message>
        <source>Hide P&amp;resentation</source>
        <translation>Ukryj p&amp;rezentację</translation>
    </message>
    <message>
        <source>&amp;Start Presenting</source>
        <translation>&amp;Rozpocznij prezentowanie</translation>
    </message>
    <message>
        <source>&amp;Stop Presenting</source>
        <translation>Zak&amp;ończ prezentowanie</translation>
    </message>
    <message>
        <source>Presentation Set&amp;tings</source>
        <translation>Ustawienia prezen&amp;tacji</translation>
    </message>
    <message>
        <source>Pause &amp;Presentation</source>
        <translation>Wstrzymaj &amp;prezentację</translation>
    </message>
    <message>
        <source>Resume &amp;Presentation</source>
        <translation>Wznów &amp;prezentację</translation>
    </message>
    <message>
        <source>Disconnect from the Test My Setup playback?</source>
        <translation>Rozłączyć odtwarzanie testu konfiguracji?</translation>
    </message>
    <message>
        <source>Enter PIN for Remote Support:</source>
        <translation>Wprowadź PIN do zdalnej pomocy:</translation>
    </message>
    <message>
        <source>Allow %1 to take remote control of your system?</source>
        <translation>Zezwolić %1 na zdalne sterowanie Twoim systemem?</translation>
    </message>
    <message>
        <source>My Number: %1</source>
        <translation>Mój numer: %1</translation>
    </message>
    <message>
        <source>You are already logged in at:</source>
        <translation>Jesteś już zalogowany w:</translation>
    </message>
    <message>
        <source>Log in from this location instead?</source>
        <translation>Zalogować się zamiast tego z tej lokalizacji?</translation>
    </message>
    <message>
        <source>tq5 could not connect to the server.

You may be offline or blocked by a firewall or content filter.</source>
        <translation>tq5 nie może połączyć się z serwerem.

Możesz być offline lub blokuje Cię zapora sieciowa albo filtr treści.</translation>
    </message>
    <message>
        <source>Do you want to attempt to connect to the server again or enter offline mode?</source>
        <translation>Czy chcesz ponownie spróbować połączyć się z serwerem, czy przejść w tryb offline?</translation>
    </message>
    <message>
        <source>Stay Offline</source>
        <translation>Pozostań offline</translation>
    </message>
    <message>
        <source>Go Online</source>
        <translation>Przejdź w tryb online</translation>
    </message>
    <message>
        <source> (Offline Mode)</source>
        <translation> (tryb offline)</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Manage Account Profiles</source>
        <translation>Zarządzaj profilami kont</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>Rozłączanie</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Rozłączono</translation>
    </message>
    <message>
        <source>Your Call is Disconnected</source>
        <translation>Połączenie zostało rozłączone</translation>
    </message>
    <message>
        <source>A Data Session has been added to your Phone Call</source>
        <translation>Do połączenia telefonicznego dodano sesję danych</translation>
    </message>
    <message>
        <source>You are now Connected to your Data Session</source>
        <translation>Połączono z sesją danych</translation>
    </message>
    <message>
        <source>A Data Session has been removed from your Phone Call</source>
        <translation>Z połączenia telefonicznego usunięto sesję danych</translation>
    </message>
    <message>
        <source>A Phone Call has been added to your Data Session</source>
        <translation>Do sesji danych dodano połączenie telefoniczne</translation>
    </message>
    <message>
        <source>You are now Connected to your Phone Call</source>
        <translation>Połączono z połączeniem telefonicznym</translation>
    </message>
    <message>
        <source>A Phone Call has been removed from your Data Session</source>
        <translation>Z sesji danych usunięto połączenie telefoniczne</translation>
    </message>
    <message>
        <source>Call From: %1</source>
        <translation>Połączenie od: %1</translation>
    </message>
    <message>
        <source>Meeting: %1</source>
        <translation>Spotkanie: %1</translation>
    </message>
    <message>
        <source>Redialing into the room to remain in Auto Support Mode.</source>
        <translation>Ponowne łączenie z pokojem, aby pozostać w trybie automatycznej pomocy.</translation>
    </message>
    <message>
        <source> (idle)</source>
        <translation> (bezczynny)</translation>
    </message>
    <message>
        <source>Duration: %1 (%2)</source>
        <translation>Czas trwania: %1 (%2)</translation>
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
        <translation>Trwa nagrywanie</translation>
    </message>
    <message>
        <source>Recording Stopped</source>
        <translation>Nagrywanie zatrzymane</translation>
    </message>
    <message>
        <source>Playback Started</source>
        <translation>Rozpoczęto odtwarzanie</translation>
    </message>
    <message>
        <source>Playback Stopped</source>
        <translation>Odtwarzanie zatrzymane</translation>
    </message>
    <message>
        <source>There was an error processing data from the server. Please &lt;a href=&quot;%1&quot;&gt;click here&lt;/a&gt; for assistance.</source>
        <translation>Wystąpił błąd podczas przetwarzania danych z serwera. &lt;a href=&quot;%1&quot;&gt;Kliknij tutaj&lt;/a&gt;, aby uzyskać pomoc.</translation>
    </message>
    <message>
        <source>Corrupt tile detected.  Please update your client to the latest version to avoid problems viewing the remote image.</source>
        <translation>Wykryto uszkodzony kafelek.  Zaktualizuj klienta do najnowszej wersji, aby uniknąć problemów z wyświetlaniem zdalnego obrazu.</translation>
    </message>
    <message>
        <source>Your Presenter Module Driver requires a REBOOT before you can share your desktop or applications.</source>
        <translation>Sterownik modułu prezentera wymaga PONOWNEGO URUCHOMIENIA komputera, zanim będzie można udostępnić pulpit lub aplikacje.</translation>
    </message>
    <message>
        <source>You were disconnected by a moderator</source>
        <translation>Moderator rozłączył Cię</translation>
    </message>
    <message>
        <source>The meeting was ended by a moderator</source>
        <translation>Moderator zakończył spotkanie</translation>
    </message>
    <message>
        <source>Your remote support request was declined.</source>
        <translation>Twoja prośba o zdalną pomoc została odrzucona.</translation>
    </message>
    <message>
        <source>PIN=%1</source>
        <translation>PIN=%1</translation>
    </message>
    <message>
        <source>InComing Call</source>
        <translation>Połączenie przychodzące</translation>
    </message>
    <message>
        <source>from</source>
        <translation>od</translation>
    </message>
    <message>
        <source>caller-id</source>
        <translation>ID dzwoniącego</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Zajęte</translation>
    </message>
    <message>
        <source>Voice features disabled because UDP Traffic appears to be blocked.</source>
        <translation>Funkcje głosowe wyłączone, ponieważ ruch UDP wydaje się zablokowany.</translation>
    </message>
    <message>
        <source>You are experiencing a problem with your audio subsystem and may require that you restart your computer.</source>
        <translation>Wystąpił problem z podsystemem dźwięku; może być konieczne ponowne uruchomienie komputera.</translation>
    </message>
    <message>
        <source>%1 new and %2 old %3</source>
        <translation>Nowe: %1, stare: %2 (%3)</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>Nowe: %1 (%2)</translation>
    </message>
    <message>
        <source>Press to Dial</source>
        <translation>Naciśnij, aby wybrać numer</translation>
    </message>
    <message>
        <source>Network cable unplugged</source>
        <translation>Kabel sieciowy odłączony</translation>
    </message>
    <message>
        <source>Disable &amp;VoIP</source>
        <translation>Wyłącz &amp;VoIP</translation>
    </message>
    <message>
        <source>Enable &amp;VoIP</source>
        <translation>Włącz &amp;VoIP</translation>
    </message>
    <message>
        <source>The call could not be transferred to %1.</source>
        <translation>Nie można przekazać połączenia do %1.</translation>
    </message>
    <message>
        <source>&amp;Volume Control</source>
        <translation>Regulacja &amp;głośności</translation>
    </message>
    <message>
        <source>&amp;Microphone</source>
        <translation>&amp;Mikrofon</translation>
    </message>
    <message>
        <source>&amp;Speakers</source>
        <translation>&amp;Głośniki</translation>
    </message>
    <message>
        <source>&amp;Mute All Participants</source>
        <translation>&amp;Wycisz wszystkich uczestników</translation>
    </message>
    <message>
        <source>&amp;Unmute All Participants</source>
        <translation>Wyłącz wyciszenie &amp;wszystkich uczestników</translation>
    </message>
    <message>
        <source>Mute Menu</source>
        <translation>Menu wyciszania</translation>
    </message>
    <message>
        <source>Disconnect Menu</source>
        <translation>Menu rozłączania</translation>
    </message>
    <message>
        <source>Presentation Menu</source>
        <translation>Menu prezentacji</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Rozpocznij nagrywanie</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zatrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>Open Recording Dialog...</source>
        <translation>Otwórz okno nagrywania...</translation>
    </message>
    <message>
        <source>Manage My Recordings Online...</source>
        <translation>Zarządzaj moimi nagraniami online...</translation>
    </message>
    <message>
        <source>Recording Menu</source>
        <translation>Menu nagrywania</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Gospodarz</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gość</translation>
    </message>
    <message>
        <source>Moderator</source>
        <translation>Moderator</translation>
    </message>
    <message>
        <source>Presenting</source>
        <translation>Prezentuje</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Otrzymuje pomoc</translation>
    </message>
    <message>
        <source>Supporting</source>
        <translation>Udziela pomocy</translation>
    </message>
    <message>
        <source>Playback Recording</source>
        <translation>Odtwarzanie nagrania</translation>
    </message>
    <message>
        <source>Please enter the 8 digit Playback number:</source>
        <translation>Wprowadź 8-cyfrowy numer odtwarzania:</translation>
    </message>
    <message>
        <source>Rejoin Meeting</source>
        <translation>Dołącz ponownie do spotkania</translation>
    </message>
    <message>
        <source>The connection to meeting %1 was lost.</source>
        <translation>Utracono połączenie ze spotkaniem %1.</translation>
    </message>
    <message>
        <source>&amp;Rejoin</source>
        <translation>&amp;Dołącz ponownie</translation>
    </message>
    <message>
        <source>Connection Lost</source>
        <translation>Utracono połączenie</translation>
    </message>
    <message>
        <source>The connection to the meeting was lost.</source>
        <translation>Utracono połączenie ze spotkaniem.</translation>
    </message>
    <message numerus="yes">
        <source>The meeting could not be rejoined after %n tries.</source>
        <translation>
            <numerusform>Nie udało się ponownie dołączyć do spotkania po %n próbie.</numerusform>
            <numerusform>Nie udało się ponownie dołączyć do spotkania po %n próbach.</numerusform>
            <numerusform>Nie udało się ponownie dołączyć do spotkania po %n próbach.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tq4Class</name>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferencje</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Show &amp;Logs</source>
        <translation>Pokaż &amp;dzienniki</translation>
    </message>
    <message>
        <source>&amp;Call</source>
        <translation>&amp;Połączenie</translation>
    </message>
    <message>
        <source>Show Participant List</source>
        <translation>Pokaż listę uczestników</translation>
    </message>
    <message>
        <source>Show Hand Raise List</source>
        <translation>Pokaż listę podniesionych rąk</translation>
    </message>
    <message>
        <source>&amp;Text Chat</source>
        <translation>Czat &amp;tekstowy</translation>
    </message>
    <message>
        <source>&amp;Share</source>
        <translation>&amp;Udostępnij</translation>
    </message>
    <message>
        <source>Check for &amp;New Version</source>
        <translation>Sprawdź &amp;nową wersję</translation>
    </message>
    <message>
        <source>Remote &amp;Control</source>
        <translation>Zdalne &amp;sterowanie</translation>
    </message>
    <message>
        <source>Voicemail</source>
        <translation>Poczta głosowa</translation>
    </message>
    <message>
        <source>Click to Lock Session</source>
        <translation>Kliknij, aby zablokować sesję</translation>
    </message>
    <message>
        <source>Show Remote View</source>
        <translation>Pokaż widok zdalny</translation>
    </message>
    <message>
        <source>Click to Raise Your Hand</source>
        <translation>Kliknij, aby podnieść rękę</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Zakończ sesję</translation>
    </message>
    <message>
        <source>Pause Sharing</source>
        <translation>Wstrzymaj udostępnianie</translation>
    </message>
    <message>
        <source>Dock Left</source>
        <translation>Zadokuj po lewej</translation>
    </message>
    <message>
        <source>Dock Right</source>
        <translation>Zadokuj po prawej</translation>
    </message>
    <message>
        <source>Floating Window</source>
        <translation>Okno pływające</translation>
    </message>
    <message>
        <source>Floating Window On Top</source>
        <translation>Okno pływające na wierzchu</translation>
    </message>
    <message>
        <source>Test Q</source>
        <translation>Test Q</translation>
    </message>
    <message>
        <source>No Queue Memberships</source>
        <translation>Brak członkostwa w kolejkach</translation>
    </message>
    <message>
        <source>&amp;Login</source>
        <translation>&amp;Zaloguj</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Zaproś</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>Adnotuj</translation>
    </message>
    <message>
        <source>System &amp;Information</source>
        <translation>&amp;Informacje o systemie</translation>
    </message>
    <message>
        <source>&amp;Support</source>
        <translation>Pomo&amp;c techniczna</translation>
    </message>
    <message>
        <source>Speaker Phone</source>
        <translation>Telefon głośnomówiący</translation>
    </message>
    <message>
        <source>Load Presenter &amp;Module</source>
        <translation>Wczytaj &amp;moduł prezentera</translation>
    </message>
    <message>
        <source>&amp;SIP</source>
        <translation>&amp;SIP</translation>
    </message>
    <message>
        <source>Enable &amp;VoIP</source>
        <translation>Włącz &amp;VoIP</translation>
    </message>
    <message>
        <source>Audio Tuning Wizard</source>
        <translation>Kreator strojenia dźwięku</translation>
    </message>
    <message>
        <source>Call Info</source>
        <translation>Informacje o połączeniu</translation>
    </message>
    <message>
        <source>What&apos;s New...</source>
        <translation>Co nowego...</translation>
    </message>
    <message>
        <source>Upload Logs to Support Team</source>
        <translation>Prześlij dzienniki do zespołu pomocy</translation>
    </message>
    <message>
        <source>Upload Screen Shot to Support Team</source>
        <translation>Prześlij zrzut ekranu do zespołu pomocy</translation>
    </message>
    <message>
        <source>What Am I Sending</source>
        <translation>Co wysyłam</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>Viewer Scaling</source>
        <translation>Skalowanie widoku</translation>
    </message>
    <message>
        <source>Create Shortcut</source>
        <translation>Utwórz skrót</translation>
    </message>
    <message>
        <source>Run as Administrator</source>
        <translation>Uruchom jako administrator</translation>
    </message>
    <message>
        <source>język polski</source>
        <translation>język polski</translation>
    </message>
    <message>
        <source>English</source>
        <translation>angielski</translation>
    </message>
    <message>
        <source>New Translation</source>
        <translation>Nowe tłumaczenie</translation>
    </message>
    <message>
        <source>Português</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Manage Account Profiles</source>
        <translation>Zarządzaj profilami kont</translation>
    </message>
    <message>
        <source>SIP TCP Signalling</source>
        <translation>Sygnalizacja SIP przez TCP</translation>
    </message>
    <message>
        <source>Splash Screen</source>
        <translation>Ekran startowy</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>chiński</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Wyloguj</translation>
    </message>
    <message>
        <source>sdg</source>
        <translation>sdg</translation>
    </message>
    <message>
        <source>Leave Meeting</source>
        <translation>Opuść spotkanie</translation>
    </message>
    <message>
        <source>Manage Moderators</source>
        <translation>Zarządzaj moderatorami</translation>
    </message>
    <message>
        <source>Set Automatic Remote Support</source>
        <translation>Ustaw automatyczną zdalną pomoc</translation>
    </message>
    <message>
        <source>Clear Web Cache</source>
        <translation>Wyczyść pamięć podręczną WWW</translation>
    </message>
    <message>
        <source>Go Online</source>
        <translation>Przejdź w tryb online</translation>
    </message>
    <message>
        <source>Login...</source>
        <translation>Zaloguj...</translation>
    </message>
    <message>
        <source>Meeting Feedback</source>
        <translation>Opinia o spotkaniu</translation>
    </message>
    <message>
        <source>Use Web Whiteboard</source>
        <translation>Użyj tablicy internetowej</translation>
    </message>
    <message>
        <source>Reload Web Whiteboard</source>
        <translation>Wczytaj ponownie tablicę internetową</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>koreański</translation>
    </message>
    <message>
        <source>Developer Function</source>
        <translation>Funkcja programisty</translation>
    </message>
    <message>
        <source>Play Recording...</source>
        <translation>Odtwórz nagranie...</translation>
    </message>
    <message>
        <source>Live Support</source>
        <translation>Pomoc na żywo</translation>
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
        <translation>chiński (tradycyjny)</translation>
    </message>
    <message>
        <source>TQ4</source>
        <translation>TQ4</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>TqPhone</source>
        <translation>TqPhone</translation>
    </message>
    <message>
        <source>Dial Number</source>
        <translation>Wybierz numer</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numer</translation>
    </message>
    <message>
        <source>Enter Access Code or Voice Number Here</source>
        <translation>Wprowadź tutaj kod dostępu lub numer głosowy</translation>
    </message>
    <message>
        <source>HangUp</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Zadzwoń</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Odbierz</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Wyłącz wyciszenie</translation>
    </message>
    <message>
        <source>My Recordings</source>
        <translation>Moje nagrania</translation>
    </message>
    <message>
        <source>How-to Videos</source>
        <translation>Filmy instruktażowe</translation>
    </message>
    <message>
        <source>My Sessions</source>
        <translation>Moje sesje</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Lista uczestników</translation>
    </message>
    <message>
        <source>Click on a name to provide remote control, co-presenter or remote support functionality.</source>
        <translation>Kliknij nazwę, aby udzielić zdalnego sterowania, współprezentowania lub zdalnej pomocy.</translation>
    </message>
    <message>
        <source>Hand Raise</source>
        <translation>Podniesione ręce</translation>
    </message>
    <message>
        <source>Auto Accept</source>
        <translation>Akceptuj automatycznie</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Czat</translation>
    </message>
    <message>
        <source>Select the person you want to chat to</source>
        <translation>Wybierz osobę, z którą chcesz rozmawiać</translation>
    </message>
    <message>
        <source>Enter Chat Here:</source>
        <translation>Wpisz wiadomość tutaj:</translation>
    </message>
    <message>
        <source>Click here to always view most recent chat</source>
        <translation>Kliknij tutaj, aby zawsze widzieć najnowszy czat</translation>
    </message>
    <message>
        <source>Click here to send your text chat</source>
        <translation>Kliknij tutaj, aby wysłać wiadomość czatu</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Wybierz język</translation>
    </message>
    <message>
        <source>Select Account Profile</source>
        <translation>Wybierz profil konta</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>&amp;Audio</source>
        <translation>&amp;Dźwięk</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Encrypted Chat and Presentation</source>
        <translation>Szyfrowany czat i prezentacja</translation>
    </message>
</context>
<context>
    <name>tqApp</name>
    <message>
        <source>Disconnect from Call and Close Application?</source>
        <translation>Rozłączyć połączenie i zamknąć aplikację?</translation>
    </message>
    <message>
        <source>Disconnect from Call and Suspend?</source>
        <translation>Rozłączyć połączenie i wstrzymać system?</translation>
    </message>
</context>
<context>
    <name>tqphone</name>
    <message>
        <source>VoIP: In Coming Call</source>
        <translation>VoIP: połączenie przychodzące</translation>
    </message>
    <message>
        <source>from</source>
        <translation>od</translation>
    </message>
    <message>
        <source>caller-id</source>
        <translation>ID dzwoniącego</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <source>The voice engine %1 could not be loaded, so calls are not available. Installing the client again may repair it.</source>
        <translation>Nie można załadować modułu głosowego %1, więc połączenia są niedostępne. Ponowna instalacja klienta może rozwiązać problem.</translation>
    </message>
</context>
<context>
    <name>updater</name>
    <message>
        <source>A required update must be installed before you can continue.</source>
        <translation>Przed kontynuowaniem należy zainstalować wymaganą aktualizację.</translation>
    </message>
    <message>
        <source>A new version of the client software is available for download.</source>
        <translation>Nowa wersja oprogramowania klienta jest dostępna do pobrania.</translation>
    </message>
    <message>
        <source>&amp;Start Download</source>
        <translation>&amp;Rozpocznij pobieranie</translation>
    </message>
    <message>
        <source>&amp;Start Install</source>
        <translation>&amp;Rozpocznij instalację</translation>
    </message>
    <message>
        <source>Download size error.  Expected %1 bytes, but received %2 bytes.  Please try again</source>
        <translation>Błąd rozmiaru pobranego pliku.  Oczekiwano %1 B, otrzymano %2 B.  Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Incomplete download.  Please try again</source>
        <translation>Niepełne pobieranie.  Spróbuj ponownie</translation>
    </message>
</context>
<context>
    <name>updaterClass</name>
    <message>
        <source>0% Downloaded</source>
        <translation>Pobrano 0%</translation>
    </message>
    <message>
        <source>na</source>
        <translation>na</translation>
    </message>
    <message>
        <source>&amp;Cancel Download</source>
        <translation>&amp;Anuluj pobieranie</translation>
    </message>
    <message>
        <source>&amp;Start Download</source>
        <translation>&amp;Rozpocznij pobieranie</translation>
    </message>
</context>
</TS>
