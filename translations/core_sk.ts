<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="de">
<context>
    <name>Command files</name>
    <message>
        <source>%1 %2 ist dieselbe Datei wie %3 %4; jede Ausgabe braucht eine eigene Datei. Nichts wurde verändert.</source>
        <translation>%1 %2 je ten istý súbor ako %3 %4; každý výstup potrebuje vlastný súbor. Nič sa nezmenilo.</translation>
    </message>
    <message>
        <source>%1 gibt es nicht</source>
        <translation>%1 neexistuje</translation>
    </message>
    <message>
        <source>%1 ist zu groß für eine Einstellungsdatei</source>
        <translation>%1 je príliš veľký na súbor nastavení</translation>
    </message>
    <message>
        <source>%1 kann nicht gelesen werden</source>
        <translation>%1 sa nedá prečítať</translation>
    </message>
    <message>
        <source>Hinweis: %1</source>
        <translation>poznámka: %1</translation>
    </message>
</context>
<context>
    <name>Connect</name>
    <message>
        <source>Nicht verbunden Wählgerät!</source>
        <translation>Vytáčač nie je pripojený!</translation>
    </message>
    <message>
        <source>Verbindung vergeblich !</source>
        <translation>Pripojenie zlyhalo!</translation>
    </message>
    <message>
        <source>Beschädigt Schaltungen !</source>
        <translation>Poškodené obvody!</translation>
    </message>
    <message>
        <source>Falsche USB-Gerät !</source>
        <translation>Nesprávne USB zariadenie!</translation>
    </message>
    <message>
        <source>reset error?</source>
        <translation>chyba pri resetovaní?</translation>
    </message>
</context>
<context>
    <name>Diagnosis</name>
    <message>
        <source>ein anderes Programm</source>
        <translation>iný program</translation>
    </message>
    <message>
        <source>unbekannt (PID %1)</source>
        <translation>neznámy (PID %1)</translation>
    </message>
    <message>
        <source>%1 (PID %2)</source>
        <translation>%1 (PID %2)</translation>
    </message>
    <message>
        <source>Die mitgelieferte udev-Regel 60-rtw53.rules einrichten (das Paket legt sie nach /usr/lib/udev/rules.d; aus den Quellen: sudo cp packaging/60-rtw53.rules /etc/udev/rules.d/), dann: sudo udevadm control --reload-rules &amp;&amp; sudo udevadm trigger. Oder: sudo usermod -aG %1 $USER, danach neu anmelden.</source>
        <translation>Nainštalujte dodávané pravidlo udev 60-rtw53.rules (balík ho ukladá do /usr/lib/udev/rules.d; zo zdrojových kódov: sudo cp packaging/60-rtw53.rules /etc/udev/rules.d/), potom: sudo udevadm control --reload-rules &amp;&amp; sudo udevadm trigger. Alebo: sudo usermod -aG %1 $USER, potom sa znova prihláste.</translation>
    </message>
    <message>
        <source>Der Chip meldet die Produkt-ID 0000 statt 6001: ein Treiber hat sie gelöscht, wie es der Treiber des Herstellers mit nachgemachten Chips tut. So erkennt ihn kein Treiber.</source>
        <translation>Čip hlási ID produktu 0000 namiesto 6001: ovládač ho vymazal, ako to robí ovládač výrobcu s napodobneninami čipov. Takto ho nerozpozná žiadny ovládač.</translation>
    </message>
    <message>
        <source>Die Produkt-ID im EEPROM des Chips wieder auf 6001 setzen (unter Linux mit ftdi_eeprom aus dem Paket ftdi-eeprom) oder den Chip tauschen.</source>
        <translation>Nastavte ID produktu v EEPROM čipu späť na 6001 (v Linuxe pomocou ftdi_eeprom z balíka ftdi-eeprom) alebo čip vymeňte.</translation>
    </message>
    <message>
        <source>Der Chip nennt sich „%1“ statt „%2“: das ist nicht der Chip des Wählgeräts.</source>
        <translation>Čip sa nazýva „%1“ namiesto „%2“: to nie je čip vytáčača.</translation>
    </message>
    <message>
        <source>Das Wählgerät anschließen. Ist es doch das Wählgerät, wurde der Name im EEPROM seines Chips geändert: ihn wieder auf „%1“ setzen.</source>
        <translation>Pripojte vytáčač. Ak je to predsa len vytáčač, názov v EEPROM jeho čipu bol zmenený: nastavte ho späť na „%1“.</translation>
    </message>
    <message>
        <source>Der Chip ist ein FT%1, das Wählgerät hat einen FT232R.</source>
        <translation>Čip je FT%1, vytáčač má FT232R.</translation>
    </message>
    <message>
        <source>Der Chip ist aus keiner bekannten Familie, das Wählgerät hat einen FT232R.</source>
        <translation>Čip nepatrí do žiadnej známej rodiny, vytáčač má FT232R.</translation>
    </message>
    <message>
        <source>Das Wählgerät anschließen; ein anderes FTDI-Gerät mit demselben Namen abziehen.</source>
        <translation>Pripojte vytáčač; odpojte iné zariadenie FTDI s rovnakým názvom.</translation>
    </message>
    <message>
        <source>An den Chip ist kein Treiber gebunden (ftdi_sio): es gibt kein serielles Gerät für ihn.</source>
        <translation>K čipu nie je priradený žiadny ovládač (ftdi_sio): neexistuje preň sériové zariadenie.</translation>
    </message>
    <message>
        <source>libftdi1 erreicht den Chip auch so. Für das serielle Gerät: sudo modprobe ftdi_sio, dann das Kabel abziehen und wieder anstecken.</source>
        <translation>libftdi1 sa k čipu dostane aj tak. Pre sériové zariadenie: sudo modprobe ftdi_sio, potom kábel odpojte a znova pripojte.</translation>
    </message>
    <message>
        <source>Dieser Benutzer darf %1 nicht öffnen.</source>
        <translation>Tento používateľ nesmie otvoriť %1.</translation>
    </message>
    <message>
        <source>ModemManager hält %1 offen und fragt den Chip mit AT-Befehlen ab (PID %2).</source>
        <translation>ModemManager drží zariadenie %1 otvorené a posiela čipu príkazy AT (PID %2).</translation>
    </message>
    <message>
        <source>sudo systemctl stop ModemManager. Auf Dauer hält die mitgelieferte udev-Regel 60-rtw53.rules ModemManager vom Wählgerät fern.</source>
        <translation>sudo systemctl stop ModemManager. Natrvalo drží ModemManager mimo vytáčača dodávané pravidlo udev 60-rtw53.rules.</translation>
    </message>
    <message>
        <source>%1 ist schon geöffnet von: %2.</source>
        <translation>Zariadenie %1 je už otvorené v: %2.</translation>
    </message>
    <message>
        <source>Dieses Programm beenden, dann erneut prüfen.</source>
        <translation>Ukončite tento program a potom skontrolujte znova.</translation>
    </message>
    <message>
        <source>Das Wählgerät hat sich nach dem Öffnen nicht gemeldet.</source>
        <translation>Vytáčač sa po otvorení neozval.</translation>
    </message>
    <message>
        <source>Prüfen, ob das Wählgerät eingeschaltet ist und das Kabel an beiden Enden steckt; dann erneut prüfen.</source>
        <translation>Skontrolujte, či je vytáčač zapnutý a kábel zapojený na oboch koncoch; potom skontrolujte znova.</translation>
    </message>
    <message>
        <source>Am Anschluss meldet sich ein anderes Gerät: es sendet nicht den Gruß des Wählgeräts.</source>
        <translation>Na porte sa ozýva iné zariadenie: neposiela pozdrav vytáčača.</translation>
    </message>
    <message>
        <source>Das Wählgerät anschließen und prüfen, dass kein anderes Gerät an diesem Anschluss hängt.</source>
        <translation>Pripojte vytáčač a skontrolujte, či na tomto porte nie je iné zariadenie.</translation>
    </message>
    <message>
        <source>Kein USB-Seriell-Chip von FTDI gefunden: das Wählgerät ist nicht angeschlossen, nicht eingeschaltet oder das Kabel ist defekt.</source>
        <translation>Nenašiel sa žiadny sériový USB čip od FTDI: vytáčač nie je pripojený, nie je zapnutý alebo je kábel chybný.</translation>
    </message>
    <message>
        <source>Das Wählgerät mit dem USB-Kabel anschließen und einschalten; eine andere USB-Buchse oder ein anderes Kabel versuchen.</source>
        <translation>Pripojte vytáčač USB káblom a zapnite ho; skúste iný USB konektor alebo iný kábel.</translation>
    </message>
    <message>
        <source>Das Gerät %1 gibt es nicht.</source>
        <translation>Zariadenie %1 neexistuje.</translation>
    </message>
    <message>
        <source>Den Namen des Anschlusses prüfen, oder ohne --port suchen lassen.</source>
        <translation>Skontrolujte názov portu alebo nechajte hľadať bez --port.</translation>
    </message>
    <message>
        <source>Die Bibliothek %1 des Chip-Herstellers lässt sich nicht laden.</source>
        <translation>Knižnicu %1 od výrobcu čipu sa nedá načítať.</translation>
    </message>
    <message>
        <source>Den Treiber des Chip-Herstellers (FTDI, CDM-Paket) installieren: er bringt %1 mit. Bis dahin geht es nur über den COM-Anschluss.</source>
        <translation>Nainštalujte ovládač výrobcu čipu (FTDI, balík CDM): obsahuje %1. Dovtedy funguje len port COM.</translation>
    </message>
    <message>
        <source>(ohne USB-Angaben)</source>
        <translation>(bez údajov USB)</translation>
    </message>
    <message>
        <source>Seriennummer %1</source>
        <translation>sériové číslo %1</translation>
    </message>
    <message>
        <source>Familie %1</source>
        <translation>rodina %1</translation>
    </message>
    <message>
        <source>Familie unbekannt</source>
        <translation>rodina neznáma</translation>
    </message>
    <message>
        <source>kein Gerät zum Öffnen</source>
        <translation>žiadne zariadenie na otvorenie</translation>
    </message>
    <message>
        <source>Treiber keiner</source>
        <translation>ovládač žiadny</translation>
    </message>
    <message>
        <source>Treiber %1</source>
        <translation>ovládač %1</translation>
    </message>
    <message>
        <source>Latenz %1 ms</source>
        <translation>latencia %1 ms</translation>
    </message>
    <message>
        <source>Zugriff ja</source>
        <translation>prístup áno</translation>
    </message>
    <message>
        <source>Zugriff nein</source>
        <translation>prístup nie</translation>
    </message>
    <message>
        <source>Gefundene Geräte:</source>
        <translation>Nájdené zariadenia:</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>žiadne</translation>
    </message>
    <message>
        <source>Bibliothek des Chip-Herstellers: %1 geladen</source>
        <translation>Knižnica výrobcu čipu: %1 načítaná</translation>
    </message>
    <message>
        <source>Bibliothek des Chip-Herstellers: %1 fehlt</source>
        <translation>Knižnica výrobcu čipu: %1 chýba</translation>
    </message>
    <message>
        <source>ModemManager läuft (PID %1).</source>
        <translation>ModemManager beží (PID %1).</translation>
    </message>
    <message>
        <source>Welche Programme anderer Benutzer (etwa ModemManager) ein Gerät offen halten, sieht nur root: sudo rtwctl doctor.</source>
        <translation>Ktoré programy iných používateľov (napríklad ModemManager) držia zariadenie otvorené, vidí iba root: sudo rtwctl doctor.</translation>
    </message>
    <message>
        <source>Öffnen wie beim Senden: %1</source>
        <translation>Otvorenie ako pri odosielaní: %1</translation>
    </message>
    <message>
        <source>Gruß des Wählgeräts: keiner</source>
        <translation>Pozdrav vytáčača: žiadny</translation>
    </message>
    <message>
        <source>Gruß des Wählgeräts: „%1“</source>
        <translation>Pozdrav vytáčača: „%1“</translation>
    </message>
    <message>
        <source>Probleme:</source>
        <translation>Problémy:</translation>
    </message>
    <message>
        <source>Abhilfe: %1</source>
        <translation>Náprava: %1</translation>
    </message>
    <message>
        <source>Ergebnis: Das Wählgerät ist erreichbar.</source>
        <translation>Výsledok: Vytáčač je dostupný.</translation>
    </message>
    <message>
        <source>Ergebnis: Das Wählgerät ist nicht erreichbar.</source>
        <translation>Výsledok: Vytáčač nie je dostupný.</translation>
    </message>
    <message>
        <source>%1 ist kein serielles Gerät: dort kann kein Wählgerät antworten.</source>
        <translation>%1 nie je sériové zariadenie: nemôže tam odpovedať žiadny vytáčač.</translation>
    </message>
    <message>
        <source>Den Anschluss des Wählgeräts angeben (etwa /dev/ttyUSB0 oder seinen Namen unter /dev/serial/by-id), oder ohne --port suchen lassen.</source>
        <translation>Zadajte port vytáčača (napríklad /dev/ttyUSB0 alebo jeho názov v /dev/serial/by-id) alebo nechajte hľadať bez --port.</translation>
    </message>
    <message>
        <source>Keine der Prüfungen zeigt, warum das Wählgerät nicht erreichbar ist.</source>
        <translation>Žiadna z kontrol neukazuje, prečo vytáčač nie je dosiahnuteľný.</translation>
    </message>
    <message>
        <source>Das USB-Kabel abziehen und wieder anstecken, dann erneut prüfen. Hilft das nicht, diesen Bericht an den Kundendienst geben.</source>
        <translation>Odpojte kábel USB a znova ho zapojte, potom skontrolujte znova. Ak to nepomôže, odovzdajte túto správu zákazníckemu servisu.</translation>
    </message>
    <message>
        <source>das emulierte Wählgerät im Programm, ohne USB</source>
        <translation>emulovaný vytáčač v programe, bez USB</translation>
    </message>
    <message>
        <source>Anleitung: Kapitel „Wenn das Wählgerät nicht erreichbar ist“, Abschnitt „(%1)“</source>
        <translation>Návod: kapitola „Keď vytáčač nie je dosiahnuteľný“, časť „(%1)“</translation>
    </message>
</context>
<context>
    <name>Differences</name>
    <message>
        <source>ausgewählt</source>
        <translation>vybrané</translation>
    </message>
    <message>
        <source>nicht ausgewählt</source>
        <translation>nevybrané</translation>
    </message>
    <message>
        <source>%1: %2 | %3 (ab Zeichen %4)</source>
        <translation>%1: %2 | %3 (od znaku %4)</translation>
    </message>
</context>
<context>
    <name>Emulated unit</name>
    <message>
        <source>Speicherdatei nicht lesbar: %1</source>
        <translation>Súbor pamäte sa nedá prečítať: %1</translation>
    </message>
    <message>
        <source>Speicherdatei hat nicht genau 4096 Bytes: %1</source>
        <translation>Súbor pamäte nemá presne 4096 bajtov: %1</translation>
    </message>
    <message>
        <source>Speicherdatei nicht schreibbar: %1</source>
        <translation>Do súboru pamäte sa nedá zapisovať: %1</translation>
    </message>
    <message>
        <source>Pseudo-Terminal: %1: %2</source>
        <translation>Pseudoterminál: %1: %2</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>Tel. Nr. für SMS-Versand</source>
        <translation>Tel. č. pre odosielanie SMS</translation>
    </message>
    <message>
        <source>Tel. Nr. für Status-SMS </source>
        <translation>Tel. č. pre stavové SMS </translation>
    </message>
    <message>
        <source>Text Nachricht mit Status-Meldungen an folgende Nummern</source>
        <translation>Textová správa s hláseniami o stave na tieto čísla</translation>
    </message>
    <message>
        <source>SMS für Ausgang Fernsteuerung</source>
        <translation>SMS pre diaľkové ovládanie výstupov</translation>
    </message>
    <message>
        <source>Telefon Nummern für Ausgang Fernsteuerung</source>
        <translation>Telefónne čísla pre diaľkové ovládanie výstupov</translation>
    </message>
    <message>
        <source>{n}. Eingang</source>
        <translation>{n}. vstup</translation>
    </message>
    <message>
        <source>{n}.Ausgang</source>
        <translation>{n}. výstup</translation>
    </message>
    <message>
        <source>SMS für {n}.Ausgang Fernsteuerung</source>
        <translation>SMS pre diaľkové ovládanie {n}. výstupu</translation>
    </message>
    <message>
        <source>{n}.Ausgang - Empfang</source>
        <translation>{n}. výstup - príjem</translation>
    </message>
    <message>
        <source>Telefon Nummern für {n}.Ausgang Empfang-Fernsteuerung</source>
        <translation>Telefónne čísla, ktoré ovládajú {n}. výstup prezvonením</translation>
    </message>
    <message>
        <source>{n}.Ausgang - SMS</source>
        <translation>{n}. výstup - SMS</translation>
    </message>
    <message>
        <source>Telefon Nummern für {n}.Ausgang SMS-Fernsteuerung</source>
        <translation>Telefónne čísla, ktoré ovládajú {n}. výstup cez SMS</translation>
    </message>
    <message>
        <source>{k}.Nummer</source>
        <translation>{k}. číslo</translation>
    </message>
    <message>
        <source>Telefon Nummer an welche Info bei Statusänderung der Eingänge versendet wird</source>
        <translation>Telefónne číslo, ktorému sa pošle správa pri zmene stavu vstupov</translation>
    </message>
    <message>
        <source>Text SMS
bei Eingang
Auslösen</source>
        <translation>Text SMS
pri aktivácii
vstupu</translation>
    </message>
    <message>
        <source>Text Nachricht, welche bei einer Zustandsänderung gesendet wird</source>
        <translation>Textová správa, ktorá sa pošle pri zmene stavu</translation>
    </message>
    <message>
        <source>Text SMS
bei Eingang
Rücksetzen</source>
        <translation>Text SMS
pri deaktivácii
vstupu</translation>
    </message>
    <message>
        <source>Text SMS
- einschalten</source>
        <translation>Text SMS
- zapnúť</translation>
    </message>
    <message>
        <source>Text SMS für {n}.Ausgang einschalten</source>
        <translation>Text SMS, ktorý zapne {n}. výstup</translation>
    </message>
    <message>
        <source>Text SMS
- auschalten</source>
        <translation>Text SMS
- vypnúť</translation>
    </message>
    <message>
        <source>Text SMS für {n}.Ausgang auschalten</source>
        <translation>Text SMS, ktorý vypne {n}. výstup</translation>
    </message>
    <message>
        <source>DTMF-Code einschalten</source>
        <translation>DTMF kód na zapnutie</translation>
    </message>
    <message>
        <source>DTMF-Code auschalten</source>
        <translation>DTMF kód na vypnutie</translation>
    </message>
    <message>
        <source>{k}.Num.</source>
        <translation>{k}. č.</translation>
    </message>
    <message>
        <source>Tel. Nr. für Sprachnachrichten</source>
        <translation>Tel. č. pre hlasové správy</translation>
    </message>
    <message>
        <source>Telefon Nummern welche zum Empfang der Sprachnachrichten berechtigt sind</source>
        <translation>Telefónne čísla oprávnené prijímať hlasové správy</translation>
    </message>
    <message>
        <source>Senden Alle:</source>
        <translation>Posielať každých:</translation>
    </message>
    <message>
        <source>Tage</source>
        <translation>dní</translation>
    </message>
    <message>
        <source>In welchen Abständen (in Tagen) wird die Status-SMS versendet</source>
        <translation>V akých intervaloch (v dňoch) sa posiela stavová SMS</translation>
    </message>
    <message>
        <source>Zeitpunkt:</source>
        <translation>Čas:</translation>
    </message>
    <message>
        <source>00:Uhr</source>
        <translation>hod.</translation>
    </message>
    <message>
        <source>Zeit, wann eine autom. Status-SMS versendet wird</source>
        <translation>Čas, kedy sa pošle automatická stavová SMS</translation>
    </message>
    <message>
        <source>Einschaltdauer (sek.)</source>
        <translation>Doba zopnutia (s)</translation>
    </message>
    <message>
        <source>Einschaltdauer {n}. Ausgang</source>
        <translation>Doba zopnutia {n}. výstupu</translation>
    </message>
    <message>
        <source>Verzögerung (sek.)</source>
        <translation>Oneskorenie (s)</translation>
    </message>
    <message>
        <source>Mindestdauer des Trigger-Impuls aktiviert den Eintrag in Sekunden</source>
        <translation>Najkratšia dĺžka spúšťacieho impulzu v sekundách, ktorá aktivuje vstup</translation>
    </message>
    <message>
        <source>Kredit</source>
        <translation>Kredit</translation>
    </message>
    <message>
        <source>Art der Eingang</source>
        <translation>Typ vstupu</translation>
    </message>
    <message>
        <source>5 Nummer</source>
        <translation>5. číslo</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Kein Ordner für den Verlauf bekannt (HOME ist nicht gesetzt)</source>
        <translation>Nie je známy žiadny priečinok pre históriu (HOME nie je nastavené)</translation>
    </message>
    <message>
        <source>Der Ordner für den Verlauf kann nicht angelegt werden: %1</source>
        <translation>Priečinok pre históriu sa nedá vytvoriť: %1</translation>
    </message>
    <message>
        <source>Der Ordner des Geräts im Verlauf ist ein symbolischer Verweis, dem der Verlauf nicht folgt: %1</source>
        <translation>Priečinok zariadenia v histórii je symbolický odkaz, ktorý história nenasleduje: %1</translation>
    </message>
    <message>
        <source>Der Verlauf kann nicht weiterzählen: %1 trägt schon die höchste Nummer.</source>
        <translation>História nemôže číslovať ďalej: %1 už má najvyššie číslo.</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>enthält keine Ziffern</source>
        <translation>neobsahuje žiadne číslice</translation>
    </message>
    <message>
        <source>enthält das Zeichen „%1“, das in keiner Telefonnummer steht</source>
        <translation>obsahuje znak „%1“, ktorý v telefónnom čísle nemôže byť</translation>
    </message>
    <message>
        <source>ist mit %1 Zeichen zu lang, ein Eintrag fasst %2</source>
        <translation>je príliš dlhý (%1 znakov), položka pojme %2</translation>
    </message>
    <message>
        <source>steht schon in Eintrag %1</source>
        <translation>už je v položke %1</translation>
    </message>
    <message>
        <source>steht schon in Zeile %1</source>
        <translation>už je na riadku %1</translation>
    </message>
    <message>
        <source>Zeile %1 kann nicht gelesen werden: ein Anführungszeichen wird nicht geschlossen</source>
        <translation>Riadok %1 sa nedá prečítať: úvodzovky nie sú uzavreté</translation>
    </message>
    <message>
        <source>Zeile %1 „%2“ in Eintrag %3</source>
        <translation>Riadok %1 „%2“ v položke %3</translation>
    </message>
    <message>
        <source>Zeile %1 „%2“ als „%3“ in Eintrag %4</source>
        <translation>Riadok %1 „%2“ ako „%3“ v položke %4</translation>
    </message>
    <message>
        <source>Zeile %1 „%2“ %3</source>
        <translation>Riadok %1 „%2“ %3</translation>
    </message>
    <message>
        <source>Zeile %1 „%2“ hat keinen Platz mehr, die Liste fasst %3 Nummern</source>
        <translation>Riadok %1 „%2“ sa už nezmestí, zoznam pojme %3 čísel</translation>
    </message>
</context>
<context>
    <name>Recent files</name>
    <message>
        <source>Die Datei „%1“ gibt es nicht mehr. Sie wird aus der Liste der zuletzt geöffneten Dateien entfernt.</source>
        <translation>Súbor „%1“ už neexistuje. Odstráni sa zo zoznamu naposledy otvorených súborov.</translation>
    </message>
    <message>
        <source>„%1“ ist jetzt ein Ordner und keine Konfigurationsdatei.</source>
        <translation>„%1“ je teraz priečinok, a nie konfiguračný súbor.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gelesen werden (keine Berechtigung oder kein gewöhnliches File).</source>
        <translation>Súbor „%1“ sa nedá prečítať (chýba oprávnenie alebo to nie je obyčajný súbor).</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>kein Ordner für die Wiederherstellungsdatei</source>
        <translation>žiadny priečinok pre súbor obnovy</translation>
    </message>
    <message>
        <source>Die Konfiguration vom %1 %2 wurde nicht gespeichert. Wiederherstellen?</source>
        <translation>Konfigurácia z %1 %2 nebola uložená. Obnoviť?</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Fehlerbericht des Programmers für RTW 53</source>
        <translation>Chybové hlásenie programátora pre RTW 53</translation>
    </message>
    <message>
        <source>Programm: %1 (gebaut mit %2)</source>
        <translation>Program: %1 (zostavený s %2)</translation>
    </message>
    <message>
        <source>System: %1</source>
        <translation>Systém: %1</translation>
    </message>
    <message>
        <source>Oberfläche: %1</source>
        <translation>Rozhranie: %1</translation>
    </message>
    <message>
        <source>Sprache: %1</source>
        <translation>Jazyk: %1</translation>
    </message>
    <message>
        <source>Verbindung (wie „rtwctl doctor --json“):</source>
        <translation>Spojenie (ako „rtwctl doctor --json“):</translation>
    </message>
    <message>
        <source>Letzte Übertragungen (aus dem Verlauf, die neueste zuerst):</source>
        <translation>Posledné prenosy (z histórie, najnovší prvý):</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>žiadne</translation>
    </message>
    <message>
        <source>Letzte Meldungen des Fensters (Ziffernfolgen unkenntlich):</source>
        <translation>Posledné hlásenia okna (postupnosti číslic nečitateľné):</translation>
    </message>
    <message>
        <source>Konfiguration aus %1, auf Wunsch beigelegt, mit Telefonnummern und Codes:</source>
        <translation>Konfigurácia z %1, priložená na želanie, s telefónnymi číslami a kódmi:</translation>
    </message>
    <message>
        <source>Konfiguration: nicht beigelegt (sie enthält Telefonnummern und Codes).</source>
        <translation>Konfigurácia: nepriložená (obsahuje telefónne čísla a kódy).</translation>
    </message>
    <message>
        <source>Protokolle der letzten Verbindungen zum Wählgerät, die neueste zuerst (Bytes nur gezählt):</source>
        <translation>Protokoly posledných spojení s vytáčačom, najnovší prvý (bajty len spočítané):</translation>
    </message>
</context>
<context>
    <name>Settings files</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Do súboru %1 sa nedá zapisovať</translation>
    </message>
    <message>
        <source>Die Datei %1 beginnt mit einer UTF-8-Kennung; der erste Abschnitt wird übergangen.</source>
        <translation>Súbor %1 začína značkou UTF-8; prvá sekcia sa preskočí.</translation>
    </message>
    <message>
        <source>ihre symbolischen Verknüpfungen bilden eine Schleife</source>
        <translation>jeho symbolické odkazy tvoria slučku</translation>
    </message>
    <message>
        <source>der Name bezeichnet einen Ordner</source>
        <translation>označuje priečinok</translation>
    </message>
    <message>
        <source>sie ist größer als %1 Bytes, zu groß für eine Einstellungsdatei</source>
        <translation>je väčší ako %1 bajtov, príliš veľký na súbor nastavení</translation>
    </message>
    <message>
        <source>das ist ein Ordner</source>
        <translation>je to priečinok</translation>
    </message>
    <message>
        <source>das ist keine gewöhnliche Datei</source>
        <translation>nie je to obyčajný súbor</translation>
    </message>
    <message>
        <source>sie kann nicht gelesen und geschrieben werden</source>
        <translation>nedá sa čítať a zapisovať</translation>
    </message>
    <message>
        <source>ihr Ordner existiert nicht</source>
        <translation>jeho priečinok neexistuje</translation>
    </message>
    <message>
        <source>in ihren Ordner kann nicht geschrieben werden</source>
        <translation>do jeho priečinka sa nedá zapisovať</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Konfiguration des Wählgeräts</source>
        <translation>Konfigurácia vytáčača</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Súbor</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>%1:00 Uhr</source>
        <translation>%1:00 hod.</translation>
    </message>
    <message>
        <source>Fingerabdruck</source>
        <translation>Odtlačok</translation>
    </message>
    <message>
        <source>Kunde</source>
        <translation>Zákazník</translation>
    </message>
    <message>
        <source>Anlage/Standort</source>
        <translation>Zariadenie/miesto</translation>
    </message>
    <message>
        <source>Errichter</source>
        <translation>Inštalatér</translation>
    </message>
    <message>
        <source>Seriennummer des Wählgeräts</source>
        <translation>Sériové číslo vytáčača</translation>
    </message>
    <message>
        <source>Ort, Datum</source>
        <translation>Miesto, dátum</translation>
    </message>
    <message>
        <source>Unterschrift Errichter</source>
        <translation>Podpis inštalatéra</translation>
    </message>
    <message>
        <source>Unterschrift Kunde</source>
        <translation>Podpis zákazníka</translation>
    </message>
    <message>
        <source>Fingerabdruck: %1</source>
        <translation>Odtlačok: %1</translation>
    </message>
</context>
<context>
    <name>Transfers</name>
    <message>
        <source>Sende Daten</source>
        <translation>Odosielam údaje</translation>
    </message>
    <message>
        <source>Laden Daten</source>
        <translation>Čítam údaje</translation>
    </message>
    <message>
        <source>Enwarte ich Antwort...</source>
        <translation>Čakám na odpoveď...</translation>
    </message>
    <message>
        <source>Sende Daten.Bitte warten...</source>
        <translation>Odosielam údaje. Čakajte, prosím...</translation>
    </message>
    <message>
        <source>Laden Daten.Bitte warten...</source>
        <translation>Čítam údaje. Čakajte, prosím...</translation>
    </message>
    <message>
        <source>Falsche USB-Gerät !</source>
        <translation>Nesprávne USB zariadenie!</translation>
    </message>
    <message>
        <source>Die Konfiguration kann nicht gesendet werden:</source>
        <translation>Konfiguráciu nie je možné odoslať:</translation>
    </message>
    <message>
        <source>Das Wählgerät hat die Konfiguration nicht vollständig gesendet. Die Konfiguration wurde nicht gelesen!</source>
        <translation>Vytáčač neodoslal celú konfiguráciu. Konfigurácia nebola prečítaná!</translation>
    </message>
    <message>
        <source>Die Konfiguration wurde nicht vollständig gesendet!</source>
        <translation>Konfigurácia nebola odoslaná celá!</translation>
    </message>
    <message>
        <source>Die Konfiguration wurde nicht gelesen!</source>
        <translation>Konfigurácia nebola prečítaná!</translation>
    </message>
    <message>
        <source>Das Wählgerät antwortet nicht. Die Konfiguration wurde nicht vollständig gesendet!</source>
        <translation>Vytáčač neodpovedá. Konfigurácia nebola odoslaná celá!</translation>
    </message>
    <message>
        <source>Das Wählgerät antwortet nicht. Die Konfiguration wurde nicht gelesen!</source>
        <translation>Vytáčač neodpovedá. Konfigurácia nebola prečítaná!</translation>
    </message>
</context>
<context>
    <name>Validation</name>
    <message>
        <source>%1 (in der Datei: %2): %3</source>
        <translation>%1 (v súbore: %2): %3</translation>
    </message>
    <message>
        <source>Es ist keine Zahl eingetragen.</source>
        <translation>Nie je zadané žiadne číslo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine ganze Zahl.</source>
        <translation>&quot;%1&quot; nie je celé číslo.</translation>
    </message>
    <message>
        <source>Der Wert %1 liegt nicht zwischen %2 und %3.</source>
        <translation>Hodnota %1 nie je medzi %2 a %3.</translation>
    </message>
    <message>
        <source>Der Text ist %1 Zeichen lang, höchstens %2 sind möglich.</source>
        <translation>Text má %1 znakov, možných je najviac %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine Telefonnummer: erlaubt sind nur Ziffern und +.</source>
        <translation>&quot;%1&quot; nie je telefónne číslo: povolené sú len číslice a +.</translation>
    </message>
</context>
<context>
    <name>rtwctl</name>
    <message>
        <source>in der Sprache LANG: de, en oder sk (sonst die des Systems)</source>
        <translation>jazyk LANG: de, en alebo sk (predvolený: jazyk systému)</translation>
    </message>
    <message>
        <source>Aufruf: rtwctl COMMAND [OPTIONS] [OPERANDS]
        rtwctl COMMAND --help

</source>
        <translation>Použitie: rtwctl PRÍKAZ [VOĽBY] [OPERANDY]
          rtwctl PRÍKAZ --help

</translation>
    </message>
    <message>
        <source>Das Befehlszeilenwerkzeug zum Programmierer, für Skripte: Einstellungsdateien (.pff),
das Speicherabbild des Wählgeräts, Senden und Lesen, und ein nachgebildetes Wählgerät.

</source>
        <translation>Príkazový riadok programátora, pre skripty: súbory nastavení (.pff), obraz pamäte
vytáčača, odosielanie a čítanie a emulovaný vytáčač.

</translation>
    </message>
    <message>
        <source>Befehle:
</source>
        <translation>Príkazy:
</translation>
    </message>
    <message>
        <source>
Optionen:
</source>
        <translation>
Voľby:
</translation>
    </message>
    <message>
        <source>  -h, --help       diese Hilfe zeigen
      --version    die Version zeigen
      --lang LANG  %1

</source>
        <translation>  -h, --help       zobraziť tohto pomocníka
      --version    zobraziť verziu
      --lang LANG  %1

</translation>
    </message>
    <message>
        <source>Rückgabewert: 0 erledigt, 1 Probleme gefunden, Wählgerät nicht erreichbar oder
Übertragung gescheitert, 2 falscher Aufruf oder eine Datei, die nicht gelesen oder
geschrieben werden kann.
</source>
        <translation>Návratový kód: 0 hotovo, 1 nájdené problémy, vytáčač nedostupný alebo prenos zlyhal,
2 nesprávne použitie alebo súbor, ktorý sa nedá čítať alebo zapísať.
</translation>
    </message>
    <message>
        <source>Aufruf: rtwctl %1</source>
        <translation>Použitie: rtwctl %1</translation>
    </message>
    <message>
        <source>

Optionen:
</source>
        <translation>

Voľby:
</translation>
    </message>
    <message>
        <source>diese Hilfe zeigen</source>
        <translation>zobraziť tohto pomocníka</translation>
    </message>
    <message>
        <source>Mehr Auskunft gibt „rtwctl --help“.</source>
        <translation>Skúste &apos;rtwctl --help&apos;.</translation>
    </message>
    <message>
        <source>unbekannte Option „%1“</source>
        <translation>neznáma voľba &apos;%1&apos;</translation>
    </message>
    <message>
        <source>die Option „%1“ nimmt keinen Wert</source>
        <translation>voľba &apos;%1&apos; nepripúšťa hodnotu</translation>
    </message>
    <message>
        <source>die Option „%1“ braucht %2</source>
        <translation>voľba &apos;%1&apos; potrebuje %2</translation>
    </message>
    <message>
        <source>es fehlt %1</source>
        <translation>chýba %1</translation>
    </message>
    <message>
        <source>unerwarteter Operand „%1“</source>
        <translation>nečakaný operand &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Mehr Auskunft gibt „rtwctl %1 --help“.</source>
        <translation>Skúste &apos;rtwctl %1 --help&apos;.</translation>
    </message>
    <message>
        <source>Die Sprache „%1“ gibt es nicht; --lang nimmt de, en oder sk.</source>
        <translation>Jazyk „%1“ neexistuje; --lang berie de, en alebo sk.</translation>
    </message>
    <message>
        <source>kein Befehl angegeben</source>
        <translation>nie je zadaný žiadny príkaz</translation>
    </message>
    <message>
        <source>help nimmt einen Befehlsnamen</source>
        <translation>help potrebuje názov jedného príkazu</translation>
    </message>
    <message>
        <source>unbekannter Befehl „%1“</source>
        <translation>neznámy príkaz &apos;%1&apos;</translation>
    </message>
    <message>
        <source>prüfen, ob FILE an das Wählgerät gesendet werden kann</source>
        <translation>skontrolovať, či sa FILE dá odoslať do vytáčača</translation>
    </message>
    <message>
        <source>FILE mit dem Wählgerät vergleichen oder zwei Dateien, nicht beides</source>
        <translation>porovnajte FILE s vytáčačom alebo dva súbory, nie oboje</translation>
    </message>
    <message>
        <source>zwei Dateien angeben oder eine und --port oder --simulate</source>
        <translation>zadajte dva súbory alebo jeden a --port alebo --simulate</translation>
    </message>
    <message>
        <source>zwei Einstellungsdateien vergleichen oder eine Datei mit dem Wählgerät</source>
        <translation>porovnať dva súbory nastavení alebo súbor s vytáčačom</translation>
    </message>
    <message>
        <source>Öffnet beide Dateien wie Open im Fenster und gibt für jedes Feld, dessen Wert sich
unterscheidet, eine Zeile aus, in der Reihenfolge des Fensters: das Feld, wie das
Fenster es nennt (Gruppe / Seite / Beschriftung), dann sein Wert in A und in B. Listen
werden Eintrag für Eintrag verglichen; bei einem SMS-Text wird das erste abweichende
Zeichen genannt. Mit --port oder --simulate statt B wird A mit dem verglichen, was
das Wählgerät enthält: es wird gelesen wie mit Read im Fenster (und im Verlauf des
Wählgeräts aufbewahrt), nichts wird hineingeschrieben.
Rückgabewert 0 bei Gleichheit, 1 bei Unterschieden, 2 bei falschem Aufruf, einer
Datei, die nicht gelesen werden kann, oder einem Wählgerät, das nicht gelesen werden
kann.</source>
        <translation>Otvorí oba súbory ako Otvoriť v okne a pre každé pole s inou hodnotou vypíše jeden
riadok, v poradí okna: pole pomenované tak, ako ho ukazuje okno (skupina / strana /
popis), potom jeho hodnotu v A a v B. Zoznamy sa porovnávajú položka po položke; pri
texte SMS sa uvedie prvý odlišný znak. S --port alebo --simulate namiesto B sa A
porovná s tým, čo má vytáčač: vytáčač sa prečíta ako pri čítaní v okne (a uloží sa do
jeho histórie), nič sa doň nezapíše.
Návratový kód 0, ak sú rovnaké, 1, ak sa líšia, 2 pri nesprávnom použití, súbore,
ktorý sa nedá prečítať, alebo vytáčači, ktorý sa nedá prečítať.</translation>
    </message>
    <message>
        <source>nur diesen COM-Port ansehen (COM3 oder \\.\COM12)</source>
        <translation>pozrieť sa len na tento port COM (COM3 alebo \\.\COM12)</translation>
    </message>
    <message>
        <source>nur dieses serielle Gerät ansehen (ein ttyUSB oder ein Pseudo-Terminal)</source>
        <translation>pozrieť sa len na toto sériové zariadenie (ttyUSB alebo pseudoterminál)</translation>
    </message>
    <message>
        <source>das Wählgerät auch öffnen wie Send und auf seinen Gruß warten (setzt es zurück)</source>
        <translation>otvoriť aj vytáčač ako pri odosielaní a čakať na jeho pozdrav (resetuje ho)</translation>
    </message>
    <message>
        <source>ein JSON-Objekt statt des Berichts ausgeben</source>
        <translation>vypísať namiesto správy jeden objekt JSON</translation>
    </message>
    <message>
        <source>--port braucht den Pfad eines seriellen Geräts</source>
        <translation>--port potrebuje cestu k sériovému zariadeniu</translation>
    </message>
    <message>
        <source>--port nimmt unter Windows einen COM-Port (COM3 oder \\.\COM12), nicht „%1“</source>
        <translation>--port vo Windows berie port COM (COM3 alebo \\.\COM12), nie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>sagen, warum das Wählgerät nicht erreichbar ist und was zu tun ist</source>
        <translation>povedať, prečo je vytáčač nedostupný a čo robiť</translation>
    </message>
    <message>
        <source>Sucht den USB-Seriell-Baustein des Wählgeräts auf jedem Weg, auf dem der Programmierer
es erreicht (die Bibliothek des Chipherstellers, libftdi1, die seriellen Geräte des
Kerneltreibers; unter Windows die COM-Ports), und nennt jedes gefundene FTDI-Gerät und
jedes Problem mit einem Satz und seiner Abhilfe (im JSON auf Deutsch). Nichts wird zum
Schreiben geöffnet und nichts zurückgesetzt, außer mit --probe: dann wird das
Wählgerät geöffnet wie mit Send, was es zurücksetzt, und auf seinen Gruß gewartet.
--json gibt ein Objekt aus: {&quot;reachable&quot;, &quot;devices&quot;: [{&quot;backend&quot;, &quot;vid&quot;, &quot;pid&quot;,
&quot;description&quot;, &quot;serial&quot;, &quot;family&quot;, &quot;node&quot;, &quot;driver&quot;, &quot;latency_ms&quot;, &quot;access&quot;}],
&quot;problems&quot;: [{&quot;code&quot;, &quot;device&quot;, &quot;text&quot;, &quot;remedy&quot;}], &quot;greeting&quot;}.
Rückgabewert 0, wenn das Wählgerät erreichbar ist (mit --probe: wenn es gegrüßt hat),
1 sonst, 2 bei falschem Aufruf.</source>
        <translation>Hľadá sériový USB čip vytáčača všetkými cestami, ktorými ho programátor dosiahne
(knižnica výrobcu čipu, libftdi1, sériové zariadenia ovládača jadra; vo Windows porty
COM), a vypíše každé nájdené zariadenie FTDI a každý problém s vetou a nápravou (v
JSON po nemecky). Nič sa neotvára na zápis a nič sa neresetuje, iba ak je zadané
--probe: vytáčač sa otvorí ako pri odosielaní, čím sa resetuje, a čaká sa na jeho
pozdrav. --json vypíše jeden objekt: {&quot;reachable&quot;, &quot;devices&quot;: [{&quot;backend&quot;, &quot;vid&quot;,
&quot;pid&quot;, &quot;description&quot;, &quot;serial&quot;, &quot;family&quot;, &quot;node&quot;, &quot;driver&quot;, &quot;latency_ms&quot;,
&quot;access&quot;}], &quot;problems&quot;: [{&quot;code&quot;, &quot;device&quot;, &quot;text&quot;, &quot;remedy&quot;}], &quot;greeting&quot;}.
Návratový kód 0, ak je vytáčač dostupný (s --probe: ak pozdravil), 1, ak nie, 2 pri
nesprávnom použití.</translation>
    </message>
    <message>
        <source>den neuesten Eintrag des Wählgeräts in FILE schreiben</source>
        <translation>zapísať najnovší záznam vytáčača do FILE</translation>
    </message>
    <message>
        <source>in %1 hat noch kein Wählgerät einen Verlauf</source>
        <translation>v %1 zatiaľ nemá históriu žiadny vytáčač</translation>
    </message>
    <message>
        <source>%1 Einträge</source>
        <translation>záznamy: %1</translation>
    </message>
    <message>
        <source>%1 Eintrag, neuester %2 %3</source>
        <translation>%1 záznam, najnovší %2 %3</translation>
    </message>
    <message>
        <source>%1 Einträge, neuester %2 %3</source>
        <translation>záznamy: %1, najnovší %2 %3</translation>
    </message>
    <message>
        <source>kein Ordner für den Verlauf: HOME ist nicht gesetzt</source>
        <translation>žiadny priečinok pre históriu: HOME nie je nastavené</translation>
    </message>
    <message>
        <source>--last braucht UNIT und FILE, die zu schreibende Datei</source>
        <translation>--last potrebuje UNIT a FILE na zápis</translation>
    </message>
    <message>
        <source>kein Verlauf eines Wählgeräts „%1“ in %2</source>
        <translation>v %2 nie je história vytáčača &apos;%1&apos;</translation>
    </message>
    <message>
        <source>der Verlauf von %1 enthält keinen Eintrag</source>
        <translation>história %1 nemá žiadny záznam</translation>
    </message>
    <message>
        <source>der neueste Eintrag</source>
        <translation>najnovší záznam</translation>
    </message>
    <message>
        <source>%1 ist nicht lesbar</source>
        <translation>%1 sa nedá prečítať</translation>
    </message>
    <message>
        <source>%1 ist nicht beschreibbar</source>
        <translation>do %1 sa nedá zapisovať</translation>
    </message>
    <message>
        <source>den Verlauf der Wählgeräte auflisten oder den neuesten Eintrag eines Wählgeräts holen</source>
        <translation>vypísať históriu vytáčačov alebo vybrať najnovší záznam</translation>
    </message>
    <message>
        <source>das Speicherabbild ausgeben, das FILE dem Wählgerät gibt</source>
        <translation>vypísať obraz pamäte, ktorý FILE dá vytáčaču</translation>
    </message>
    <message>
        <source>Öffnet FILE wie Open im Fenster und gibt die 254 Blöcke aus, die Send in das
Wählgerät schreibt, in der Reihenfolge von Send, je eine Zeile: die Adresse als vier
Hexziffern, &quot;: &quot;, dann die 16 Bytes hexadezimal. Bei einer Konfiguration, die nicht
gesendet werden kann, stehen stattdessen ihre Probleme in der Fehlerausgabe, mit
Rückgabewert 1. Der Block der Uhr wird nicht ausgegeben.</source>
        <translation>Otvorí FILE ako Otvoriť v okne a vypíše 254 blokov, ktoré odoslanie zapíše do
vytáčača, v poradí odosielania, každý na jeden riadok: adresa ako štyri šestnástkové
číslice, &quot;: &quot;, potom 16 bajtov šestnástkovo. Konfigurácia, ktorá sa nedá odoslať,
namiesto toho vypíše svoje problémy na chybový výstup s návratovým kódom 1. Blok
hodín sa nevypisuje.</translation>
    </message>
    <message>
        <source>die Grundkonfiguration in FILE schreiben</source>
        <translation>zapísať predvolenú konfiguráciu do FILE</translation>
    </message>
    <message>
        <source>Schreibt die Grundkonfiguration (jedes Feld, wie Clear es hinterlässt) in FILE, wie
Save im Fenster direkt nach Clear. Eine vorhandene FILE behält ihre anderen
Abschnitte, Schlüssel und Kommentare; die Datei wird ganz oder gar nicht ersetzt.
Rückgabewert 0, wenn sie geschrieben ist, 2 bei falschem Aufruf oder wenn FILE nicht
geschrieben werden kann.</source>
        <translation>Zapíše predvolenú konfiguráciu (každé pole tak, ako ho nechá Vymazať) do FILE, ako to
urobí Uložiť v okne hneď po Vymazať. Existujúci FILE si ponechá ostatné sekcie, kľúče
a komentáre; súbor sa nahradí celý alebo vôbec. Návratový kód 0, ak je zapísaný, 2 pri
nesprávnom použití alebo ak sa do FILE nedá zapisovať.</translation>
    </message>
    <message>
        <source>import: die Nummern aus Spalte N nehmen (ab 1)</source>
        <translation>import: vziať čísla zo stĺpca N (od 1)</translation>
    </message>
    <message>
        <source>import: nach der letzten Nummer der Liste anfügen, statt sie zu ersetzen</source>
        <translation>import: pridať za posledné číslo zoznamu namiesto jeho nahradenia</translation>
    </message>
    <message>
        <source>import braucht die zu lesende CSV-Datei</source>
        <translation>import potrebuje súbor CSV na čítanie</translation>
    </message>
    <message>
        <source>--column braucht eine Spaltennummer ab 1</source>
        <translation>--column potrebuje číslo stĺpca od 1</translation>
    </message>
    <message>
        <source>%1 ist zu groß: eine CSV-Datei darf höchstens %2 Bytes haben</source>
        <translation>%1 je príliš veľký: súbor CSV môže mať najviac %2 bajtov</translation>
    </message>
    <message>
        <source>%1 gibt es nicht</source>
        <translation>%1 neexistuje</translation>
    </message>
    <message>
        <source>%1 hat keine Spalte %2</source>
        <translation>%1 nemá stĺpec %2</translation>
    </message>
    <message>
        <source>%1 (%2), Spalte %3 von %4 (die Spalte mit den meisten Telefonnummern):</source>
        <translation>%1 (%2), stĺpec %3 z %4 (stĺpec s najviac telefónnymi číslami):</translation>
    </message>
    <message>
        <source>%1 (%2), Spalte %3 von %4:</source>
        <translation>%1 (%2), stĺpec %3 z %4:</translation>
    </message>
    <message>
        <source>Zeile %1 „%2“ ist die Kopfzeile</source>
        <translation>Riadok %1 „%2“ je hlavička</translation>
    </message>
    <message>
        <source>Übernommen: %1 (davon %2 umgeschrieben), nicht übernommen: %3, doppelt: %4, ohne Platz: %5.</source>
        <translation>Prevzaté: %1 (z toho prepísané: %2), neprevzaté: %3, duplicitné: %4, bez miesta: %5.</translation>
    </message>
    <message>
        <source>Übernommen: %1 (davon %2 umgeschrieben), nicht übernommen: %3, doppelt: %4, ohne Platz: %5, nicht lesbar: %6.</source>
        <translation>Prevzaté: %1 (z toho prepísané: %2), neprevzaté: %3, duplicitné: %4, bez miesta: %5, nečitateľné: %6.</translation>
    </message>
    <message>
        <source>%1 bleibt, wie sie war: keine Nummer wurde übernommen.</source>
        <translation>%1 zostáva, ako bol: neprevzalo sa žiadne číslo.</translation>
    </message>
    <message>
        <source>Die Liste steht jetzt in %1 (%2 von %3 Einträgen belegt).</source>
        <translation>Zoznam je teraz v %1 (obsadené položky: %2 z %3).</translation>
    </message>
    <message>
        <source>der erste Operand ist export oder import, nicht „%1“</source>
        <translation>prvý operand je export alebo import, nie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>keine Liste „%1“; rtwctl numbers --help nennt sie</source>
        <translation>zoznam &apos;%1&apos; neexistuje; rtwctl numbers --help ich vymenúva</translation>
    </message>
    <message>
        <source>%1 wird gerade von einem anderen Programm geschrieben; nichts wurde verändert.</source>
        <translation>Do %1 práve zapisuje iný program; nič sa nezmenilo.</translation>
    </message>
    <message>
        <source>eine Nummernliste als CSV exportieren oder aus CSV importieren</source>
        <translation>exportovať zoznam čísel do CSV alebo ho importovať z CSV</translation>
    </message>
    <message>
        <source>export schreibt die Nummern von LIST in FILE.pff als CSV (eine Kopfzeile „Nummer“,
dann eine Nummer je Zeile) in die Datei CSV oder ohne sie auf die Standardausgabe.
import setzt die Nummern der Datei CSV in LIST ein und speichert FILE.pff. CSV darf
von einer Tabellenkalkulation oder einem Adressbuch stammen: Komma, Semikolon oder
Tabulator zwischen den Zellen, Zellen in Anführungszeichen, eine Kopfzeile oder keine,
UTF-8 mit oder ohne Kennung, UTF-16 oder Codepage 1252.
Genommen wird die erste Spalte mit Telefonnummern oder die mit --column genannte.
Leerzeichen, &apos;/&apos;, &apos;-&apos;, &apos;.&apos; und Klammern fallen weg, in einer Nummer, die mit + oder 00
beginnt, auch &quot;(0)&quot; (&quot;+49 (0) 30&quot;); ein führendes + oder 00 bleibt. Eine Zeile, die
dann keine Telefonnummer aus höchstens 14 Ziffern und &apos;+&apos; ist, wird abgelehnt, eine
schon genommene Nummer fällt weg, und was nicht mehr in die Liste passt, bleibt
draußen. Die Liste wird ab ihrem ersten Eintrag ersetzt (--append: fortgesetzt).
Ein Bericht nennt jede Zeile, die geändert, abgelehnt, weggelassen oder nicht
übernommen wurde. FILE.pff wird nur gespeichert, wenn mindestens eine Nummer
genommen wurde.
Rückgabewert 0, wenn jede Zeile genommen wurde (Doppelte weggelassen), 1 wenn eine
Zeile abgelehnt oder nicht übernommen wurde, 2 bei falschem Aufruf oder einer Datei,
die nicht gelesen oder geschrieben werden kann.

LIST, mit ihrem Kurznamen oder ihrem Schlüssel in der Einstellungsdatei:
  TCV1     editTCV1_      8 Nummern, die eine SMS erhalten, wenn Eingang 1 wechselt
  TCV2     editTCV2_      8 Nummern, die eine SMS erhalten, wenn Eingang 2 wechselt
  PZS1     editPZS1_      8 Nummern für die Sprachmeldungen von Eingang 1
  PZS2     editPZS2_      8 Nummern für die Sprachmeldungen von Eingang 2
  TCZSSMS  editTCZSSMS_   8 Nummern für die Status-SMS
  POV1     editPOV1_     64 Nummern, die Ausgang 1 per Anruf schalten (Empfang)
  POV2     editPOV2_     64 Nummern, die Ausgang 2 per Anruf schalten (Empfang)
  POO1     editPOO1_      8 Nummern, die Ausgang 1 per SMS schalten
  POO2     editPOO2_      8 Nummern, die Ausgang 2 per SMS schalten</source>
        <translation>export zapíše čísla zoznamu LIST vo FILE.pff ako CSV (riadok hlavičky &quot;Nummer&quot;, potom
jedno číslo na riadok) do súboru CSV alebo bez neho na štandardný výstup.
import vloží čísla zo súboru CSV do zoznamu LIST a uloží FILE.pff. CSV môže zapísať
tabuľkový procesor alebo adresár: čiarka, bodkočiarka alebo tabulátor medzi bunkami,
bunky v úvodzovkách, riadok hlavičky alebo žiadny, UTF-8 so značkou alebo bez nej,
UTF-16 alebo kódová stránka 1252.
Vezme sa prvý stĺpec, ktorý obsahuje telefónne čísla, alebo stĺpec zadaný cez --column.
Medzery, &apos;/&apos;, &apos;-&apos;, &apos;.&apos; a zátvorky sa vypustia a v čísle, ktoré začína + alebo 00,
aj &quot;(0)&quot; (&quot;+49 (0) 30&quot;); úvodné + alebo 00 zostane. Riadok, ktorý potom nie je
telefónnym číslom s najviac 14 číslicami a &apos;+&apos;, sa odmietne, číslo, ktoré už je v
zozname, sa vypustí a čo sa do zoznamu nezmestí, sa vynechá. Zoznam sa nahradí od
prvej položky (--append: pokračuje sa). Správa uvedie každý riadok, ktorý bol zmenený,
odmietnutý, vypustený alebo vynechaný. FILE.pff sa uloží, len ak sa prevzalo aspoň
jedno číslo.
Návratový kód 0, ak sa prevzal každý riadok (duplicity vypustené), 1, ak bol riadok
odmietnutý alebo vynechaný, 2 pri nesprávnom použití alebo súbore, ktorý sa nedá
čítať alebo zapísať.

LIST, podľa krátkeho názvu alebo kľúča v súbore nastavení:
  TCV1     editTCV1_      8 čísel, ktorým príde SMS pri zmene stavu vstupu 1
  TCV2     editTCV2_      8 čísel, ktorým príde SMS pri zmene stavu vstupu 2
  PZS1     editPZS1_      8 čísel pre hlasové správy vstupu 1
  PZS2     editPZS2_      8 čísel pre hlasové správy vstupu 2
  TCZSSMS  editTCZSSMS_   8 čísel pre stavovú SMS
  POV1     editPOV1_     64 čísel, ktoré ovládajú výstup 1 prezvonením (príjem)
  POV2     editPOV2_     64 čísel, ktoré ovládajú výstup 2 prezvonením (príjem)
  POO1     editPOO1_      8 čísel, ktoré ovládajú výstup 1 cez SMS
  POO2     editPOO2_      8 čísel, ktoré ovládajú výstup 2 cez SMS</translation>
    </message>
    <message>
        <source>die Konfiguration des Wählgeräts in FILE lesen</source>
        <translation>prečítať konfiguráciu vytáčača do FILE</translation>
    </message>
    <message>
        <source>Liest die Konfiguration des Wählgeräts wie Read im Fenster, ausgehend von der
Grundkonfiguration, und speichert sie wie Save im Fenster in FILE. FILE wird nur
geschrieben, wenn der ganze Speicher angekommen ist; eine FILE, die nicht geschrieben
werden könnte, wird abgelehnt, bevor das Wählgerät gefragt wird. Die Konfiguration
wird auch im Verlauf des Wählgeräts aufbewahrt (siehe rtwctl history). --timeout
begrenzt das Warten auf das Wählgerät; SIGTERM und SIGHUP beenden das Lesen sauber,
FILE wird dann nicht geschrieben. Rückgabewert 0 bei Erfolg, 1 wenn das Wählgerät
nicht erreichbar war oder die Übertragung scheiterte oder beendet wurde, 2 bei
falschem Aufruf oder wenn FILE nicht geschrieben werden kann.</source>
        <translation>Prečíta konfiguráciu vytáčača ako Čítať v okne, počnúc predvolenými hodnotami, a uloží
ju do FILE ako Uložiť v okne. FILE sa zapíše, len ak prišla celá pamäť; FILE, do
ktorého by sa nedalo zapísať, sa odmietne skôr, ako sa vytáčača niečo spýta.
Konfigurácia sa uloží aj do histórie vytáčača (pozri rtwctl history). --timeout
obmedzí čakanie na vytáčač; SIGTERM a SIGHUP ukončia čítanie čisto a FILE sa potom
nezapíše. Návratový kód 0 pri úspechu, 1, ak vytáčač nebol dostupný, prenos zlyhal
alebo bol ukončený, 2 pri nesprávnom použití alebo ak sa do FILE nedá zapisovať.</translation>
    </message>
    <message>
        <source>erst das Wählgerät in FILE (und seinen Verlauf) lesen; kein Senden, wenn das scheitert</source>
        <translation>najprv prečítať vytáčač do FILE (a jeho histórie); ak to zlyhá, neodosielať</translation>
    </message>
    <message>
        <source>--backup braucht einen Dateinamen</source>
        <translation>--backup potrebuje názov súboru</translation>
    </message>
    <message>
        <source>%1: %2; nichts wurde gesendet</source>
        <translation>%1: %2; nič sa neodoslalo</translation>
    </message>
    <message>
        <source>%1; nichts wurde gesendet</source>
        <translation>%1; nič sa neodoslalo</translation>
    </message>
    <message>
        <source>die Konfiguration in FILE an das Wählgerät senden</source>
        <translation>odoslať konfiguráciu z FILE do vytáčača</translation>
    </message>
    <message>
        <source>Öffnet FILE wie Open im Fenster und sendet die Konfiguration wie Send im Fenster an
das Wählgerät: der Gruß, der Handschlag, alle 254 Blöcke und die Uhr. Die Texte und
der Balken des Dialogs erscheinen im Terminal als Fortschrittszeile; Strg+C bricht ab,
solange auf das Wählgerät gewartet wird, und --timeout begrenzt dieses Warten. SIGTERM
und SIGHUP beenden das Senden jederzeit sauber (nach dem laufenden Block, sobald
Blöcke fließen). Was gesendet wurde, wird im Verlauf des Wählgeräts aufbewahrt (siehe
rtwctl history). Mit --backup wird das Wählgerät erst gelesen und sein Inhalt in diese
Datei und den Verlauf gespeichert; das Senden beginnt nur, wenn das gelang.
Rückgabewert 0, wenn das Wählgerät die ganze Konfiguration übernommen hat, 1 wenn es
nicht erreichbar war oder die Übertragung scheiterte oder beendet wurde, 2 bei
falschem Aufruf, einer unlesbaren FILE oder einer Sicherungsdatei, die nicht
geschrieben werden kann.</source>
        <translation>Otvorí FILE ako Otvoriť v okne a odošle ho do vytáčača ako Odoslať v okne: pozdrav,
nadviazanie spojenia, všetkých 254 blokov a hodiny. Texty a ukazovateľ dialógu sa na
terminále zobrazia ako riadok priebehu; Ctrl+C zruší čakanie na vytáčač a --timeout
ho obmedzí. SIGTERM a SIGHUP ukončia odosielanie čisto kedykoľvek (keď sa bloky už
prenášajú, po práve prenášanom bloku). Odoslaná konfigurácia sa uloží do histórie
vytáčača (pozri rtwctl history). S --backup sa vytáčač najprv prečíta a jeho obsah
sa uloží do toho súboru a do histórie; odosielanie začne, len ak sa to podarilo.
Návratový kód 0, ak vytáčač prevzal celú konfiguráciu, 1, ak nebol dostupný, prenos
zlyhal alebo bol ukončený, 2 pri nesprávnom použití, nečitateľnom FILE alebo súbore
zálohy, do ktorého sa nedá zapisovať.</translation>
    </message>
    <message>
        <source>das Konfigurationsblatt von FILE.pff als HTML schreiben</source>
        <translation>zapísať konfiguračný hárok FILE.pff ako HTML</translation>
    </message>
    <message>
        <source>verbunden</source>
        <translation>pripojené</translation>
    </message>
    <message>
        <source>getrennt</source>
        <translation>odpojené</translation>
    </message>
    <message>
        <source>Senden abgeschlossen</source>
        <translation>odosielanie dokončené</translation>
    </message>
    <message>
        <source>Lesen abgeschlossen</source>
        <translation>čítanie dokončené</translation>
    </message>
    <message>
        <source>Speicher geschrieben</source>
        <translation>pamäť zapísaná</translation>
    </message>
    <message>
        <source>ein Programm hat das Terminal im exklusiven Modus verlassen; bis rtwctl sim neu gestartet ist, kann nur root es öffnen</source>
        <translation>klient nechal terminál vo výhradnom režime; kým sa rtwctl sim nespustí znova, môže ho otvoriť iba root</translation>
    </message>
    <message>
        <source>jedes Byte sofort übertragen statt mit 9600 Baud</source>
        <translation>prenášať každý bajt hneď namiesto rýchlosťou 9600 baudov</translation>
    </message>
    <message>
        <source>mit den 4096 Bytes Speicher aus FILE beginnen (sonst Nullen)</source>
        <translation>začať so 4096 bajtmi pamäte z FILE (inak nuly)</translation>
    </message>
    <message>
        <source>die 4096 Bytes Speicher jetzt und nach jeder Übertragung in FILE schreiben</source>
        <translation>zapísať 4096 bajtov pamäte do FILE teraz a po každom prenose</translation>
    </message>
    <message>
        <source>ein nachgebildetes Wählgerät an einem Pseudo-Terminal betreiben</source>
        <translation>spustiť emulovaný vytáčač na pseudoterminále</translation>
    </message>
    <message>
        <source>Betreibt ein nachgebildetes Wählgerät an einem neuen Pseudo-Terminal und gibt als erste
Zeile den Pfad des Terminals aus. Jedes Mal, wenn ein Programm das Terminal öffnet,
grüßt das Wählgerät und bedient eine Verbindung wie ein Wählgerät an seinem USB-Kabel,
bis rtwctl unterbrochen wird (Strg+C oder SIGTERM). Den Pfad zum Senden und Lesen mit
--port angeben.</source>
        <translation>Spustí emulovaný vytáčač na novom pseudoterminále a ako prvý riadok vypíše cestu k
terminálu. Zakaždým, keď program terminál otvorí, vytáčač pozdraví a obslúži jedno
spojenie, ako vytáčač na svojom USB kábli, kým sa rtwctl nepreruší (Ctrl+C alebo
SIGTERM). Cestu zadajte pri odosielaní a čítaní cez --port.</translation>
    </message>
    <message>
        <source>Hinweis: nicht im Verlauf des Wählgeräts aufbewahrt: %1</source>
        <translation>poznámka: neuložené do histórie vytáčača: %1</translation>
    </message>
    <message>
        <source>die Standardausgabe konnte nicht geschrieben werden: %1</source>
        <translation>na štandardný výstup sa nedalo zapísať: %1</translation>
    </message>
    <message>
        <source>die Standardausgabe konnte nicht geschrieben werden</source>
        <translation>na štandardný výstup sa nedalo zapísať</translation>
    </message>
    <message>
        <source>Hinweis: %1 gibt es nicht; die Datei öffnet sich leer</source>
        <translation>poznámka: %1 neexistuje; otvorí sa ako prázdny súbor</translation>
    </message>
    <message>
        <source>Hinweis: %1 kann nicht gelesen werden; die Datei öffnet sich leer</source>
        <translation>poznámka: %1 sa nedá prečítať; otvorí sa ako prázdny súbor</translation>
    </message>
    <message>
        <source>Hinweis: %1 ist größer als %2 Bytes; nur ihr Anfang wird gelesen</source>
        <translation>poznámka: %1 je väčší ako %2 bajtov; prečíta sa len jeho začiatok</translation>
    </message>
    <message>
        <source>Unter Windows wird das Wählgerät über die Bibliothek des Chipherstellers (FTD2XX.DLL)
oder seinen COM-Port (--port COM3) erreicht; libftdi1 und das Pseudo-Terminal von
„sim“ gibt es dort nicht, darum gibt es keinen Befehl „sim“.
</source>
        <translation>Vo Windows sa k vytáčaču pristupuje cez knižnicu výrobcu čipu (FTD2XX.DLL) alebo cez
jeho port COM (--port COM3); libftdi1 a pseudoterminál príkazu &apos;sim&apos; tam nie sú k
dispozícii, preto príkaz &apos;sim&apos; neexistuje.
</translation>
    </message>
    <message>
        <source>(Strg+C: abbrechen)</source>
        <translation>(Ctrl+C: zrušiť)</translation>
    </message>
    <message>
        <source>Strg+C übergangen: die Blöcke fließen, und eine Übertragung lässt sich nicht mittendrin anhalten; sie endet von selbst.</source>
        <translation>Ctrl+C ignorované: bloky sa prenášajú a prenos sa nedá zastaviť v polovici; skončí sám.</translation>
    </message>
    <message>
        <source>der COM-Port des Wählgeräts (COM3 oder \\.\COM12)</source>
        <translation>port COM vytáčača (COM3 alebo \\.\COM12)</translation>
    </message>
    <message>
        <source>das serielle Gerät des Wählgeräts (ein ttyUSB oder ein Pseudo-Terminal)</source>
        <translation>sériové zariadenie vytáčača (ttyUSB alebo pseudoterminál)</translation>
    </message>
    <message>
        <source>ein nachgebildetes Wählgerät in rtwctl statt eines echten verwenden</source>
        <translation>použiť namiesto skutočného vytáčača emulovaný vytáčač v rtwctl</translation>
    </message>
    <message>
        <source>längstes Warten auf den Handschlag (sonst 30, am Terminal keines; 0: keines)</source>
        <translation>najdlhšie čakanie na nadviazanie spojenia (predvolené: 30, na termináli bez limitu; 0: bez limitu)</translation>
    </message>
    <message>
        <source>jedes geschriebene und gelesene Byte mit Zeitstempel hexadezimal in FILE protokollieren (angehängt)</source>
        <translation>zapisovať každý zapísaný a prečítaný bajt s časom, šestnástkovo do FILE (pripája sa)</translation>
    </message>
    <message>
        <source>keine Fortschrittszeile zeigen</source>
        <translation>nezobrazovať riadok priebehu</translation>
    </message>
    <message>
        <source>durch Schließen der Konsole beendet</source>
        <translation>zastavené zatvorením konzoly</translation>
    </message>
    <message>
        <source>durch %1 beendet</source>
        <translation>zastavené signálom %1</translation>
    </message>
    <message>
        <source>durch ein Signal beendet</source>
        <translation>zastavené signálom</translation>
    </message>
    <message>
        <source>--port und --simulate gehen nicht zusammen</source>
        <translation>--port a --simulate sa nedajú použiť spolu</translation>
    </message>
    <message>
        <source>--trace braucht einen Dateinamen</source>
        <translation>--trace potrebuje názov súboru</translation>
    </message>
    <message>
        <source>--timeout braucht eine Zahl von Sekunden, 0 oder mehr</source>
        <translation>--timeout potrebuje počet sekúnd, 0 alebo viac</translation>
    </message>
    <message>
        <source>die Protokolldatei %1 kann nicht geschrieben werden: %2</source>
        <translation>do súboru záznamu %1 sa nedá zapisovať: %2</translation>
    </message>
    <message>
        <source>die Protokolldatei %1 konnte nicht geschrieben werden: %2</source>
        <translation>do súboru záznamu %1 sa nepodarilo zapísať: %2</translation>
    </message>
    <message>
        <source>abgebrochen</source>
        <translation>zrušené</translation>
    </message>
    <message>
        <source>[OPTIONS]</source>
        <translation>[VOĽBY]</translation>
    </message>
    <message>
        <source>Jedes gelungene Lesen und Senden, von rtwctl und vom Fenster, bewahrt die Konfiguration
als Einstellungsdatei im Verlauf des Wählgeräts auf, einem Ordner je Wählgerät unter
$XDG_DATA_HOME/rtwprog/history (~/.local/share/rtwprog/history); ein Wählgerät wird an
der Seriennummer seines USB-Bausteins erkannt oder, wo der Baustein keine nennt, an
seinem seriellen Gerät. Jedes Wählgerät behält seine neuesten 100 Einträge.
Ohne Operanden: die Wählgeräte mit der Zahl ihrer Einträge und dem neuesten.
Mit UNIT: die Einträge dieses Wählgeräts, die ältesten zuerst: Zeit, was ihn machte
(read, send, compare: Vergleich mit dem Wählgerät, oder backup: Sicherung vor dem
Senden) und die Datei.
Mit --last UNIT FILE: schreibt den neuesten Eintrag des Wählgeräts unverändert in FILE.
Rückgabewert 0 erledigt, 1 wenn es das Wählgerät oder den Eintrag nicht gibt, 2 bei
falschem Aufruf oder einer FILE, die nicht geschrieben werden kann.</source>
        <translation>Každé úspešné čítanie a odoslanie, z rtwctl aj z okna, uloží konfiguráciu ako súbor
nastavení do histórie vytáčača, jeden priečinok na vytáčač v
$XDG_DATA_HOME/rtwprog/history (~/.local/share/rtwprog/history); vytáčač sa rozpozná
podľa sériového čísla USB čipu alebo podľa sériového zariadenia, ak čip žiadne neuvádza.
Každý vytáčač si ponechá 100 najnovších záznamov.
Bez operandov vypíše vytáčače s počtom záznamov a najnovším záznamom.
S UNIT vypíše záznamy tohto vytáčača od najstaršieho: čas, čo ho vytvorilo (read, send,
compare: porovnanie s vytáčačom, alebo backup: záloha pred odoslaním) a súbor.
S --last UNIT FILE zapíše najnovší záznam vytáčača do FILE tak, ako je.
Návratový kód 0 hotovo, 1, ak taký vytáčač alebo záznam neexistuje, 2 pri nesprávnom
použití alebo FILE, do ktorého sa nedá zapisovať.</translation>
    </message>
    <message>
        <source>die Konfiguration aus PFF beilegen, mit ihren Telefonnummern und Codes</source>
        <translation>priložiť konfiguráciu z PFF s jej telefónnymi číslami a kódmi</translation>
    </message>
    <message>
        <source>einen Fehlerbericht für den Kundendienst in FILE schreiben</source>
        <translation>zapísať chybové hlásenie pre zákaznícky servis do FILE</translation>
    </message>
    <message>
        <source>Schreibt in FILE, was der Kundendienst zu einem Problem wissen muss: Version und Bau
des Programms, das System, was doctor über die Wege zum Wählgerät und die gefundenen
Geräte sagt (ohne das Wählgerät zu öffnen), die letzten zehn Übertragungen des
Verlaufs (Wählgerät, Zeit, Art; nicht ihr Inhalt) und die Protokolle der letzten zehn
Verbindungen, die jede Übertragung hinterlässt (die Bytes nur gezählt). Telefonnummern
und DTMF-Codes stehen nur darin, wenn --with-configuration eine Konfiguration beilegt.
Rückgabewert 0, wenn FILE geschrieben ist, 2 bei falschem Aufruf oder wenn FILE nicht
geschrieben werden kann.</source>
        <translation>Zapíše do FILE, čo zákaznícky servis potrebuje vedieť o probléme: verziu a zostavenie
programu, systém, čo doctor hovorí o cestách k vytáčaču a o nájdených zariadeniach
(bez otvorenia vytáčača), posledných desať prenosov z histórie (vytáčač, čas, druh;
nie ich obsah) a protokoly posledných desiatich spojení, ktoré zanechá každý prenos
(bajty len spočítané). Telefónne čísla a kódy DTMF sú v ňom len vtedy, keď
--with-configuration priloží konfiguráciu.
Návratová hodnota 0, keď je FILE zapísaný, 2 pri nesprávnom volaní alebo keď sa FILE
nedá zapísať.</translation>
    </message>
    <message>
        <source>Öffnet FILE wie Open im Fenster und prüft die Datei, wie Send es tun wird. Gibt jedes
Problem in einer eigenen Zeile aus und nennt das Feld, wie das Fenster es zeigt.
Gibt es keines, nennt es den Fingerabdruck der Konfiguration („Fingerabdruck:
A1B2-C3D4“), wie ihn das Konfigurationsblatt trägt; eine aus dem Wählgerät gelesene
Konfiguration hat denselben wie die gesendete. Rückgabewert 0, wenn es keines gibt,
sonst 1.</source>
        <translation>Otvorí FILE ako Otvoriť v okne a skontroluje ho ako pri odosielaní. Každý problém
vypíše na samostatný riadok a pole pomenuje tak, ako ho ukazuje okno. Ak žiadny nie
je, vypíše odtlačok konfigurácie („Odtlačok: A1B2-C3D4“), ako ho nesie konfiguračný
hárok; konfigurácia prečítaná z vytáčača má ten istý ako odoslaná. Návratový kód 0,
ak žiadny nie je, inak 1.</translation>
    </message>
    <message>
        <source>auch die DTMF-Codes ausgeben</source>
        <translation>vypísať aj kódy DTMF</translation>
    </message>
    <message>
        <source>Öffnet FILE.pff wie Open im Fenster und schreibt das Konfigurationsblatt als
HTML-Dokument (UTF-8) in OUT.html, ganz ersetzt, oder auf die Standardausgabe: den
Namen der Datei (ohne Ordner), das Datum und den Fingerabdruck, den auch
`rtwctl check` nennt, Zeilen für Kunde, Anlage, Errichter und Seriennummer, dann
jede Gruppe des Fensters in ihrer Reihenfolge mit ihren Beschriftungen;
Nummernlisten nur mit ihren gefüllten Einträgen (mit deren Nummern), SMS-Texte ganz,
Zahlen mit ihren Einheiten, die Kontaktarten; zuletzt Zeilen für die Unterschriften.
Was das Fenster nicht zeigt, fehlt; die DTMF-Codes stehen nur mit --show-codes
darin. Das Fenster druckt dasselbe Blatt (Datei &gt; Drucken), und
`rtwprog --sheet OUT.pdf FILE.pff` macht ein PDF daraus.
Rückgabewert 2, wenn FILE.pff nicht gelesen oder OUT.html nicht geschrieben werden
kann.</source>
        <translation>Otvorí FILE.pff ako Otvoriť v okne a zapíše jeho konfiguračný hárok ako dokument HTML
(UTF-8) do OUT.html, nahradený celý, alebo na štandardný výstup: názov súboru (bez
priečinkov), dátum a odtlačok, ktorý uvádza aj `rtwctl check`, riadky pre zákazníka,
zariadenie, inštalatéra a sériové číslo, potom každú skupinu okna v jej poradí s
popismi; zoznamy telefónnych čísel len s vyplnenými položkami (čísla položiek
zostanú), texty SMS celé, čísla s jednotkami, typy kontaktov; nakoniec riadky pre
podpisy. Čo okno neukazuje, chýba; kódy DTMF sú v ňom len s --show-codes. Okno tlačí
ten istý hárok (Súbor &gt; Tlačiť) a `rtwprog --sheet OUT.pdf FILE.pff` z neho urobí PDF.
Návratový kód 2, ak sa FILE.pff nedá prečítať alebo do OUT.html zapísať.</translation>
    </message>
</context>
</TS>
