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
        <source>Verben</source>
        <comment>Label2.caption</comment>
        <translation>Verben</translation>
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
        <source>K&amp;onfiguration</source>
        <comment>Button3.caption</comment>
        <translation>K&amp;onfiguration</translation>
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
        <source>Ê&amp;tre</source>
        <comment>B_ETIND.caption</comment>
        <translation>Ê&amp;tre</translation>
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
        <source>I&amp;nhalt</source>
        <comment>ToolButton1.caption</comment>
        <translation>I&amp;nhalt</translation>
    </message>
    <message>
        <source>Auswahlfilter mit „*“ und „?“</source>
        <comment>MaskLabel.hint</comment>
        <translation>Auswahlfilter mit „*“ und „?“</translation>
    </message>
    <message>
        <source>F&amp;ilter:</source>
        <comment>MaskLabel.caption</comment>
        <translation>F&amp;ilter:</translation>
    </message>
    <message>
        <source>Auswahlfilter mit „*“ und „?“</source>
        <comment>MaskEdit.hint</comment>
        <translation>Auswahlfilter mit „*“ und „?“</translation>
    </message>
    <message>
        <source>Konjugiertes Wort suchen|Ein konjugiertes Wort wird auf mögliche Grundformen zurückgeführt</source>
        <comment>RekonText.hint</comment>
        <translation>Konjugiertes Wort suchen|Ein konjugiertes Wort wird auf mögliche Grundformen zurückgeführt</translation>
    </message>
    <message>
        <source>Konjugiertes &amp;Wort:</source>
        <comment>RekonText.caption</comment>
        <translation>Konjugiertes &amp;Wort:</translation>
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
        <source>Übersetzung des Verbs, falls vorhanden</source>
        <comment>Translation.hint</comment>
        <translation>Übersetzung des Verbs, falls vorhanden</translation>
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
        <source>Aus&amp;wahl</source>
        <comment>Auswahl.caption</comment>
        <translation>Aus&amp;wahl</translation>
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
        <source>&amp;Avoir</source>
        <comment>M_AVIND.caption</comment>
        <translation>&amp;Avoir</translation>
    </message>
    <message>
        <source>Konjugation mit être</source>
        <comment>M_ETIND.hint</comment>
        <translation>Konjugation mit être</translation>
    </message>
    <message>
        <source>Ê&amp;tre</source>
        <comment>M_ETIND.caption</comment>
        <translation>Ê&amp;tre</translation>
    </message>
    <message>
        <source>Reflexive Konjugation</source>
        <comment>M_REIND.hint</comment>
        <translation>Reflexive Konjugation</translation>
    </message>
    <message>
        <source>&amp;Reflexiv</source>
        <comment>M_REIND.caption</comment>
        <translation>&amp;Reflexiv</translation>
    </message>
    <message>
        <source>Konjugation im Passiv</source>
        <comment>M_PAIND.hint</comment>
        <translation>Konjugation im Passiv</translation>
    </message>
    <message>
        <source>&amp;Passiv</source>
        <comment>M_PAIND.caption</comment>
        <translation>&amp;Passiv</translation>
    </message>
    <message>
        <source>K&amp;onfiguration</source>
        <comment>Konfiguration1.caption</comment>
        <translation>K&amp;onfiguration</translation>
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
        <source>Schrif&amp;tart</source>
        <comment>M_FONT.caption</comment>
        <translation>Schrif&amp;tart</translation>
    </message>
    <message>
        <source>Unter jeder Form ihre Aussprache in Lautschrift (IPA) zeigen</source>
        <comment>M_IPA.hint</comment>
        <translation>Unter jeder Form ihre Aussprache in Lautschrift (IPA) zeigen</translation>
    </message>
    <message>
        <source>Lautschrift (&amp;IPA)</source>
        <comment>M_IPA.caption</comment>
        <translation>Lautschrift (&amp;IPA)</translation>
    </message>
    <message>
        <source>Die Buchstaben fett und unterstrichen zeigen, in denen eine Form vom regelmäßigen Muster ihrer Gruppe abweicht</source>
        <comment>M_MARKS.hint</comment>
        <translation>Die Buchstaben fett und unterstrichen zeigen, in denen eine Form vom regelmäßigen Muster ihrer Gruppe abweicht</translation>
    </message>
    <message>
        <source>Markierte &amp;Buchstaben</source>
        <comment>M_MARKS.caption</comment>
        <translation>Markierte &amp;Buchstaben</translation>
    </message>
    <message>
        <source>Sat&amp;zform</source>
        <comment>M_SATZFORM.caption</comment>
        <translation>Sat&amp;zform</translation>
    </message>
    <message>
        <source>Die Formen als Aussage zeigen</source>
        <comment>M_BEJAHT.hint</comment>
        <translation>Die Formen als Aussage zeigen</translation>
    </message>
    <message>
        <source>&amp;bejaht</source>
        <comment>M_BEJAHT.caption</comment>
        <translation>&amp;bejaht</translation>
    </message>
    <message>
        <source>Die Formen verneint zeigen: je ne parle pas</source>
        <comment>M_VERNEINT.hint</comment>
        <translation>Die Formen verneint zeigen: je ne parle pas</translation>
    </message>
    <message>
        <source>&amp;verneint</source>
        <comment>M_VERNEINT.caption</comment>
        <translation>&amp;verneint</translation>
    </message>
    <message>
        <source>Die Formen als Frage zeigen: parle-t-il ?</source>
        <comment>M_FRAGE.hint</comment>
        <translation>Die Formen als Frage zeigen: parle-t-il ?</translation>
    </message>
    <message>
        <source>&amp;Frage</source>
        <comment>M_FRAGE.caption</comment>
        <translation>&amp;Frage</translation>
    </message>
    <message>
        <source>Die Formen als verneinte Frage zeigen: ne parle-t-il pas ?</source>
        <comment>M_VERNEINTE_FRAGE.hint</comment>
        <translation>Die Formen als verneinte Frage zeigen: ne parle-t-il pas ?</translation>
    </message>
    <message>
        <source>verneinte F&amp;rage</source>
        <comment>M_VERNEINTE_FRAGE.caption</comment>
        <translation>verneinte F&amp;rage</translation>
    </message>
    <message>
        <source>Weibliches Subjekt: elle, elles, und die Partizipien weiblich: je suis allée</source>
        <comment>M_WEIBLICH.hint</comment>
        <translation>Weibliches Subjekt: elle, elles, und die Partizipien weiblich: je suis allée</translation>
    </message>
    <message>
        <source>&amp;weiblich</source>
        <comment>M_WEIBLICH.caption</comment>
        <translation>&amp;weiblich</translation>
    </message>
    <message>
        <source>Die Partizipien der Fenster ohne Personen im Plural: être allés</source>
        <comment>M_PLURAL.hint</comment>
        <translation>Die Partizipien der Fenster ohne Personen im Plural: être allés</translation>
    </message>
    <message>
        <source>&amp;Plural</source>
        <comment>M_PLURAL.caption</comment>
        <translation>&amp;Plural</translation>
    </message>
    <message>
        <source>In der dritten Person beide Geschlechter nennen</source>
        <comment>M_BEIDE.hint</comment>
        <translation>In der dritten Person beide Geschlechter nennen</translation>
    </message>
    <message>
        <source>il/elle/&amp;on, ils/elles</source>
        <comment>M_BEIDE.caption</comment>
        <translation>il/elle/&amp;on, ils/elles</translation>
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
        <source>Konjugations&amp;definitionen</source>
        <comment>M_KONJUGATION.caption</comment>
        <translation>Konjugations&amp;definitionen</translation>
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
        <source>I&amp;nhalt</source>
        <comment>M_HELPCONTENTS.caption</comment>
        <translation>I&amp;nhalt</translation>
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
        <source>Die markierten Zeilen oder das ganze Fenster auf Französisch vorlesen</source>
        <comment>SpeakKonjPopup.hint</comment>
        <translation>Die markierten Zeilen oder das ganze Fenster auf Französisch vorlesen</translation>
    </message>
    <message>
        <source>&amp;Anhören</source>
        <comment>SpeakKonjPopup.caption</comment>
        <translation>&amp;Anhören</translation>
    </message>
    <message>
        <source>Verb&amp;attribute</source>
        <comment>Attributes.caption</comment>
        <translation>Verb&amp;attribute</translation>
    </message>
    <message>
        <source>&amp;Konjugation</source>
        <comment>AttributesPopupKonjugation.caption</comment>
        <translation>&amp;Konjugation</translation>
    </message>
    <message>
        <source>Verb &amp;löschen</source>
        <comment>Delete.caption</comment>
        <translation>Verb &amp;löschen</translation>
    </message>
    <message>
        <source>Das ausgewählte Verb aus der Liste löschen</source>
        <comment>Delete.hint</comment>
        <translation>Das ausgewählte Verb aus der Liste löschen</translation>
    </message>
    <message>
        <source>&amp;Verb hinzufügen</source>
        <comment>AddVerbPopup.caption</comment>
        <translation>&amp;Verb hinzufügen</translation>
    </message>
    <message>
        <source>K&amp;onjugation</source>
        <comment>VerbPopupKonjugation.caption</comment>
        <translation>K&amp;onjugation</translation>
    </message>
    <message>
        <source>Verb lö&amp;schen</source>
        <comment>VerbPopupDelete.caption</comment>
        <translation>Verb lö&amp;schen</translation>
    </message>
    <message>
        <source>&amp;Übersetzung eingeben</source>
        <comment>TranslateTransPopup.caption</comment>
        <translation>&amp;Übersetzung eingeben</translation>
    </message>
    <message>
        <source>Alle 22 Zeitfenster als Text in die Zwischenablage kopieren</source>
        <comment>M_COPY_KONJ.hint</comment>
        <translation>Alle 22 Zeitfenster als Text in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Konjugation &amp;kopieren</source>
        <comment>M_COPY_KONJ.caption</comment>
        <translation>Konjugation &amp;kopieren</translation>
    </message>
    <message>
        <source>Die Konjugation als Tabelle drucken</source>
        <comment>M_PRINT.hint</comment>
        <translation>Die Konjugation als Tabelle drucken</translation>
    </message>
    <message>
        <source>&amp;Drucken…</source>
        <comment>M_PRINT.caption</comment>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Die Konjugation als PDF-Datei speichern</source>
        <comment>M_EXPORT_PDF.hint</comment>
        <translation>Die Konjugation als PDF-Datei speichern</translation>
    </message>
    <message>
        <source>Als &amp;PDF exportieren…</source>
        <comment>M_EXPORT_PDF.caption</comment>
        <translation>Als &amp;PDF exportieren…</translation>
    </message>
    <message>
        <source>Die Konjugation als HTML-Tabelle speichern</source>
        <comment>M_EXPORT_HTML.hint</comment>
        <translation>Die Konjugation als HTML-Tabelle speichern</translation>
    </message>
    <message>
        <source>Als &amp;HTML exportieren…</source>
        <comment>M_EXPORT_HTML.caption</comment>
        <translation>Als &amp;HTML exportieren…</translation>
    </message>
    <message>
        <source>Konjugationstabellen mehrerer Verben als Arbeitsblatt (PDF oder HTML), auch mit Lücken</source>
        <comment>M_SHEETS.hint</comment>
        <translation>Konjugationstabellen mehrerer Verben als Arbeitsblatt (PDF oder HTML), auch mit Lücken</translation>
    </message>
    <message>
        <source>&amp;Arbeitsblätter…</source>
        <comment>M_SHEETS.caption</comment>
        <translation>&amp;Arbeitsblätter…</translation>
    </message>
    <message>
        <source>Schreibgeschützt öffnen</source>
        <translation>Schreibgeschützt öffnen</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Verbliste %1 nicht geladen, Speichern nicht möglich</source>
        <translation>Verbliste %1 nicht geladen, Speichern nicht möglich</translation>
    </message>
    <message>
        <source>keine lesbare Verbliste</source>
        <translation>keine lesbare Verbliste</translation>
    </message>
    <message>
        <source>Die Verbliste %1 wurde seit dem Laden außerhalb dieses Fensters geändert. Neu laden verwirft die Änderungen dieses Fensters; Überschreiben bewahrt die andere Fassung als eigene Datei.</source>
        <translation>Die Verbliste %1 wurde seit dem Laden außerhalb dieses Fensters geändert. Neu laden verwirft die Änderungen dieses Fensters; Überschreiben bewahrt die andere Fassung als eigene Datei.</translation>
    </message>
    <message>
        <source>Neu laden</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Speichern unter…</source>
        <translation>Speichern unter…</translation>
    </message>
    <message>
        <source>Überschreiben</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Neu laden verwirft alle ungespeicherten Änderungen dieses Fensters. Trotzdem neu laden?</source>
        <translation>Neu laden verwirft alle ungespeicherten Änderungen dieses Fensters. Trotzdem neu laden?</translation>
    </message>
    <message>
        <source>Verbliste gespeichert. Die andere Fassung bleibt als %1 erhalten.</source>
        <translation>Verbliste gespeichert. Die andere Fassung bleibt als %1 erhalten.</translation>
    </message>
    <message>
        <source>Dieses Fenster hält die Sperre %1 nicht mehr; ein anderes Fenster kann die Verbliste inzwischen geöffnet haben.</source>
        <translation>Dieses Fenster hält die Sperre %1 nicht mehr; ein anderes Fenster kann die Verbliste inzwischen geöffnet haben.</translation>
    </message>
    <message>
        <source>Mitgelieferte Verbliste schreibgeschützt geöffnet (%2), keine eigene Kopie in %1 möglich</source>
        <translation>Mitgelieferte Verbliste schreibgeschützt geöffnet (%2), keine eigene Kopie in %1 möglich</translation>
    </message>
    <message>
        <source>Lernstand der Verbabfrage nicht angepasst: %1</source>
        <translation>Lernstand der Verbabfrage nicht angepasst: %1</translation>
    </message>
    <message>
        <source>Verbliste gespeichert</source>
        <translation>Verbliste gespeichert</translation>
    </message>
    <message>
        <source>„%1“ nicht in der Verbliste</source>
        <translation>„%1“ nicht in der Verbliste</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>„%1“ ist keine gültige ganze Zahl</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>Verb</source>
        <translation>Verb</translation>
    </message>
    <message>
        <source>Übersetzung</source>
        <translation>Übersetzung</translation>
    </message>
    <message>
        <source>[schreibgeschützt] %1</source>
        <translation>[schreibgeschützt] %1</translation>
    </message>
    <message>
        <source>„%1“ ist nur eine denkbare Grundform von „%2“ und nicht in der Verbliste: nicht konjugiert</source>
        <translation>„%1“ ist nur eine denkbare Grundform von „%2“ und nicht in der Verbliste: nicht konjugiert</translation>
    </message>
    <message>
        <source>%1 Verben</source>
        <translation>%1 Verben</translation>
    </message>
    <message>
        <source>%1 von %2 Verben</source>
        <translation>%1 von %2 Verben</translation>
    </message>
    <message>
        <source>wie %1 (Tabelle %2), %3 Verben</source>
        <translation>wie %1 (Tabelle %2), %3 Verben</translation>
    </message>
    <message>
        <source>wie %1 (Tabelle %2), 1 Verb</source>
        <translation>wie %1 (Tabelle %2), 1 Verb</translation>
    </message>
    <message>
        <source>wie %1, %3 Verben</source>
        <translation>wie %1, %3 Verben</translation>
    </message>
    <message>
        <source>wie %1, 1 Verb</source>
        <translation>wie %1, 1 Verb</translation>
    </message>
    <message>
        <source>Alle &amp;Verben</source>
        <comment>AllVerbsButton.caption</comment>
        <translation>Alle &amp;Verben</translation>
    </message>
    <message>
        <source>Alle Verben zeigen: Filter, konjugiertes Wort, logische Auswahl und „Gleich konjugierte Verben“ aufheben</source>
        <comment>AllVerbsButton.hint</comment>
        <translation>Alle Verben zeigen: Filter, konjugiertes Wort, logische Auswahl und „Gleich konjugierte Verben“ aufheben</translation>
    </message>
    <message>
        <source>&amp;Gleich konjugierte Verben</source>
        <comment>M_ALIKE.caption</comment>
        <translation>&amp;Gleich konjugierte Verben</translation>
    </message>
    <message>
        <source>Die Verben zeigen, die wie das gezeigte konjugiert werden</source>
        <comment>M_ALIKE.hint</comment>
        <translation>Die Verben zeigen, die wie das gezeigte konjugiert werden</translation>
    </message>
    <message>
        <source>Die Verben zeigen, die wie dieses konjugiert werden</source>
        <comment>AlikeButton.hint</comment>
        <translation>Die Verben zeigen, die wie dieses konjugiert werden</translation>
    </message>
    <message>
        <source>%1 (markiert: %2)</source>
        <translation>%1 (markiert: %2)</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Über Flexin</source>
        <comment>AboutBox.caption</comment>
        <translation>Über Flexin</translation>
    </message>
    <message>
        <source>Version:</source>
        <comment>VersionText.caption</comment>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Programm: MIT-Lizenz
Verbliste: französisches Hunspell-Wörterbuch (Grammalecte), MPL 2.0
Übersetzungen: FreeDict Französisch–Deutsch und Deutsch–Französisch, CC BY-SA 3.0</source>
        <comment>Sources.caption</comment>
        <translation>Programm: MIT-Lizenz
Verbliste: französisches Hunspell-Wörterbuch (Grammalecte), MPL 2.0
Übersetzungen: FreeDict Französisch–Deutsch und Deutsch–Französisch, CC BY-SA 3.0</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>OKButton.caption</comment>
        <translation>&amp;OK</translation>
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
        <source>&amp;Bezeichnung des Fensters</source>
        <comment>Label1.caption</comment>
        <translation>&amp;Bezeichnung des Fensters</translation>
    </message>
    <message>
        <source>Farbe für</source>
        <comment>Label2.caption</comment>
        <translation>Farbe für</translation>
    </message>
    <message>
        <source>Titel&amp;hintergrund</source>
        <comment>TitleBackground.caption</comment>
        <translation>Titel&amp;hintergrund</translation>
    </message>
    <message>
        <source>Titel&amp;schrift</source>
        <comment>TitleText.caption</comment>
        <translation>Titel&amp;schrift</translation>
    </message>
    <message>
        <source>&amp;Fensterhintergrund</source>
        <comment>WindowBackground.caption</comment>
        <translation>&amp;Fensterhintergrund</translation>
    </message>
    <message>
        <source>Fensters&amp;chrift</source>
        <comment>WindowText.caption</comment>
        <translation>Fensters&amp;chrift</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>Ok.caption</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <comment>Cancel.caption</comment>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>TLogSelection</name>
    <message>
        <source>Logische Auswahl</source>
        <comment>LogSelection.caption</comment>
        <translation>Logische Auswahl</translation>
    </message>
    <message>
        <source>&amp;Einer dieser Typen</source>
        <comment>OrLabel.caption</comment>
        <translation>&amp;Einer dieser Typen</translation>
    </message>
    <message>
        <source>sowie</source>
        <comment>SowieLabel.caption</comment>
        <translation>sowie</translation>
    </message>
    <message>
        <source>a&amp;lle diese Typen</source>
        <comment>AndLabel.caption</comment>
        <translation>a&amp;lle diese Typen</translation>
    </message>
    <message>
        <source>aber</source>
        <comment>AberLabel.caption</comment>
        <translation>aber</translation>
    </message>
    <message>
        <source>&amp;keinen dieser Typen</source>
        <comment>AndNotLabel.caption</comment>
        <translation>&amp;keinen dieser Typen</translation>
    </message>
    <message>
        <source>ODER-Verknüpfung zwischen diesen Elementen</source>
        <comment>SelOr.hint</comment>
        <translation>ODER-Verknüpfung zwischen diesen Elementen</translation>
    </message>
    <message>
        <source>UND-Verknüpfung zwischen diesen Elementen</source>
        <comment>SelAnd.hint</comment>
        <translation>UND-Verknüpfung zwischen diesen Elementen</translation>
    </message>
    <message>
        <source>und diese Elemente sollen nicht dabei sein</source>
        <comment>SelAndNot.hint</comment>
        <translation>und diese Elemente sollen nicht dabei sein</translation>
    </message>
    <message>
        <source>Auswahl &amp;nehmen</source>
        <comment>Auswahl.caption</comment>
        <translation>Auswahl &amp;nehmen</translation>
    </message>
    <message>
        <source>Auswahl entsprechend der Einstellungen</source>
        <comment>Auswahl.hint</comment>
        <translation>Auswahl entsprechend der Einstellungen</translation>
    </message>
    <message>
        <source>Alle &amp;Verben</source>
        <comment>Alles.caption</comment>
        <translation>Alle &amp;Verben</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <comment>Abbruch.caption</comment>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Auswahl unverändert lassen</source>
        <comment>Abbruch.hint</comment>
        <translation>Auswahl unverändert lassen</translation>
    </message>
</context>
<context>
    <name>TAttribute</name>
    <message>
        <source>Verbattribute</source>
        <comment>Attribute.caption</comment>
        <translation>Verbattribute</translation>
    </message>
    <message>
        <source>Attribute</source>
        <comment>AttributeGroup.caption</comment>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>Besonderer Sprachraum</source>
        <comment>RegionGroup.caption</comment>
        <translation>Besonderer Sprachraum</translation>
    </message>
    <message>
        <source>&amp;Avoir</source>
        <comment>Avoir.caption</comment>
        <translation>&amp;Avoir</translation>
    </message>
    <message>
        <source>Konjugation mit avoir</source>
        <comment>Avoir.hint</comment>
        <translation>Konjugation mit avoir</translation>
    </message>
    <message>
        <source>Ê&amp;tre</source>
        <comment>Etre.caption</comment>
        <translation>Ê&amp;tre</translation>
    </message>
    <message>
        <source>Konjugation mit être</source>
        <comment>Etre.hint</comment>
        <translation>Konjugation mit être</translation>
    </message>
    <message>
        <source>&amp;Intransitiv</source>
        <comment>Intransitive.caption</comment>
        <translation>&amp;Intransitiv</translation>
    </message>
    <message>
        <source>Intransitives Verb</source>
        <comment>Intransitive.hint</comment>
        <translation>Intransitives Verb</translation>
    </message>
    <message>
        <source>Tran&amp;sitiv</source>
        <comment>Transitive.caption</comment>
        <translation>Tran&amp;sitiv</translation>
    </message>
    <message>
        <source>Transitives Verb</source>
        <comment>Transitive.hint</comment>
        <translation>Transitives Verb</translation>
    </message>
    <message>
        <source>Refle&amp;xiv</source>
        <comment>Reflexive.caption</comment>
        <translation>Refle&amp;xiv</translation>
    </message>
    <message>
        <source>Reflexive Konjugation möglich</source>
        <comment>Reflexive.hint</comment>
        <translation>Reflexive Konjugation möglich</translation>
    </message>
    <message>
        <source>&amp;Unpersönlich</source>
        <comment>Impersonnel.caption</comment>
        <translation>&amp;Unpersönlich</translation>
    </message>
    <message>
        <source>Unpersönliches Verb</source>
        <comment>Impersonnel.hint</comment>
        <translation>Unpersönliches Verb</translation>
    </message>
    <message>
        <source>&amp;Passiv</source>
        <comment>Passive.caption</comment>
        <translation>&amp;Passiv</translation>
    </message>
    <message>
        <source>Konjugation im Passiv möglich</source>
        <comment>Passive.hint</comment>
        <translation>Konjugation im Passiv möglich</translation>
    </message>
    <message>
        <source>h aspi&amp;ré</source>
        <comment>HAspire.caption</comment>
        <translation>h aspi&amp;ré</translation>
    </message>
    <message>
        <source>Vor&amp;wiegend être</source>
        <comment>MainlyEtre.caption</comment>
        <translation>Vor&amp;wiegend être</translation>
    </message>
    <message>
        <source>Meist mit être (je suis sorti), mit avoir seltener (j&apos;ai sorti la voiture): zuerst mit être gezeigt</source>
        <comment>MainlyEtre.hint</comment>
        <translation>Meist mit être (je suis sorti), mit avoir seltener (j&apos;ai sorti la voiture): zuerst mit être gezeigt</translation>
    </message>
    <message>
        <source>Reflexiv in&amp;direkt</source>
        <comment>IndirectReflexive.caption</comment>
        <translation>Reflexiv in&amp;direkt</translation>
    </message>
    <message>
        <source>„se“ ist indirektes Objekt: reflexive zusammengesetzte Zeiten unveränderlich (ils se sont parlé)</source>
        <comment>IndirectReflexive.hint</comment>
        <translation>„se“ ist indirektes Objekt: reflexive zusammengesetzte Zeiten unveränderlich (ils se sont parlé)</translation>
    </message>
    <message>
        <source>Nur rezipr&amp;ok</source>
        <comment>Reciprocal.caption</comment>
        <translation>Nur rezipr&amp;ok</translation>
    </message>
    <message>
        <source>Nur reziprok gebraucht (s&apos;entraider): nur die Personen des Plurals</source>
        <comment>Reciprocal.hint</comment>
        <translation>Nur reziprok gebraucht (s&apos;entraider): nur die Personen des Plurals</translation>
    </message>
    <message>
        <source>A&amp;frika</source>
        <comment>Afrika.caption</comment>
        <translation>A&amp;frika</translation>
    </message>
    <message>
        <source>Verb aus dem afrikanischen Sprachraum</source>
        <comment>Afrika.hint</comment>
        <translation>Verb aus dem afrikanischen Sprachraum</translation>
    </message>
    <message>
        <source>Bel&amp;gien</source>
        <comment>Belgien.caption</comment>
        <translation>Bel&amp;gien</translation>
    </message>
    <message>
        <source>Verb aus dem belgischen Sprachraum</source>
        <comment>Belgien.hint</comment>
        <translation>Verb aus dem belgischen Sprachraum</translation>
    </message>
    <message>
        <source>&amp;Kanada</source>
        <comment>Canada.caption</comment>
        <translation>&amp;Kanada</translation>
    </message>
    <message>
        <source>Verb aus dem kanadischen Sprachraum</source>
        <comment>Canada.hint</comment>
        <translation>Verb aus dem kanadischen Sprachraum</translation>
    </message>
    <message>
        <source>Fa&amp;miliäre Benutzung</source>
        <comment>Argot.caption</comment>
        <translation>Fa&amp;miliäre Benutzung</translation>
    </message>
    <message>
        <source>Verb wird vorwiegend im familiären Umfeld benutzt</source>
        <comment>Argot.hint</comment>
        <translation>Verb wird vorwiegend im familiären Umfeld benutzt</translation>
    </message>
    <message>
        <source>Ver&amp;b:</source>
        <comment>VerbLabel.caption</comment>
        <translation>Ver&amp;b:</translation>
    </message>
    <message>
        <source>&amp;Übersetzung:</source>
        <comment>TranslationLabel.caption</comment>
        <translation>&amp;Übersetzung:</translation>
    </message>
    <message>
        <source>Deutsche Übersetzung des Verbs</source>
        <comment>Translation.hint</comment>
        <translation>Deutsche Übersetzung des Verbs</translation>
    </message>
    <message>
        <source>&amp;Vorhergehendes</source>
        <comment>Previous.caption</comment>
        <translation>&amp;Vorhergehendes</translation>
    </message>
    <message>
        <source>Vorhergehendes Verb in der Liste</source>
        <comment>Previous.hint</comment>
        <translation>Vorhergehendes Verb in der Liste</translation>
    </message>
    <message>
        <source>&amp;Ändern</source>
        <comment>Change.caption</comment>
        <translation>&amp;Ändern</translation>
    </message>
    <message>
        <source>Änderungen speichern</source>
        <comment>Change.hint</comment>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>&amp;Nächstes</source>
        <comment>Next.caption</comment>
        <translation>&amp;Nächstes</translation>
    </message>
    <message>
        <source>Nächstes Verb in der Liste</source>
        <comment>Next.hint</comment>
        <translation>Nächstes Verb in der Liste</translation>
    </message>
    <message>
        <source>&amp;Hinzufügen</source>
        <comment>Add.caption</comment>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Verb neu hinzufügen</source>
        <comment>Add.hint</comment>
        <translation>Verb neu hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <comment>Delete.caption</comment>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Verb löschen</source>
        <comment>Delete.hint</comment>
        <translation>Verb löschen</translation>
    </message>
    <message>
        <source>&amp;Ende</source>
        <comment>End.caption</comment>
        <translation>&amp;Ende</translation>
    </message>
</context>
<context>
    <name>TKonjDefinition</name>
    <message>
        <source>Konjugationsdefinitionen</source>
        <comment>KonjDefinition.caption</comment>
        <translation>Konjugationsdefinitionen</translation>
    </message>
    <message>
        <source>&amp;Verbmuster</source>
        <comment>VerbmaskLabel.caption</comment>
        <translation>&amp;Verbmuster</translation>
    </message>
    <message>
        <source>Muster für die Selektion der Konjugationsregel</source>
        <comment>Verbmask.hint</comment>
        <translation>Muster für die Selektion der Konjugationsregel</translation>
    </message>
    <message>
        <source>&amp;Participe</source>
        <comment>Participe.tab</comment>
        <translation>&amp;Participe</translation>
    </message>
    <message>
        <source>Présent</source>
        <comment>Zeile0.caption</comment>
        <translation>Présent</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FPartPres.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>Passé</source>
        <comment>Zeile1.caption</comment>
        <translation>Passé</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FPartPas1.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>Passé féminin</source>
        <comment>Zeile2.caption</comment>
        <translation>Passé féminin</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FPartPas2.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>&amp;Impératif</source>
        <comment>Imperatif.tab</comment>
        <translation>&amp;Impératif</translation>
    </message>
    <message>
        <source>! (-toi)</source>
        <comment>Zeile10.caption</comment>
        <translation>! (-toi)</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FImp1.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>! (-nous)</source>
        <comment>Zeile11.caption</comment>
        <translation>! (-nous)</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FImp2.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>! (-vous)</source>
        <comment>Zeile12.caption</comment>
        <translation>! (-vous)</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FImp3.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>Indicatif p&amp;résent</source>
        <comment>IndPresent.tab</comment>
        <translation>Indicatif p&amp;résent</translation>
    </message>
    <message>
        <source>je</source>
        <comment>Zeile20.caption</comment>
        <translation>je</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FIndPres1.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>tu</source>
        <comment>Zeile21.caption</comment>
        <translation>tu</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FIndPres2.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>il/elle</source>
        <comment>Zeile22.caption</comment>
        <translation>il/elle</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FIndPres3.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>nous</source>
        <comment>Zeile23.caption</comment>
        <translation>nous</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FIndPres4.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>vous</source>
        <comment>Zeile24.caption</comment>
        <translation>vous</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FIndPres5.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>ils</source>
        <comment>Zeile25.caption</comment>
        <translation>ils</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FIndPres6.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>Indicatif i&amp;mparfait</source>
        <comment>IndImparfait.tab</comment>
        <translation>Indicatif i&amp;mparfait</translation>
    </message>
    <message>
        <source>je</source>
        <comment>Zeile30.caption</comment>
        <translation>je</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FIndImp1.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>tu</source>
        <comment>Zeile31.caption</comment>
        <translation>tu</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FIndImp2.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>il/elle</source>
        <comment>Zeile32.caption</comment>
        <translation>il/elle</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FIndImp3.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>nous</source>
        <comment>Zeile33.caption</comment>
        <translation>nous</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FIndImp4.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>vous</source>
        <comment>Zeile34.caption</comment>
        <translation>vous</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FIndImp5.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>ils</source>
        <comment>Zeile35.caption</comment>
        <translation>ils</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FIndImp6.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>In&amp;dicatif passé</source>
        <comment>IndPasse.tab</comment>
        <translation>In&amp;dicatif passé</translation>
    </message>
    <message>
        <source>je</source>
        <comment>Zeile40.caption</comment>
        <translation>je</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FIndPas1.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>tu</source>
        <comment>Zeile41.caption</comment>
        <translation>tu</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FIndPas2.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>il/elle</source>
        <comment>Zeile42.caption</comment>
        <translation>il/elle</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FIndPas3.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>nous</source>
        <comment>Zeile43.caption</comment>
        <translation>nous</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FIndPas4.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>vous</source>
        <comment>Zeile44.caption</comment>
        <translation>vous</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FIndPas5.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>ils</source>
        <comment>Zeile45.caption</comment>
        <translation>ils</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FIndPas6.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>Indicatif &amp;futur</source>
        <comment>IndFutur.tab</comment>
        <translation>Indicatif &amp;futur</translation>
    </message>
    <message>
        <source>je</source>
        <comment>Zeile50.caption</comment>
        <translation>je</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FIndFut1.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>tu</source>
        <comment>Zeile51.caption</comment>
        <translation>tu</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FIndFut2.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>il/elle</source>
        <comment>Zeile52.caption</comment>
        <translation>il/elle</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FIndFut3.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>nous</source>
        <comment>Zeile53.caption</comment>
        <translation>nous</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FIndFut4.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>vous</source>
        <comment>Zeile54.caption</comment>
        <translation>vous</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FIndFut5.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>ils</source>
        <comment>Zeile55.caption</comment>
        <translation>ils</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FIndFut6.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>Sub&amp;jonctif présent</source>
        <comment>SubjPresent.tab</comment>
        <translation>Sub&amp;jonctif présent</translation>
    </message>
    <message>
        <source>je</source>
        <comment>Zeile60.caption</comment>
        <translation>je</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FSubjPres1.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>tu</source>
        <comment>Zeile61.caption</comment>
        <translation>tu</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FSubjPres2.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>il/elle</source>
        <comment>Zeile62.caption</comment>
        <translation>il/elle</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FSubjPres3.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>nous</source>
        <comment>Zeile63.caption</comment>
        <translation>nous</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FSubjPres4.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>vous</source>
        <comment>Zeile64.caption</comment>
        <translation>vous</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FSubjPres5.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>ils</source>
        <comment>Zeile65.caption</comment>
        <translation>ils</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FSubjPres6.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>Subjo&amp;nctif imparfait</source>
        <comment>SubjImparfait.tab</comment>
        <translation>Subjo&amp;nctif imparfait</translation>
    </message>
    <message>
        <source>je</source>
        <comment>Zeile70.caption</comment>
        <translation>je</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FSubjImp1.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>tu</source>
        <comment>Zeile71.caption</comment>
        <translation>tu</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FSubjImp2.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>il/elle</source>
        <comment>Zeile72.caption</comment>
        <translation>il/elle</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FSubjImp3.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>nous</source>
        <comment>Zeile73.caption</comment>
        <translation>nous</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FSubjImp4.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>vous</source>
        <comment>Zeile74.caption</comment>
        <translation>vous</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FSubjImp5.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>ils</source>
        <comment>Zeile75.caption</comment>
        <translation>ils</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FSubjImp6.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>&amp;Conditionnel</source>
        <comment>Conditionnel.tab</comment>
        <translation>&amp;Conditionnel</translation>
    </message>
    <message>
        <source>je</source>
        <comment>Zeile80.caption</comment>
        <translation>je</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FCond1.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>tu</source>
        <comment>Zeile81.caption</comment>
        <translation>tu</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FCond2.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>il/elle</source>
        <comment>Zeile82.caption</comment>
        <translation>il/elle</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FCond3.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>nous</source>
        <comment>Zeile83.caption</comment>
        <translation>nous</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FCond4.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>vous</source>
        <comment>Zeile84.caption</comment>
        <translation>vous</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FCond5.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>ils</source>
        <comment>Zeile85.caption</comment>
        <translation>ils</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FCond6.hint</comment>
        <translation>Affix der Konjugation</translation>
    </message>
    <message>
        <source>Zusatzangaben</source>
        <comment>Zusatzangaben.caption</comment>
        <translation>Zusatzangaben</translation>
    </message>
    <message>
        <source>&amp;Bescherelle</source>
        <comment>BescherelleLabel.caption</comment>
        <translation>&amp;Bescherelle</translation>
    </message>
    <message>
        <source>Nummer der Konjugation nach Bescherelle</source>
        <comment>Bescherelle.hint</comment>
        <translation>Nummer der Konjugation nach Bescherelle</translation>
    </message>
    <message>
        <source>&amp;avoir</source>
        <comment>Avoir.caption</comment>
        <translation>&amp;avoir</translation>
    </message>
    <message>
        <source>Konjugation mit avoir möglich</source>
        <comment>Avoir.hint</comment>
        <translation>Konjugation mit avoir möglich</translation>
    </message>
    <message>
        <source>ê&amp;tre</source>
        <comment>Etre.caption</comment>
        <translation>ê&amp;tre</translation>
    </message>
    <message>
        <source>Konjugation mit être möglich</source>
        <comment>Etre.hint</comment>
        <translation>Konjugation mit être möglich</translation>
    </message>
    <message>
        <source>&amp;Kein Futur composé</source>
        <comment>NoFutur.caption</comment>
        <translation>&amp;Kein Futur composé</translation>
    </message>
    <message>
        <source>Das Futur composé wird nicht gezeigt</source>
        <comment>NoFutur.hint</comment>
        <translation>Das Futur composé wird nicht gezeigt</translation>
    </message>
    <message>
        <source>Keine &amp;zusammengesetzten Zeiten</source>
        <comment>NoTC.caption</comment>
        <translation>Keine &amp;zusammengesetzten Zeiten</translation>
    </message>
    <message>
        <source>Es gibt keine zusammengesetzten Zeiten</source>
        <comment>NoTC.hint</comment>
        <translation>Es gibt keine zusammengesetzten Zeiten</translation>
    </message>
    <message>
        <source>SP&amp;3</source>
        <comment>Sp3x.caption</comment>
        <translation>SP&amp;3</translation>
    </message>
    <message>
        <source>Zusammengesetzte Zeiten und Futur composé nur in der 3. Person</source>
        <comment>Sp3x.hint</comment>
        <translation>Zusammengesetzte Zeiten und Futur composé nur in der 3. Person</translation>
    </message>
    <message>
        <source>F&amp;outre, Sonderfall</source>
        <comment>XFoutre.caption</comment>
        <translation>F&amp;outre, Sonderfall</translation>
    </message>
    <message>
        <source>Besondere Konjugation nur bei „foutre“</source>
        <comment>XFoutre.hint</comment>
        <translation>Besondere Konjugation nur bei „foutre“</translation>
    </message>
    <message>
        <source>Reflexiv &amp;unpersönlich</source>
        <comment>ReflexiveImpersonal.caption</comment>
        <translation>Reflexiv &amp;unpersönlich</translation>
    </message>
    <message>
        <source>Reflexiv nur unpersönlich: il s&apos;agit</source>
        <comment>ReflexiveImpersonal.hint</comment>
        <translation>Reflexiv nur unpersönlich: il s&apos;agit</translation>
    </message>
    <message>
        <source>Refle&amp;xiv nur Präsens</source>
        <comment>ReflexiveDefective.caption</comment>
        <translation>Refle&amp;xiv nur Präsens</translation>
    </message>
    <message>
        <source>Reflexiv nur Présent, Imparfait, Partizip Präsens: se mourir</source>
        <comment>ReflexiveDefective.hint</comment>
        <translation>Reflexiv nur Présent, Imparfait, Partizip Präsens: se mourir</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <comment>Change.caption</comment>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Die Änderungen der Konjugation speichern</source>
        <comment>Change.hint</comment>
        <translation>Die Änderungen der Konjugation speichern</translation>
    </message>
    <message>
        <source>&amp;Hinzufügen</source>
        <comment>Add.caption</comment>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Ein neues Verbmuster mit Regeln hinzufügen</source>
        <comment>Add.hint</comment>
        <translation>Ein neues Verbmuster mit Regeln hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <comment>Delete.caption</comment>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Die Konjugationsregel löschen</source>
        <comment>Delete.hint</comment>
        <translation>Die Konjugationsregel löschen</translation>
    </message>
    <message>
        <source>&amp;Ende</source>
        <comment>EndButton.caption</comment>
        <translation>&amp;Ende</translation>
    </message>
    <message>
        <source>Verlassen der Konjugationsdefinitionen</source>
        <comment>EndButton.hint</comment>
        <translation>Verlassen der Konjugationsdefinitionen</translation>
    </message>
    <message>
        <source>Achtung: Das Verbmuster folgt nicht den Regeln der Musterangabe</source>
        <translation>Achtung: Das Verbmuster folgt nicht den Regeln der Musterangabe</translation>
    </message>
    <message>
        <source>Die Nummer im Bescherelle muss zwischen -32768 und 32767 liegen</source>
        <translation>Die Nummer im Bescherelle muss zwischen -32768 und 32767 liegen</translation>
    </message>
</context>
<context>
    <name>TVerbabfrage</name>
    <message>
        <source>Verbabfrage</source>
        <comment>Verbabfrage.caption</comment>
        <translation>Verbabfrage</translation>
    </message>
    <message>
        <source>Verben</source>
        <comment>VerbsGroup.caption</comment>
        <translation>Verben</translation>
    </message>
    <message>
        <source>Die Verben, die die Verbliste gerade zeigt</source>
        <comment>ShownVerbs.hint</comment>
        <translation>Die Verben, die die Verbliste gerade zeigt</translation>
    </message>
    <message>
        <source>&amp;Verbliste wie angezeigt</source>
        <comment>ShownVerbs.caption</comment>
        <translation>&amp;Verbliste wie angezeigt</translation>
    </message>
    <message>
        <source>Die häufigsten französischen Verben, nach Häufigkeit</source>
        <comment>CommonVerbs.hint</comment>
        <translation>Die häufigsten französischen Verben, nach Häufigkeit</translation>
    </message>
    <message>
        <source>&amp;Häufigste Verben</source>
        <comment>CommonVerbs.caption</comment>
        <translation>&amp;Häufigste Verben</translation>
    </message>
    <message>
        <source>Wie viele der häufigsten Verben</source>
        <comment>CommonCount.hint</comment>
        <translation>Wie viele der häufigsten Verben</translation>
    </message>
    <message>
        <source>Infinitive, durch Kommas getrennt</source>
        <comment>TypedVerbs.hint</comment>
        <translation>Infinitive, durch Kommas getrennt</translation>
    </message>
    <message>
        <source>&amp;Eigene Verben</source>
        <comment>TypedVerbs.caption</comment>
        <translation>&amp;Eigene Verben</translation>
    </message>
    <message>
        <source>Infinitive, durch Kommas getrennt</source>
        <comment>TypedVerbsEdit.hint</comment>
        <translation>Infinitive, durch Kommas getrennt</translation>
    </message>
    <message>
        <source>Zeiten</source>
        <comment>WindowsGroup.caption</comment>
        <translation>Zeiten</translation>
    </message>
    <message>
        <source>Personen</source>
        <comment>PersonsGroup.caption</comment>
        <translation>Personen</translation>
    </message>
    <message>
        <source>&amp;Konjugationsart:</source>
        <comment>ModeLabel.caption</comment>
        <translation>&amp;Konjugationsart:</translation>
    </message>
    <message>
        <source>Abfrage</source>
        <comment>KindGroup.caption</comment>
        <translation>Abfrage</translation>
    </message>
    <message>
        <source>Die Form zu Verb, Zeit und Person eingeben</source>
        <comment>Produce.hint</comment>
        <translation>Die Form zu Verb, Zeit und Person eingeben</translation>
    </message>
    <message>
        <source>&amp;Formen bilden</source>
        <comment>Produce.caption</comment>
        <translation>&amp;Formen bilden</translation>
    </message>
    <message>
        <source>Zeit und Person einer Form bestimmen</source>
        <comment>Recognise.hint</comment>
        <translation>Zeit und Person einer Form bestimmen</translation>
    </message>
    <message>
        <source>Formen e&amp;rkennen</source>
        <comment>Recognise.caption</comment>
        <translation>Formen e&amp;rkennen</translation>
    </message>
    <message>
        <source>Ein fehlender oder falscher Akzent zählt als Fehler</source>
        <comment>StrictAccents.hint</comment>
        <translation>Ein fehlender oder falscher Akzent zählt als Fehler</translation>
    </message>
    <message>
        <source>Akzente &amp;streng bewerten</source>
        <comment>StrictAccents.caption</comment>
        <translation>Akzente &amp;streng bewerten</translation>
    </message>
    <message>
        <source>Jede Form der Auswahl einmal abfragen, fällig oder nicht</source>
        <comment>AskAll.hint</comment>
        <translation>Jede Form der Auswahl einmal abfragen, fällig oder nicht</translation>
    </message>
    <message>
        <source>A&amp;lles abfragen</source>
        <comment>AskAll.caption</comment>
        <translation>A&amp;lles abfragen</translation>
    </message>
    <message>
        <source>Die Abfrage mit dieser Auswahl beginnen</source>
        <comment>StartButton.hint</comment>
        <translation>Die Abfrage mit dieser Auswahl beginnen</translation>
    </message>
    <message>
        <source>Abfrage s&amp;tarten</source>
        <comment>StartButton.caption</comment>
        <translation>Abfrage s&amp;tarten</translation>
    </message>
    <message>
        <source>&amp;Antwort:</source>
        <comment>AnswerLabel.caption</comment>
        <translation>&amp;Antwort:</translation>
    </message>
    <message>
        <source>Die gesuchte Form, mit oder ohne Pronomen</source>
        <comment>AnswerEdit.hint</comment>
        <translation>Die gesuchte Form, mit oder ohne Pronomen</translation>
    </message>
    <message>
        <source>&amp;Zeit:</source>
        <comment>ReadingWindowLabel.caption</comment>
        <translation>&amp;Zeit:</translation>
    </message>
    <message>
        <source>Pers&amp;on:</source>
        <comment>ReadingPersonLabel.caption</comment>
        <translation>Pers&amp;on:</translation>
    </message>
    <message>
        <source>Die Antwort prüfen (Eingabetaste)</source>
        <comment>CheckButton.hint</comment>
        <translation>Die Antwort prüfen (Eingabetaste)</translation>
    </message>
    <message>
        <source>&amp;Prüfen</source>
        <comment>CheckButton.caption</comment>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>Zur nächsten Frage (Eingabetaste)</source>
        <comment>ContinueButton.hint</comment>
        <translation>Zur nächsten Frage (Eingabetaste)</translation>
    </message>
    <message>
        <source>&amp;Weiter</source>
        <comment>ContinueButton.caption</comment>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Die Runde beenden und die Übersicht zeigen</source>
        <comment>FinishButton.hint</comment>
        <translation>Die Runde beenden und die Übersicht zeigen</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <comment>FinishButton.caption</comment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Zehn weitere Fragen</source>
        <comment>MoreButton.hint</comment>
        <translation>Zehn weitere Fragen</translation>
    </message>
    <message>
        <source>&amp;10 weitere</source>
        <comment>MoreButton.caption</comment>
        <translation>&amp;10 weitere</translation>
    </message>
    <message>
        <source>Zurück zur Auswahl der Verben und Zeiten</source>
        <comment>ScopeButton.hint</comment>
        <translation>Zurück zur Auswahl der Verben und Zeiten</translation>
    </message>
    <message>
        <source>&amp;Neue Auswahl</source>
        <comment>ScopeButton.caption</comment>
        <translation>&amp;Neue Auswahl</translation>
    </message>
    <message>
        <source>Das Fenster schließen; die Abfrage wartet</source>
        <comment>CloseButton.hint</comment>
        <translation>Das Fenster schließen; die Abfrage wartet</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <comment>CloseButton.caption</comment>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Erste Konjugationsart des Verbs</source>
        <translation>Erste Konjugationsart des Verbs</translation>
    </message>
    <message>
        <source>Richtig!</source>
        <translation>Richtig!</translation>
    </message>
    <message>
        <source>Fast richtig: Akzent — %1</source>
        <translation>Fast richtig: Akzent — %1</translation>
    </message>
    <message>
        <source>Fast richtig: ein Buchstabe daneben — noch ein Versuch</source>
        <translation>Fast richtig: ein Buchstabe daneben — noch ein Versuch</translation>
    </message>
    <message>
        <source>Falsch — richtig: %1</source>
        <translation>Falsch — richtig: %1</translation>
    </message>
    <message>
        <source>Falsche Zeitform: %1 — gesucht: %2</source>
        <translation>Falsche Zeitform: %1 — gesucht: %2</translation>
    </message>
    <message>
        <source>%1/%2 · fällig: %3</source>
        <translation>%1/%2 · fällig: %3</translation>
    </message>
    <message>
        <source>Runde beendet</source>
        <translation>Runde beendet</translation>
    </message>
    <message>
        <source>Richtig: %1</source>
        <translation>Richtig: %1</translation>
    </message>
    <message>
        <source>Fast richtig: %1</source>
        <translation>Fast richtig: %1</translation>
    </message>
    <message>
        <source>Falsch: %1</source>
        <translation>Falsch: %1</translation>
    </message>
    <message>
        <source>Fällig heute: %1</source>
        <translation>Fällig heute: %1</translation>
    </message>
    <message>
        <source>Fällig morgen: %1</source>
        <translation>Fällig morgen: %1</translation>
    </message>
    <message>
        <source>Fällig am %1: %2</source>
        <translation>Fällig am %1: %2</translation>
    </message>
    <message>
        <source>Noch nie abgefragt: %1</source>
        <translation>Noch nie abgefragt: %1</translation>
    </message>
    <message>
        <source>Alles abgefragt: Für heute ist nichts mehr fällig.</source>
        <translation>Alles abgefragt: Für heute ist nichts mehr fällig.</translation>
    </message>
    <message>
        <source>Nichts abzufragen: Die Auswahl enthält keine Formen.</source>
        <translation>Nichts abzufragen: Die Auswahl enthält keine Formen.</translation>
    </message>
    <message>
        <source>Die Liste der häufigsten Verben fehlt: %1</source>
        <translation>Die Liste der häufigsten Verben fehlt: %1</translation>
    </message>
    <message>
        <source>Der Lernstand kann nicht geöffnet werden:
%1

Die Abfrage läuft ohne Lernstand; nichts wird gespeichert.</source>
        <translation>Der Lernstand kann nicht geöffnet werden:
%1

Die Abfrage läuft ohne Lernstand; nichts wird gespeichert.</translation>
    </message>
    <message>
        <source>Der Lernstand kann nicht gespeichert werden:
%1

Die Abfrage läuft ohne Lernstand weiter; nichts wird gespeichert.</source>
        <translation>Der Lernstand kann nicht gespeichert werden:
%1

Die Abfrage läuft ohne Lernstand weiter; nichts wird gespeichert.</translation>
    </message>
    <message>
        <source>Ohne Lernstand: Nichts wird gespeichert.</source>
        <translation>Ohne Lernstand: Nichts wird gespeichert.</translation>
    </message>
    <message>
        <source>mit avoir</source>
        <translation>mit avoir</translation>
    </message>
    <message>
        <source>mit être</source>
        <translation>mit être</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>&amp;Zurück</source>
        <comment>HelpBack.caption</comment>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Zum vorher gezeigten Abschnitt</source>
        <comment>HelpBack.hint</comment>
        <translation>Zum vorher gezeigten Abschnitt</translation>
    </message>
    <message>
        <source>&amp;Vor</source>
        <comment>HelpForward.caption</comment>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <source>Zum danach gezeigten Abschnitt</source>
        <comment>HelpForward.hint</comment>
        <translation>Zum danach gezeigten Abschnitt</translation>
    </message>
    <message>
        <source>&amp;Inhalt</source>
        <comment>HelpHome.caption</comment>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Zum Inhaltsverzeichnis der Hilfe</source>
        <comment>HelpHome.hint</comment>
        <translation>Zum Inhaltsverzeichnis der Hilfe</translation>
    </message>
    <message>
        <source>&amp;Suchen:</source>
        <comment>HelpSearchLabel.caption</comment>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Nur die Abschnitte zeigen, die alle diese Wörter enthalten; die Eingabetaste springt zur nächsten Stelle im Text</source>
        <comment>HelpSearch.hint</comment>
        <translation>Nur die Abschnitte zeigen, die alle diese Wörter enthalten; die Eingabetaste springt zur nächsten Stelle im Text</translation>
    </message>
    <message>
        <source>Die Abschnitte der Hilfe</source>
        <comment>HelpContents.hint</comment>
        <translation>Die Abschnitte der Hilfe</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Die Hilfedatei „%1“ wurde nicht gefunden.</source>
        <translation>Die Hilfedatei „%1“ wurde nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>TSheetDialog</name>
    <message>
        <source>Arbeitsblätter</source>
        <comment>SheetDialog.caption</comment>
        <translation>Arbeitsblätter</translation>
    </message>
    <message>
        <source>Verben</source>
        <comment>VerbsGroup.caption</comment>
        <translation>Verben</translation>
    </message>
    <message>
        <source>Die &amp;angezeigten Verben der Liste</source>
        <comment>ShownVerbs.caption</comment>
        <translation>Die &amp;angezeigten Verben der Liste</translation>
    </message>
    <message>
        <source>&amp;Diese Verben:</source>
        <comment>TypedVerbs.caption</comment>
        <translation>&amp;Diese Verben:</translation>
    </message>
    <message>
        <source>Verben durch Kommas getrennt, etwa: parler, finir, aller</source>
        <comment>VerbsEdit.hint</comment>
        <translation>Verben durch Kommas getrennt, etwa: parler, finir, aller</translation>
    </message>
    <message>
        <source>Zeitfenster</source>
        <comment>WindowsGroup.caption</comment>
        <translation>Zeitfenster</translation>
    </message>
    <message>
        <source>A&amp;lle</source>
        <comment>AllWindows.caption</comment>
        <translation>A&amp;lle</translation>
    </message>
    <message>
        <source>&amp;Keine</source>
        <comment>NoWindows.caption</comment>
        <translation>&amp;Keine</translation>
    </message>
    <message>
        <source>Lü&amp;cken statt Formen</source>
        <comment>Blanks.caption</comment>
        <translation>Lü&amp;cken statt Formen</translation>
    </message>
    <message>
        <source>Die Formen bleiben leer, die Pronomen stehen</source>
        <comment>Blanks.hint</comment>
        <translation>Die Formen bleiben leer, die Pronomen stehen</translation>
    </message>
    <message>
        <source>Lösungs&amp;blatt anhängen</source>
        <comment>Answers.caption</comment>
        <translation>Lösungs&amp;blatt anhängen</translation>
    </message>
    <message>
        <source>Nach den Lücken dieselben Tabellen ausgefüllt, auf eigenen Seiten</source>
        <comment>Answers.hint</comment>
        <translation>Nach den Lücken dieselben Tabellen ausgefüllt, auf eigenen Seiten</translation>
    </message>
    <message>
        <source>Als &amp;PDF…</source>
        <comment>PdfButton.caption</comment>
        <translation>Als &amp;PDF…</translation>
    </message>
    <message>
        <source>Als &amp;HTML…</source>
        <comment>HtmlButton.caption</comment>
        <translation>Als &amp;HTML…</translation>
    </message>
    <message>
        <source>Abb&amp;rechen</source>
        <comment>CancelButton.caption</comment>
        <translation>Abb&amp;rechen</translation>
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
        <source>Eine neuere Verbliste wird mitgeliefert; die eigene, geänderte Verbliste bleibt unverändert.</source>
        <comment>_NewerListShips</comment>
        <extracomment>65498</extracomment>
        <translation>Eine neuere Verbliste wird mitgeliefert; die eigene, geänderte Verbliste bleibt unverändert.</translation>
    </message>
    <message>
        <source>Eine andere Verbliste öffnen? „Nein“ beginnt mit der mitgelieferten Verbliste.</source>
        <comment>_OpenOther</comment>
        <extracomment>65499</extracomment>
        <translation>Eine andere Verbliste öffnen? „Nein“ beginnt mit der mitgelieferten Verbliste.</translation>
    </message>
    <message>
        <source>Verbliste schreibgeschützt geöffnet, sie ist in einem anderen Fenster geöffnet</source>
        <comment>_OpenedReadOnly</comment>
        <extracomment>65500</extracomment>
        <translation>Verbliste schreibgeschützt geöffnet, sie ist in einem anderen Fenster geöffnet</translation>
    </message>
    <message>
        <source>Die Änderungen an der Verbliste können nicht gespeichert werden (%s). Trotzdem beenden?</source>
        <comment>_UnsavedReadOnly</comment>
        <extracomment>65501</extracomment>
        <translation>Die Änderungen an der Verbliste können nicht gespeichert werden (%s). Trotzdem beenden?</translation>
    </message>
    <message>
        <source>Die Verbliste %s wurde seit dem letzten Speichern außerhalb von Flexin geändert.</source>
        <comment>_ChangedOutside</comment>
        <extracomment>65502</extracomment>
        <translation>Die Verbliste %s wurde seit dem letzten Speichern außerhalb von Flexin geändert.</translation>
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
        <source>Verbliste gespeichert. Die beim Laden beschädigte Originaldatei bleibt als %s erhalten.</source>
        <comment>_DamagedKept</comment>
        <extracomment>65519</extracomment>
        <translation>Verbliste gespeichert. Die beim Laden beschädigte Originaldatei bleibt als %s erhalten.</translation>
    </message>
    <message>
        <source>Die Verbliste %s ist bereits in einem anderen Fenster geöffnet. Schreibgeschützt öffnen (Speichern nicht möglich) oder beenden?</source>
        <comment>_OpenElsewhere</comment>
        <extracomment>65520</extracomment>
        <translation>Die Verbliste %s ist bereits in einem anderen Fenster geöffnet. Schreibgeschützt öffnen (Speichern nicht möglich) oder beenden?</translation>
    </message>
    <message>
        <source>Verbliste schreibgeschützt, Speichern nicht möglich: %s</source>
        <comment>_ReadOnlyList</comment>
        <extracomment>65521</extracomment>
        <translation>Verbliste schreibgeschützt, Speichern nicht möglich: %s</translation>
    </message>
    <message>
        <source>Die Verbliste %s fehlt, ihre Sicherung flexin.sav ist vorhanden. Sicherung wiederherstellen?</source>
        <comment>_RestoreBackup</comment>
        <extracomment>65522</extracomment>
        <translation>Die Verbliste %s fehlt, ihre Sicherung flexin.sav ist vorhanden. Sicherung wiederherstellen?</translation>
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
        <source>Verbliste „%s“ kann nicht geöffnet werden</source>
        <comment>_NIXWORT</comment>
        <extracomment>65525</extracomment>
        <translation>Verbliste „%s“ kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Fehler in den Konjugationsregeln bei Zeile %ld</source>
        <comment>_FBEUG</comment>
        <extracomment>65526</extracomment>
        <translation>Fehler in den Konjugationsregeln bei Zeile %ld</translation>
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
        <source>Das Verb im Verbfenster muss eines aus der Verbliste sein, soll das Verb aus der Liste übernommen werden?</source>
        <comment>_VerbError</comment>
        <extracomment>65535</extracomment>
        <translation>Das Verb im Verbfenster muss eines aus der Verbliste sein, soll das Verb aus der Liste übernommen werden?</translation>
    </message>
    <message>
        <source>Anhören nicht möglich: kein Audioausgang gefunden</source>
        <comment>_NoAudioOutput</comment>
        <extracomment>65475</extracomment>
        <translation>Anhören nicht möglich: kein Audioausgang gefunden</translation>
    </message>
    <message>
        <source>Keine Aussprache: espeak-ng oder seine französische Stimme fehlt (Paket espeak-ng-data)</source>
        <comment>_NoFrenchVoice</comment>
        <extracomment>65476</extracomment>
        <translation>Keine Aussprache: espeak-ng oder seine französische Stimme fehlt (Paket espeak-ng-data)</translation>
    </message>
    <message>
        <source>Keine Aussprache: dieses Flexin ist ohne espeak-ng gebaut</source>
        <comment>_NoPronunciation</comment>
        <extracomment>65477</extracomment>
        <translation>Keine Aussprache: dieses Flexin ist ohne espeak-ng gebaut</translation>
    </message>
    <message>
        <source>1. Person Singular</source>
        <comment>_Person1S</comment>
        <extracomment>65478</extracomment>
        <translation>1. Person Singular</translation>
    </message>
    <message>
        <source>2. Person Singular</source>
        <comment>_Person2S</comment>
        <extracomment>65479</extracomment>
        <translation>2. Person Singular</translation>
    </message>
    <message>
        <source>3. Person Singular</source>
        <comment>_Person3S</comment>
        <extracomment>65480</extracomment>
        <translation>3. Person Singular</translation>
    </message>
    <message>
        <source>1. Person Plural</source>
        <comment>_Person1P</comment>
        <extracomment>65481</extracomment>
        <translation>1. Person Plural</translation>
    </message>
    <message>
        <source>2. Person Plural</source>
        <comment>_Person2P</comment>
        <extracomment>65482</extracomment>
        <translation>2. Person Plural</translation>
    </message>
    <message>
        <source>3. Person Plural</source>
        <comment>_Person3P</comment>
        <extracomment>65483</extracomment>
        <translation>3. Person Plural</translation>
    </message>
    <message>
        <source>Diese Zeichen kann die Verbliste nicht speichern: %s</source>
        <comment>_NotStorable</comment>
        <extracomment>65486</extracomment>
        <translation>Diese Zeichen kann die Verbliste nicht speichern: %s</translation>
    </message>
    <message>
        <source>männlich</source>
        <comment>_Masculine</comment>
        <extracomment>65484</extracomment>
        <translation>männlich</translation>
    </message>
    <message>
        <source>weiblich</source>
        <comment>_Feminine</comment>
        <extracomment>65485</extracomment>
        <translation>weiblich</translation>
    </message>
    <message>
        <source>Die Datei kann nicht geschrieben werden: %s</source>
        <comment>_ExportFailed</comment>
        <extracomment>65487</extracomment>
        <translation>Die Datei kann nicht geschrieben werden: %s</translation>
    </message>
    <message>
        <source>konjugiert wie %s</source>
        <comment>_SheetModel</comment>
        <extracomment>65470</extracomment>
        <translation>konjugiert wie %s</translation>
    </message>
    <message>
        <source>Diese Verben konjugiert keine Regel, das Arbeitsblatt lässt sie aus: %s</source>
        <comment>_SheetUnconjugated</comment>
        <extracomment>65471</extracomment>
        <translation>Diese Verben konjugiert keine Regel, das Arbeitsblatt lässt sie aus: %s</translation>
    </message>
    <message>
        <source>Hilfsverb: %s</source>
        <comment>_SheetAuxiliary</comment>
        <extracomment>65472</extracomment>
        <translation>Hilfsverb: %s</translation>
    </message>
    <message>
        <source>Tabelle %s</source>
        <comment>_SheetTable</comment>
        <extracomment>65473</extracomment>
        <translation>Tabelle %s</translation>
    </message>
    <message>
        <source>Lösungen</source>
        <comment>_SheetAnswers</comment>
        <extracomment>65474</extracomment>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>Zeile %ld hat kein Zeilenende, die Datei ist abgeschnitten</source>
        <comment>_LineCut</comment>
        <extracomment>65488</extracomment>
        <translation>Zeile %ld hat kein Zeilenende, die Datei ist abgeschnitten</translation>
    </message>
    <message>
        <source>Steuerzeichen (NUL oder CR) mitten in Zeile %ld</source>
        <comment>_StrayControl</comment>
        <extracomment>65489</extracomment>
        <translation>Steuerzeichen (NUL oder CR) mitten in Zeile %ld</translation>
    </message>
    <message>
        <source>Die Konjugationsregeln enden vorzeitig in Zeile %ld</source>
        <comment>_RulesCut</comment>
        <extracomment>65490</extracomment>
        <translation>Die Konjugationsregeln enden vorzeitig in Zeile %ld</translation>
    </message>
    <message>
        <source>Auf die Konjugationsregeln folgt kein Verb (Zeile %ld)</source>
        <comment>_NoVerbs</comment>
        <extracomment>65491</extracomment>
        <translation>Auf die Konjugationsregeln folgt kein Verb (Zeile %ld)</translation>
    </message>
</context>
</TS>
