<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="de">
<context>
    <name>ComparisonMarks</name>
    <message>
        <source>ausgewählt</source>
        <translation>vybraté</translation>
    </message>
    <message>
        <source>nicht ausgewählt</source>
        <translation>nevybraté</translation>
    </message>
    <message>
        <source>(leer)</source>
        <translation>(prázdne)</translation>
    </message>
    <message>
        <source>Unterschiede</source>
        <translation>Rozdiely</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Unterschiede zu %1 (%2)</source>
        <translation>Rozdiely oproti %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ConnectionCheckDialog</name>
    <message>
        <source>„%1“</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>, Seriennummer %1</source>
        <translation>, sériové číslo %1</translation>
    </message>
    <message>
        <source>, Familie %1</source>
        <translation>, rodina %1</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation>neznáma</translation>
    </message>
    <message>
        <source>kein Gerät zum Öffnen</source>
        <translation>žiadne zariadenie na otvorenie</translation>
    </message>
    <message>
        <source>, Treiber %1</source>
        <translation>, ovládač %1</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>žiadny</translation>
    </message>
    <message>
        <source>, Latenz %1 ms</source>
        <translation>, latencia %1 ms</translation>
    </message>
    <message>
        <source>, Zugriff ja</source>
        <translation>, prístup áno</translation>
    </message>
    <message>
        <source>, Zugriff nein</source>
        <translation>, prístup nie</translation>
    </message>
    <message>
        <source>Verbindung prüfen</source>
        <translation>Skontrolovať spojenie</translation>
    </message>
    <message>
        <source>Erneut prüfen</source>
        <translation>Skontrolovať znova</translation>
    </message>
    <message>
        <source>Mit Wählgerät prüfen</source>
        <translation>Skontrolovať s vytáčačom</translation>
    </message>
    <message>
        <source>Öffnet das Wählgerät wie beim Senden und wartet auf seinen Gruß. Das setzt es zurück.</source>
        <translation>Otvorí vytáčač ako pri odosielaní a čaká na jeho pozdrav. Tým sa vytáčač resetuje.</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source>Den Bericht in die Zwischenablage legen, für den Kundendienst.</source>
        <translation>Skopíruje správu do schránky pre zákaznícky servis.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Das Wählgerät ist erreichbar.</source>
        <translation>Vytáčač je dosiahnuteľný.</translation>
    </message>
    <message>
        <source>Das Wählgerät ist nicht erreichbar.</source>
        <translation>Vytáčač nie je dosiahnuteľný.</translation>
    </message>
    <message>
        <source>Kein Problem gefunden.</source>
        <translation>Nenašiel sa žiadny problém.</translation>
    </message>
    <message>
        <source>Abhilfe: %1</source>
        <translation>Náprava: %1</translation>
    </message>
    <message>
        <source>Öffnen wie beim Senden: %1</source>
        <translation>Otvorenie ako pri odosielaní: %1</translation>
    </message>
    <message>
        <source>Das Wählgerät hat sich gemeldet.</source>
        <translation>Vytáčač sa ozval.</translation>
    </message>
    <message>
        <source>Gefundene Geräte</source>
        <translation>Nájdené zariadenia</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>žiadne</translation>
    </message>
    <message>
        <source>das emulierte Wählgerät im Programm, ohne USB</source>
        <translation>emulovaný vytáčač v programe, bez USB</translation>
    </message>
</context>
<context>
    <name>FileDrop</name>
    <message>
        <source>Das ist keine Einstellungsdatei (*.pff) und wird nicht eingefügt.</source>
        <translation>Toto nie je súbor nastavení (*.pff) a nevloží sa.</translation>
    </message>
    <message>
        <source>%1 ist keine Einstellungsdatei (*.pff) und wird nicht eingefügt.</source>
        <translation>%1 nie je súbor nastavení (*.pff) a nevloží sa.</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>Verlauf</source>
        <translation>História</translation>
    </message>
    <message>
        <source>Verlauf der Wählgeräte</source>
        <translation>História vytáčačov</translation>
    </message>
    <message>
        <source>Wählgerät / Zeit</source>
        <translation>Vytáčač / Čas</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Smer</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen</source>
        <translation>&amp;Otvoriť</translation>
    </message>
    <message>
        <source>&amp;Vergleichen</source>
        <translation>&amp;Porovnať</translation>
    </message>
    <message>
        <source>O&amp;rdner öffnen</source>
        <translation>Otvoriť p&amp;riečinok</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Lesen</source>
        <translation>Načítanie</translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Odoslanie</translation>
    </message>
    <message>
        <source>Noch kein Wählgerät gelesen oder gesendet.</source>
        <translation>Zatiaľ nebol načítaný ani odoslaný žiadny vytáčač.</translation>
    </message>
    <message>
        <source>Bitte einen Eintrag wählen.</source>
        <translation>Vyberte, prosím, záznam.</translation>
    </message>
    <message>
        <source>Der Eintrag %1 ist nicht mehr vorhanden.</source>
        <translation>Záznam %1 už neexistuje.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;Súbor</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;Nový</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen …</source>
        <translation>&amp;Otvoriť …</translation>
    </message>
    <message>
        <source>&amp;Zuletzt geöffnet</source>
        <translation>Na&amp;posledy otvorené</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Uložiť</translation>
    </message>
    <message>
        <source>Speichern &amp;unter …</source>
        <translation>Uložiť &amp;ako …</translation>
    </message>
    <message>
        <source>&amp;Drucken …</source>
        <translation>&amp;Tlačiť …</translation>
    </message>
    <message>
        <source>Als &amp;PDF speichern …</source>
        <translation>Uložiť ako P&amp;DF …</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Koniec</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>Úp&amp;ravy</translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Späť</translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>&amp;Znova</translation>
    </message>
    <message>
        <source>&amp;Vergleichen mit Datei …</source>
        <translation>&amp;Porovnať so súborom …</translation>
    </message>
    <message>
        <source>&amp;Markierungen entfernen</source>
        <translation>&amp;Odstrániť označenia</translation>
    </message>
    <message>
        <source>&amp;Wählgerät</source>
        <translation>&amp;Vytáčač</translation>
    </message>
    <message>
        <source>&amp;Senden</source>
        <translation>&amp;Odoslať</translation>
    </message>
    <message>
        <source>&amp;Lesen</source>
        <translation>&amp;Načítať</translation>
    </message>
    <message>
        <source>Mit Wählgerät &amp;vergleichen</source>
        <translation>Porovnať s vy&amp;táčačom</translation>
    </message>
    <message>
        <source>V&amp;erlauf …</source>
        <translation>&amp;História …</translation>
    </message>
    <message>
        <source>Vor dem Senden ver&amp;gleichen</source>
        <translation>Porovnať &amp;pred odoslaním</translation>
    </message>
    <message>
        <source>Verbindung &amp;prüfen …</source>
        <translation>Skontrolovať spo&amp;jenie …</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Pomocník</translation>
    </message>
    <message>
        <source>&amp;Tastenkürzel</source>
        <translation>&amp;Klávesové skratky</translation>
    </message>
    <message>
        <source>Ü&amp;ber rtwprog</source>
        <translation>&amp;O programe rtwprog</translation>
    </message>
    <message>
        <source>&amp;Sprache</source>
        <translation>&amp;Jazyk</translation>
    </message>
    <message>
        <source>Die Sprache wechselt, wenn rtwprog das nächste Mal startet.</source>
        <translation>Jazyk sa zmení pri ďalšom spustení programu rtwprog.</translation>
    </message>
    <message>
        <source>Alt+C	Clear: alle Felder auf ihre Vorgaben
Alt+S	Save: unter einem Namen speichern
Alt+O	Open: Konfigurationsfile öffnen
Alt+R	Read: vom Wählgerät lesen
Alt+E	Send: zum Wählgerät senden

Strg+N	Neu (wie Clear)
Strg+O	Öffnen …
Strg+S	Speichern in die geöffnete Datei
Strg+Umschalt+S	Speichern unter …
Strg+P	Drucken …
Strg+Umschalt+P	Verbindung prüfen …
Strg+Q	Beenden
Strg+Z	Rückgängig
Strg+Y, Strg+Umschalt+Z	Wiederholen
F1	Diese Übersicht

Alt+D, Alt+B, Alt+W, Alt+H	die Menüs Datei, Bearbeiten, Wählgerät, Hilfe
Tab, Umschalt+Tab	zum nächsten, vorigen Feld
Strg+Tab	zur nächsten Seite</source>
        <translation>Alt+M	Vymazať: všetky polia na predvolené hodnoty
Alt+U	Uložiť: uložiť pod novým názvom
Alt+O	Otvoriť: otvoriť konfiguračný súbor
Alt+N	Načítať: načítať z vytáčača
Alt+D	Odoslať: odoslať do vytáčača

Ctrl+N	Nový (ako Vymazať)
Ctrl+O	Otvoriť …
Ctrl+S	Uložiť do otvoreného súboru
Ctrl+Shift+S	Uložiť ako …
Ctrl+P	Tlačiť …
Ctrl+Shift+P	Skontrolovať spojenie …
Ctrl+Q	Koniec
Ctrl+Z	Späť
Ctrl+Y, Ctrl+Shift+Z	Znova
F1	Tento prehľad

Alt+S, Alt+R, Alt+V, Alt+P	ponuky Súbor, Úpravy, Vytáčač, Pomocník
Tab, Shift+Tab	na ďalšie, predchádzajúce pole
Ctrl+Tab	na ďalšiu stranu</translation>
    </message>
    <message>
        <source>rtwprog %1
Programmer für das Wählgerät RTW 53 zem

Lizenz: GPL-3.0-or-later
Handbuch: man rtwprog (und man rtwctl für die Kommandozeile)</source>
        <translation>rtwprog %1
Programátor pre vytáčač RTW 53 zem

Licencia: GPL-3.0-or-later
Príručka: man rtwprog (a man rtwctl pre príkazový riadok)</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Abbrechen</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>SessionEnd</name>
    <message>
        <source>Die Übertragung mit dem Wählgerät wird beendet.</source>
        <translation>Prenos s vytáčačom sa ukončuje.</translation>
    </message>
</context>
<context>
    <name>SheetDocument</name>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Strana %1 z %2</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden.</source>
        <translation>Súbor %1 nemožno zapísať.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Verbindung prüfen</source>
        <translation>Skontrolovať spojenie</translation>
    </message>
    <message>
        <source>Statuszeile</source>
        <translation>Stavový riadok</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>Bez názvu</translation>
    </message>
    <message>
        <source>● geändert</source>
        <translation>● zmenené</translation>
    </message>
    <message>
        <source>Die Konfiguration weicht von der zuletzt geöffneten, gespeicherten, gelesenen oder gesendeten ab.</source>
        <translation>Konfigurácia sa líši od naposledy otvorenej, uloženej, načítanej alebo odoslanej.</translation>
    </message>
</context>
<context>
    <name>TfMain</name>
    <message>
        <source>automatisch</source>
        <translation>automaticky</translation>
    </message>
    <message>
        <source>emuliertes Gerät</source>
        <translation>emulovaný vytáčač</translation>
    </message>
    <message>
        <source>Dialer RTW files (*.pff) (*.pff)</source>
        <translation>Súbory vytáčača RTW (*.pff) (*.pff)</translation>
    </message>
    <message>
        <source>All files (*.*) (*)</source>
        <translation>Všetky súbory (*.*) (*)</translation>
    </message>
    <message>
        <source>Programmer für RTW 53  zem - USB</source>
        <translation>Programátor pre RTW 53  zem - USB</translation>
    </message>
    <message>
        <source>Die Datei %1 wurde seit dem Öffnen von einem anderen Programm geändert. Soll sie trotzdem überschrieben werden? Die Änderungen des anderen Programms gehen dann verloren.</source>
        <translation>Súbor %1 od otvorenia zmenil iný program. Prepísať ho aj tak? Zmeny iného programu sa potom stratia.</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>Vy&amp;mazať</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložiť</translation>
    </message>
    <message>
        <source>Speichert die derzeitige Konfiguration auf der Festplatte (Alt+S)</source>
        <translation>Uloží aktuálnu konfiguráciu na disk (Alt+U)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otvoriť</translation>
    </message>
    <message>
        <source>Ladet ein Konfigurationsfile von der Festplatte in das Programm (Alt+O)</source>
        <translation>Načíta konfiguračný súbor z disku do programu (Alt+O)</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <translation>&amp;Načítať</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>O&amp;doslať</translation>
    </message>
    <message>
        <source>Sendet das Konfigurationsfile zum Wählgerät (Alt+E)</source>
        <translation>Odošle konfiguračný súbor do vytáčača (Alt+D)</translation>
    </message>
    <message>
        <source>Keine Unterschiede.</source>
        <translation>Žiadne rozdiely.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden.</source>
        <translation>Súbor %1 nemožno prečítať.</translation>
    </message>
    <message>
        <source>Vergleichen mit Datei</source>
        <translation>Porovnať so súborom</translation>
    </message>
    <message>
        <source>Konfiguration (*.pff);;Alle Dateien (*)</source>
        <translation>Konfigurácia (*.pff);;Všetky súbory (*)</translation>
    </message>
    <message>
        <source>Wählgerät</source>
        <translation>Vytáčač</translation>
    </message>
    <message>
        <source>Keine Unterschiede. Trotzdem senden?</source>
        <translation>Žiadne rozdiely. Napriek tomu odoslať?</translation>
    </message>
    <message numerus="yes">
        <source>%n Felder unterscheiden sich vom Wählgerät. Senden?</source>
        <translation>
            <numerusform>%n pole sa líši od vytáčača. Odoslať?</numerusform>
            <numerusform>%n polia sa líšia od vytáčača. Odoslať?</numerusform>
            <numerusform>%n polí sa líši od vytáčača. Odoslať?</numerusform>
        </translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Odoslať</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Es ist kein Drucker eingerichtet. Die Übersicht kann mit „Als PDF speichern…“ gesichert werden.</source>
        <translation>Nie je nastavená žiadna tlačiareň. Prehľad možno uložiť cez „Uložiť ako PDF…“.</translation>
    </message>
    <message>
        <source>Konfiguration des Wählgeräts</source>
        <translation>Konfigurácia vytáčača</translation>
    </message>
    <message>
        <source>Als PDF speichern</source>
        <translation>Uložiť ako PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Verbindung: %1</source>
        <translation>Spojenie: %1</translation>
    </message>
    <message>
        <source>Senden gelungen um %1</source>
        <translation>Odoslanie úspešné o %1</translation>
    </message>
    <message>
        <source>Lesen gelungen um %1</source>
        <translation>Načítanie úspešné o %1</translation>
    </message>
    <message>
        <source>Senden abgebrochen um %1</source>
        <translation>Odoslanie prerušené o %1</translation>
    </message>
    <message>
        <source>Lesen abgebrochen um %1</source>
        <translation>Načítanie prerušené o %1</translation>
    </message>
    <message>
        <source>Senden nicht begonnen um %1</source>
        <translation>Odoslanie nezačaté o %1</translation>
    </message>
    <message>
        <source>Lesen nicht begonnen um %1</source>
        <translation>Načítanie nezačaté o %1</translation>
    </message>
    <message>
        <source>Senden fehlgeschlagen um %1</source>
        <translation>Odoslanie zlyhalo o %1</translation>
    </message>
    <message>
        <source>Lesen fehlgeschlagen um %1</source>
        <translation>Načítanie zlyhalo o %1</translation>
    </message>
    <message>
        <source>Tastenkürzel</source>
        <translation>Klávesové skratky</translation>
    </message>
    <message>
        <source>Über rtwprog</source>
        <translation>O programe rtwprog</translation>
    </message>
    <message>
        <source>Die Übertragung ist gelungen, aber sie konnte nicht im Verlauf des Geräts gesichert werden:
%1</source>
        <translation>Prenos bol úspešný, ale nepodarilo sa ho uložiť do histórie vytáčača:
%1</translation>
    </message>
    <message>
        <source>1 Nummer wurde nicht übernommen:</source>
        <translation>1 číslo nebolo prevzaté:</translation>
    </message>
    <message numerus="yes">
        <source>%n Nummern wurden nicht übernommen:</source>
        <translation>
            <numerusform>%n číslo nebolo prevzaté:</numerusform>
            <numerusform>%n čísla neboli prevzaté:</numerusform>
            <numerusform>%n čísel nebolo prevzatých:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… und %n weitere</source>
        <translation>
            <numerusform>… a ešte %n ďalšie</numerusform>
            <numerusform>… a ešte %n ďalšie</numerusform>
            <numerusform>… a ešte %n ďalších</numerusform>
        </translation>
    </message>
    <message>
        <source>Wiederherstellungsdatei nicht schreibbar: %1</source>
        <translation>Súbor na obnovenie nemožno zapísať: %1</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>Án&amp;o</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>Die Wiederherstellungsdatei %1 ist nicht mehr da: ein anderes Fenster hat sie schon übernommen oder beiseitegelegt. Es wurde nichts geändert.</source>
        <translation>Súbor na obnovenie %1 už neexistuje: iné okno ho už prevzalo alebo odložilo. Nič sa nezmenilo.</translation>
    </message>
    <message>
        <source>Die Wiederherstellungsdatei %1 kann nicht ganz gelesen werden. Es wurde nichts geändert.</source>
        <translation>Súbor na obnovenie %1 sa nedá prečítať celý. Nič sa nezmenilo.</translation>
    </message>
    <message>
        <source>die Konfigurationsdatei</source>
        <translation>konfiguračný súbor</translation>
    </message>
    <message>
        <source>Die PDF-Datei</source>
        <translation>Súbor PDF</translation>
    </message>
</context>
<context>
    <name>TfRead</name>
    <message>
        <source>Laden Daten von der Wählgerät</source>
        <translation>Načítanie údajov z vytáčača</translation>
    </message>
    <message>
        <source>Laden daten.Bitte warten...</source>
        <translation>Načítavam údaje. Čakajte...</translation>
    </message>
</context>
<context>
    <name>TfSend</name>
    <message>
        <source>Sende Daten an das Wählgerät</source>
        <translation>Odosielanie údajov do vytáčača</translation>
    </message>
    <message>
        <source>Sende daten.Bitte warten....</source>
        <translation>Odosielam údaje. Čakajte...</translation>
    </message>
</context>
</TS>
