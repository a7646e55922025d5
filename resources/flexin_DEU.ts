<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>TStartScreen</name>
    <message>
        <source>Französische</source>
        <comment>Label1.caption</comment>
        <translation>Französische</translation>
    </message>
    <message>
        <source>Flexin</source>
        <comment>Label2.caption</comment>
        <translation>Flexin</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Flexin</source>
        <comment>MainForm.caption</comment>
        <translation>Flexin</translation>
    </message>
    <message>
        <source>Logische Auswahl und Ende des Programmes</source>
        <comment>Button1.hint</comment>
        <translation>Logische Auswahl und Ende des Programmes</translation>
    </message>
    <message>
        <source>&amp;Flexin</source>
        <comment>Button1.caption</comment>
        <translation>&amp;Flexin</translation>
    </message>
    <message>
        <source>Auswahl der Konjugation</source>
        <comment>Button2.hint</comment>
        <translation>Auswahl der Konjugation</translation>
    </message>
    <message>
        <source>&amp;Konjugationen</source>
        <comment>Button2.caption</comment>
        <translation>&amp;Konjugationen</translation>
    </message>
    <message>
        <source>Konfiguration des Flexin-Programmes</source>
        <comment>Button3.hint</comment>
        <translation>Konfiguration des Flexin-Programmes</translation>
    </message>
    <message>
        <source>Kon&amp;figuration</source>
        <comment>Button3.caption</comment>
        <translation>Kon&amp;figuration</translation>
    </message>
    <message>
        <source>Hilfe und Information</source>
        <comment>Button4.hint</comment>
        <translation>Hilfe und Information</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <comment>Button4.caption</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Konjugation mit avoir</source>
        <comment>B_AVIND.hint</comment>
        <translation>Konjugation mit avoir</translation>
    </message>
    <message>
        <source>&amp;Avoir</source>
        <comment>B_AVIND.caption</comment>
        <translation>&amp;Avoir</translation>
    </message>
    <message>
        <source>Konjugation mit être</source>
        <comment>B_ETIND.hint</comment>
        <translation>Konjugation mit être</translation>
    </message>
    <message>
        <source>&amp;Être</source>
        <comment>B_ETIND.caption</comment>
        <translation>&amp;Être</translation>
    </message>
    <message>
        <source>Reflexive Konjugation</source>
        <comment>B_REIND.hint</comment>
        <translation>Reflexive Konjugation</translation>
    </message>
    <message>
        <source>&amp;Reflexiv</source>
        <comment>B_REIND.caption</comment>
        <translation>&amp;Reflexiv</translation>
    </message>
    <message>
        <source>Konjugation im Passiv</source>
        <comment>B_PAIND.hint</comment>
        <translation>Konjugation im Passiv</translation>
    </message>
    <message>
        <source>&amp;Passiv</source>
        <comment>B_PAIND.caption</comment>
        <translation>&amp;Passiv</translation>
    </message>
    <message>
        <source>Inhaltsverzeichnis der Hilfe</source>
        <comment>ToolButton1.hint</comment>
        <translation>Inhaltsverzeichnis der Hilfe</translation>
    </message>
    <message>
        <source>Inhalt</source>
        <comment>ToolButton1.caption</comment>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Auswahlmuster mit &apos;*&apos; und &apos;?&apos;</source>
        <comment>MaskLabel.hint</comment>
        <translation>Auswahlmuster mit &apos;*&apos; und &apos;?&apos;</translation>
    </message>
    <message>
        <source>Muster:</source>
        <comment>MaskLabel.caption</comment>
        <translation>Muster:</translation>
    </message>
    <message>
        <source>Auswahlmuster mit &apos;*&apos; und &apos;?&apos;</source>
        <comment>MaskEdit.hint</comment>
        <translation>Auswahlmuster mit &apos;*&apos; und &apos;?&apos;</translation>
    </message>
    <message>
        <source>Konjugiertes Wort suchen|Ein konjugiertes Wort wird auf mögliche Grundformen zurückgeführt</source>
        <comment>RekonText.hint</comment>
        <translation>Konjugiertes Wort suchen|Ein konjugiertes Wort wird auf mögliche Grundformen zurückgeführt</translation>
    </message>
    <message>
        <source>Konjugiertes Wort:</source>
        <comment>RekonText.caption</comment>
        <translation>Konjugiertes Wort:</translation>
    </message>
    <message>
        <source>Konjugiertes Wort suchen|Ein konjugiertes Wort wird auf mögliche Grundformen zurückgeführt</source>
        <comment>RekonEdit.hint</comment>
        <translation>Konjugiertes Wort suchen|Ein konjugiertes Wort wird auf mögliche Grundformen zurückgeführt</translation>
    </message>
    <message>
        <source>zu konjugierendes Verb</source>
        <comment>VerbEdit.hint</comment>
        <translation>zu konjugierendes Verb</translation>
    </message>
    <message>
        <source>Übersetzung des Verbes, falls vorhanden</source>
        <comment>Translation.hint</comment>
        <translation>Übersetzung des Verbes, falls vorhanden</translation>
    </message>
    <message>
        <source>INDICATIF Présent</source>
        <comment>FIpreLabel.caption</comment>
        <translation>INDICATIF Présent</translation>
    </message>
    <message>
        <source>INDICATIF Imparfait</source>
        <comment>FIimpLabel.caption</comment>
        <translation>INDICATIF Imparfait</translation>
    </message>
    <message>
        <source>INDICATIF Plus-que-parfait</source>
        <comment>FIplusLabel.caption</comment>
        <translation>INDICATIF Plus-que-parfait</translation>
    </message>
    <message>
        <source>INDICATIF Passé simple</source>
        <comment>FIpasLabel.caption</comment>
        <translation>INDICATIF Passé simple</translation>
    </message>
    <message>
        <source>INDICATIF Passé antérieur</source>
        <comment>FIpasaLabel.caption</comment>
        <translation>INDICATIF Passé antérieur</translation>
    </message>
    <message>
        <source>INDICATIF Passé composé</source>
        <comment>FIpascLabel.caption</comment>
        <translation>INDICATIF Passé composé</translation>
    </message>
    <message>
        <source>INDICATIF Futur simple</source>
        <comment>FIfutLabel.caption</comment>
        <translation>INDICATIF Futur simple</translation>
    </message>
    <message>
        <source>INDICATIF Futur antérieur</source>
        <comment>FIfutaLabel.caption</comment>
        <translation>INDICATIF Futur antérieur</translation>
    </message>
    <message>
        <source>INDICATIF Futur composé</source>
        <comment>FIfutcLabel.caption</comment>
        <translation>INDICATIF Futur composé</translation>
    </message>
    <message>
        <source>SUBJONCTIF Présent</source>
        <comment>FSpreLabel.caption</comment>
        <translation>SUBJONCTIF Présent</translation>
    </message>
    <message>
        <source>SUBJONCTIF Imparfait</source>
        <comment>FSimpLabel.caption</comment>
        <translation>SUBJONCTIF Imparfait</translation>
    </message>
    <message>
        <source>PARTICIPE Présent</source>
        <comment>FPpreLabel.caption</comment>
        <translation>PARTICIPE Présent</translation>
    </message>
    <message>
        <source>PARTICIPE Passé</source>
        <comment>FPpasLabel.caption</comment>
        <translation>PARTICIPE Passé</translation>
    </message>
    <message>
        <source>IMPÉRATIF Présent</source>
        <comment>FIMpreLabel.caption</comment>
        <translation>IMPÉRATIF Présent</translation>
    </message>
    <message>
        <source>IMPÉRATIF Passé</source>
        <comment>FIMpasLabel.caption</comment>
        <translation>IMPÉRATIF Passé</translation>
    </message>
    <message>
        <source>SUBJONCTIF Passé</source>
        <comment>FSpasLabel.caption</comment>
        <translation>SUBJONCTIF Passé</translation>
    </message>
    <message>
        <source>SUBJONCTIF Plus-que-parfait</source>
        <comment>FSplusLabel.caption</comment>
        <translation>SUBJONCTIF Plus-que-parfait</translation>
    </message>
    <message>
        <source>CONDITIONNEL Présent</source>
        <comment>FCpreLabel.caption</comment>
        <translation>CONDITIONNEL Présent</translation>
    </message>
    <message>
        <source>CONDITIONNEL Passé 1re forme</source>
        <comment>FCpas1Label.caption</comment>
        <translation>CONDITIONNEL Passé 1re forme</translation>
    </message>
    <message>
        <source>CONDITIONNEL Passé 2e forme</source>
        <comment>FCpas2Label.caption</comment>
        <translation>CONDITIONNEL Passé 2e forme</translation>
    </message>
    <message>
        <source>INFINITIF Présent</source>
        <comment>FINpreLabel.caption</comment>
        <translation>INFINITIF Présent</translation>
    </message>
    <message>
        <source>INFINITIF Passé</source>
        <comment>FINpasLabel.caption</comment>
        <translation>INFINITIF Passé</translation>
    </message>
    <message>
        <source>&amp;Flexin</source>
        <comment>Flexin1.caption</comment>
        <translation>&amp;Flexin</translation>
    </message>
    <message>
        <source>Logische Auswahl und Ende des Programmes</source>
        <comment>Flexin1.hint</comment>
        <translation>Logische Auswahl und Ende des Programmes</translation>
    </message>
    <message>
        <source>Lernfunktion aufrufen</source>
        <comment>M_ABFRAGE.hint</comment>
        <translation>Lernfunktion aufrufen</translation>
    </message>
    <message>
        <source>&amp;Verbabfrage</source>
        <comment>M_ABFRAGE.caption</comment>
        <translation>&amp;Verbabfrage</translation>
    </message>
    <message>
        <source>Logische Auswahl treffen</source>
        <comment>Auswahl.hint</comment>
        <translation>Logische Auswahl treffen</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <comment>Auswahl.caption</comment>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Beenden des Flexin-Programmes</source>
        <comment>M_ENDE.hint</comment>
        <translation>Beenden des Flexin-Programmes</translation>
    </message>
    <message>
        <source>&amp;Ende</source>
        <comment>M_ENDE.caption</comment>
        <translation>&amp;Ende</translation>
    </message>
    <message>
        <source>&amp;Konjugationen</source>
        <comment>Konjugation1.caption</comment>
        <translation>&amp;Konjugationen</translation>
    </message>
    <message>
        <source>Auswahl der Konjugation</source>
        <comment>Konjugation1.hint</comment>
        <translation>Auswahl der Konjugation</translation>
    </message>
    <message>
        <source>Konjugation mit avoir</source>
        <comment>M_AVIND.hint</comment>
        <translation>Konjugation mit avoir</translation>
    </message>
    <message>
        <source>&amp;avoir</source>
        <comment>M_AVIND.caption</comment>
        <translation>&amp;avoir</translation>
    </message>
    <message>
        <source>Konjugation mit être</source>
        <comment>M_ETIND.hint</comment>
        <translation>Konjugation mit être</translation>
    </message>
    <message>
        <source>&amp;être</source>
        <comment>M_ETIND.caption</comment>
        <translation>&amp;être</translation>
    </message>
    <message>
        <source>Reflexive Konjugation</source>
        <comment>M_REIND.hint</comment>
        <translation>Reflexive Konjugation</translation>
    </message>
    <message>
        <source>&amp;reflexiv</source>
        <comment>M_REIND.caption</comment>
        <translation>&amp;reflexiv</translation>
    </message>
    <message>
        <source>Konjugation im Passiv</source>
        <comment>M_PAIND.hint</comment>
        <translation>Konjugation im Passiv</translation>
    </message>
    <message>
        <source>&amp;passiv</source>
        <comment>M_PAIND.caption</comment>
        <translation>&amp;passiv</translation>
    </message>
    <message>
        <source>Kon&amp;figuration</source>
        <comment>Konfiguration1.caption</comment>
        <translation>Kon&amp;figuration</translation>
    </message>
    <message>
        <source>Konfiguration des Flexin-Programmes</source>
        <comment>Konfiguration1.hint</comment>
        <translation>Konfiguration des Flexin-Programmes</translation>
    </message>
    <message>
        <source>&amp;Sprache</source>
        <comment>Sprache1.caption</comment>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>Text- und Menüsprache französisch</source>
        <comment>M_FRANZOESISCH.hint</comment>
        <translation>Text- und Menüsprache französisch</translation>
    </message>
    <message>
        <source>&amp;Französisch</source>
        <comment>M_FRANZOESISCH.caption</comment>
        <translation>&amp;Französisch</translation>
    </message>
    <message>
        <source>Text- und Menüsprache deutsch</source>
        <comment>M_DEUTSCH.hint</comment>
        <translation>Text- und Menüsprache deutsch</translation>
    </message>
    <message>
        <source>&amp;Deutsch</source>
        <comment>M_DEUTSCH.caption</comment>
        <translation>&amp;Deutsch</translation>
    </message>
    <message>
        <source>Text- und Menüsprache englisch</source>
        <comment>M_ENGLISCH.hint</comment>
        <translation>Text- und Menüsprache englisch</translation>
    </message>
    <message>
        <source>&amp;Englisch</source>
        <comment>M_ENGLISCH.caption</comment>
        <translation>&amp;Englisch</translation>
    </message>
    <message>
        <source>Text- und Menüsprache portugiesisch</source>
        <comment>M_PORTUGIESISCH.hint</comment>
        <translation>Text- und Menüsprache portugiesisch</translation>
    </message>
    <message>
        <source>&amp;Portugiesisch</source>
        <comment>M_PORTUGIESISCH.caption</comment>
        <translation>&amp;Portugiesisch</translation>
    </message>
    <message>
        <source>Konfiguration der Farben</source>
        <comment>M_FARBE.hint</comment>
        <translation>Konfiguration der Farben</translation>
    </message>
    <message>
        <source>&amp;Farben</source>
        <comment>M_FARBE.caption</comment>
        <translation>&amp;Farben</translation>
    </message>
    <message>
        <source>Konfiguration der Schriftart</source>
        <comment>M_FONT.hint</comment>
        <translation>Konfiguration der Schriftart</translation>
    </message>
    <message>
        <source>Fon&amp;t</source>
        <comment>M_FONT.caption</comment>
        <translation>Fon&amp;t</translation>
    </message>
    <message>
        <source>Konfiguration speichern</source>
        <comment>M_SAVE_CONF.hint</comment>
        <translation>Konfiguration speichern</translation>
    </message>
    <message>
        <source>S&amp;peichern</source>
        <comment>M_SAVE_CONF.caption</comment>
        <translation>S&amp;peichern</translation>
    </message>
    <message>
        <source>Konfiguration laden</source>
        <comment>M_LOAD_CONF.hint</comment>
        <translation>Konfiguration laden</translation>
    </message>
    <message>
        <source>&amp;Laden</source>
        <comment>M_LOAD_CONF.caption</comment>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>Verbattribute und Übersetzungen bearbeiten</source>
        <comment>M_ATTRIBUTES.hint</comment>
        <translation>Verbattribute und Übersetzungen bearbeiten</translation>
    </message>
    <message>
        <source>Verb&amp;attribute</source>
        <comment>M_ATTRIBUTES.caption</comment>
        <translation>Verb&amp;attribute</translation>
    </message>
    <message>
        <source>Übersetzungstext eingeben oder ändern</source>
        <comment>M_TRANSLATE.hint</comment>
        <translation>Übersetzungstext eingeben oder ändern</translation>
    </message>
    <message>
        <source>&amp;Übersetzung eingeben</source>
        <comment>M_TRANSLATE.caption</comment>
        <translation>&amp;Übersetzung eingeben</translation>
    </message>
    <message>
        <source>&amp;Konjugationen</source>
        <comment>M_KONJUGATION.caption</comment>
        <translation>&amp;Konjugationen</translation>
    </message>
    <message>
        <source>Verbliste und Konjugationsdefinitionen speichern</source>
        <comment>M_SAVE_VERB.hint</comment>
        <translation>Verbliste und Konjugationsdefinitionen speichern</translation>
    </message>
    <message>
        <source>&amp;Verbliste speichern</source>
        <comment>M_SAVE_VERB.caption</comment>
        <translation>&amp;Verbliste speichern</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <comment>Hilfe1.caption</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Hilfe und Information</source>
        <comment>Hilfe1.hint</comment>
        <translation>Hilfe und Information</translation>
    </message>
    <message>
        <source>Inhaltsverzeichnis der Hilfe</source>
        <comment>M_HELPCONTENTS.hint</comment>
        <translation>Inhaltsverzeichnis der Hilfe</translation>
    </message>
    <message>
        <source>Inhalt</source>
        <comment>M_HELPCONTENTS.caption</comment>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Informationen über die Verwendung der Hilfe</source>
        <comment>M_HELPUSING.hint</comment>
        <translation>Informationen über die Verwendung der Hilfe</translation>
    </message>
    <message>
        <source>&amp;Hilfe verwenden</source>
        <comment>M_HELPUSING.caption</comment>
        <translation>&amp;Hilfe verwenden</translation>
    </message>
    <message>
        <source>Informationen zum Flexin-Programm</source>
        <comment>M_INFO.hint</comment>
        <translation>Informationen zum Flexin-Programm</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <comment>M_INFO.caption</comment>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Letzte Änderung rückgängig machen</source>
        <comment>Undo.hint</comment>
        <translation>Letzte Änderung rückgängig machen</translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <comment>Undo.caption</comment>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>In die Zwischenablage verschieben</source>
        <comment>Cut.hint</comment>
        <translation>In die Zwischenablage verschieben</translation>
    </message>
    <message>
        <source>&amp;Ausschneiden</source>
        <comment>Cut.caption</comment>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>In die Zwischenablage kopieren</source>
        <comment>Copy.hint</comment>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <comment>Copy.caption</comment>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Aus der Zwischenablage einfügen</source>
        <comment>Paste.hint</comment>
        <translation>Aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>&amp;Einfügen</source>
        <comment>Paste.caption</comment>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Markierten Text entfernen</source>
        <comment>Clear.hint</comment>
        <translation>Markierten Text entfernen</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <comment>Clear.caption</comment>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Gesamten Feldinhalt markieren</source>
        <comment>SelectAllPopup.hint</comment>
        <translation>Gesamten Feldinhalt markieren</translation>
    </message>
    <message>
        <source>Alles &amp;markieren</source>
        <comment>SelectAllPopup.caption</comment>
        <translation>Alles &amp;markieren</translation>
    </message>
    <message>
        <source>Konfiguration der Farben</source>
        <comment>ColorConfKonjPopup.hint</comment>
        <translation>Konfiguration der Farben</translation>
    </message>
    <message>
        <source>&amp;Farbe konfigurieren</source>
        <comment>ColorConfKonjPopup.caption</comment>
        <translation>&amp;Farbe konfigurieren</translation>
    </message>
    <message>
        <source>Fenstergröße verändern</source>
        <comment>ResizeKonjPopup.hint</comment>
        <translation>Fenstergröße verändern</translation>
    </message>
    <message>
        <source>&amp;Größe ändern</source>
        <comment>ResizeKonjPopup.caption</comment>
        <translation>&amp;Größe ändern</translation>
    </message>
    <message>
        <source>In die Zwischenablage kopieren</source>
        <comment>CopyKonjPopup.hint</comment>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <comment>CopyKonjPopup.caption</comment>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Gesamten Fensterinhalt markieren</source>
        <comment>SelectAllKonjPopup.hint</comment>
        <translation>Gesamten Fensterinhalt markieren</translation>
    </message>
    <message>
        <source>Alles &amp;markieren</source>
        <comment>SelectAllKonjPopup.caption</comment>
        <translation>Alles &amp;markieren</translation>
    </message>
    <message>
        <source>Verb&amp;attribute</source>
        <comment>AttributesPopupAttributes.caption</comment>
        <translation>Verb&amp;attribute</translation>
    </message>
    <message>
        <source>&amp;Konjugation</source>
        <comment>AttributesPopupKonjugation.caption</comment>
        <translation>&amp;Konjugation</translation>
    </message>
    <message>
        <source>Verb &amp;löschen</source>
        <comment>AttributesPopupDelete.caption</comment>
        <translation>Verb &amp;löschen</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Konjugation französischer Flexin</source>
        <comment>AboutBox.caption</comment>
        <translation>Konjugation französischer Flexin</translation>
    </message>
    <message>
        <source>Version:</source>
        <comment>VersionText.caption</comment>
        <translation>Version:</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>OKButton.caption</comment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TFarben</name>
    <message>
        <source>Farbeinstellungen</source>
        <comment>Farben.caption</comment>
        <translation>Farbeinstellungen</translation>
    </message>
    <message>
        <source>Bezeichnung des Fensters</source>
        <comment>Label1.caption</comment>
        <translation>Bezeichnung des Fensters</translation>
    </message>
    <message>
        <source>Farbe für</source>
        <comment>Label2.caption</comment>
        <translation>Farbe für</translation>
    </message>
    <message>
        <source>Titelhintergrund</source>
        <comment>TitleBackground.caption</comment>
        <translation>Titelhintergrund</translation>
    </message>
    <message>
        <source>Titelschrift</source>
        <comment>TitleText.caption</comment>
        <translation>Titelschrift</translation>
    </message>
    <message>
        <source>Fensterhintergrund</source>
        <comment>WindowBackground.caption</comment>
        <translation>Fensterhintergrund</translation>
    </message>
    <message>
        <source>Fensterschrift</source>
        <comment>WindowText.caption</comment>
        <translation>Fensterschrift</translation>
    </message>
    <message>
        <source>Ok</source>
        <comment>Ok.caption</comment>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <comment>Cancel.caption</comment>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Hilfe</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Die Hilfedatei &quot;%1&quot; wurde nicht gefunden.</source>
        <translation>Die Hilfedatei &quot;%1&quot; wurde nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>strings</name>
    <message>
        <source>Afrika</source>
        <comment>_TAFRIKA</comment>
        <extracomment>65492</extracomment>
        <translation>Afrika</translation>
    </message>
    <message>
        <source>Belgien</source>
        <comment>_TBELGIEN</comment>
        <extracomment>65493</extracomment>
        <translation>Belgien</translation>
    </message>
    <message>
        <source>Kanada</source>
        <comment>_TCANADA</comment>
        <extracomment>65494</extracomment>
        <translation>Kanada</translation>
    </message>
    <message>
        <source>Familiär</source>
        <comment>_TARGOT</comment>
        <extracomment>65495</extracomment>
        <translation>Familiär</translation>
    </message>
    <message>
        <source>Flexin</source>
        <comment>_TITLE</comment>
        <extracomment>65496</extracomment>
        <translation>Flexin</translation>
    </message>
    <message>
        <source>flexinde.hlp</source>
        <comment>_HELPFILE</comment>
        <extracomment>65497</extracomment>
        <translation>flexinde.hlp</translation>
    </message>
    <message>
        <source>Angewendete Konjugationsregel</source>
        <comment>_StatusBarText9</comment>
        <extracomment>65504</extracomment>
        <translation>Angewendete Konjugationsregel</translation>
    </message>
    <message>
        <source>Entsprechende Tabelle im Bescherelle</source>
        <comment>_StatusBarText10</comment>
        <extracomment>65505</extracomment>
        <translation>Entsprechende Tabelle im Bescherelle</translation>
    </message>
    <message>
        <source>Konjugation mit avoir</source>
        <comment>_AVOIR</comment>
        <extracomment>65506</extracomment>
        <translation>Konjugation mit avoir</translation>
    </message>
    <message>
        <source>Konjugation mit être</source>
        <comment>_ETRE</comment>
        <extracomment>65507</extracomment>
        <translation>Konjugation mit être</translation>
    </message>
    <message>
        <source>Reflexive Konjugation</source>
        <comment>_REFLEX</comment>
        <extracomment>65508</extracomment>
        <translation>Reflexive Konjugation</translation>
    </message>
    <message>
        <source>Konjugation im Passiv</source>
        <comment>_PASSIV</comment>
        <extracomment>65509</extracomment>
        <translation>Konjugation im Passiv</translation>
    </message>
    <message>
        <source>AEITRU</source>
        <comment>_VERBTYPEN</comment>
        <extracomment>65510</extracomment>
        <translation>AEITRU</translation>
    </message>
    <message>
        <source>avoir</source>
        <comment>_TAVOIR</comment>
        <extracomment>65511</extracomment>
        <translation>avoir</translation>
    </message>
    <message>
        <source>être</source>
        <comment>_TETRE</comment>
        <extracomment>65512</extracomment>
        <translation>être</translation>
    </message>
    <message>
        <source>transitiv</source>
        <comment>_TTRANS</comment>
        <extracomment>65513</extracomment>
        <translation>transitiv</translation>
    </message>
    <message>
        <source>intransitiv</source>
        <comment>_TINTRANS</comment>
        <extracomment>65514</extracomment>
        <translation>intransitiv</translation>
    </message>
    <message>
        <source>reflexiv</source>
        <comment>_TREFLEX</comment>
        <extracomment>65515</extracomment>
        <translation>reflexiv</translation>
    </message>
    <message>
        <source>unpersönlich</source>
        <comment>_TIMPERS</comment>
        <extracomment>65516</extracomment>
        <translation>unpersönlich</translation>
    </message>
    <message>
        <source>Verbliste geändert, Änderungen speichern?</source>
        <comment>_VerblistChanged</comment>
        <extracomment>65517</extracomment>
        <translation>Verbliste geändert, Änderungen speichern?</translation>
    </message>
    <message>
        <source>Die Verbliste kann nicht gespeichert werden: %s</source>
        <comment>_SaveFailed</comment>
        <extracomment>65518</extracomment>
        <translation>Die Verbliste kann nicht gespeichert werden: %s</translation>
    </message>
    <message>
        <source>1031</source>
        <comment>_SLcid</comment>
        <extracomment>65523</extracomment>
        <translation>1031</translation>
    </message>
    <message>
        <source>Zeilenende falsch in Zeile %ld</source>
        <comment>_FZLENDE</comment>
        <extracomment>65524</extracomment>
        <translation>Zeilenende falsch in Zeile %ld</translation>
    </message>
    <message>
        <source>Wortliste &quot;%s&quot; kann nicht geöffnet werden</source>
        <comment>_NIXWORT</comment>
        <extracomment>65525</extracomment>
        <translation>Wortliste &quot;%s&quot; kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Fehler in der Beugungsliste bei Zeile %ld</source>
        <comment>_FBEUG</comment>
        <extracomment>65526</extracomment>
        <translation>Fehler in der Beugungsliste bei Zeile %ld</translation>
    </message>
    <message>
        <source>Fenstergröße kann verändert werden, zum Beenden auf den Titel klicken</source>
        <comment>_RESIZEHINT</comment>
        <extracomment>65527</extracomment>
        <translation>Fenstergröße kann verändert werden, zum Beenden auf den Titel klicken</translation>
    </message>
    <message>
        <source>Verbliste bearbeiten</source>
        <comment>_AttributesCaption</comment>
        <extracomment>65528</extracomment>
        <translation>Verbliste bearbeiten</translation>
    </message>
    <message>
        <source>Verb existiert bereits in der Verbliste</source>
        <comment>_AlrThere</comment>
        <extracomment>65529</extracomment>
        <translation>Verb existiert bereits in der Verbliste</translation>
    </message>
    <message>
        <source>Attribute oder Verb geändert, Änderungen speichern?</source>
        <comment>_AttrChanged</comment>
        <extracomment>65530</extracomment>
        <translation>Attribute oder Verb geändert, Änderungen speichern?</translation>
    </message>
    <message>
        <source>Konjugationen bearbeiten</source>
        <comment>_KonjugationCaption</comment>
        <extracomment>65531</extracomment>
        <translation>Konjugationen bearbeiten</translation>
    </message>
    <message>
        <source>Konjugation geändert, Änderungen speichern?</source>
        <comment>_KonjChanged</comment>
        <extracomment>65532</extracomment>
        <translation>Konjugation geändert, Änderungen speichern?</translation>
    </message>
    <message>
        <source>Übersetzung bearbeiten</source>
        <comment>_VerbErrorCaption</comment>
        <extracomment>65533</extracomment>
        <translation>Übersetzung bearbeiten</translation>
    </message>
    <message>
        <source>Bitte ein Verb aus der Verbliste auswählen</source>
        <comment>_VerbErrorNix</comment>
        <extracomment>65534</extracomment>
        <translation>Bitte ein Verb aus der Verbliste auswählen</translation>
    </message>
    <message>
        <source>Das Verb im Verbfenster muß eines aus der Verbliste sein, soll das Verb aus der Liste übernommen werden?</source>
        <comment>_VerbError</comment>
        <extracomment>65535</extracomment>
        <translation>Das Verb im Verbfenster muß eines aus der Verbliste sein, soll das Verb aus der Liste übernommen werden?</translation>
    </message>
</context>
</TS>
