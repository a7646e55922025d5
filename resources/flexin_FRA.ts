<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de_DE">
<context>
    <name>TStartScreen</name>
    <message>
        <source>Französische</source>
        <comment>Label1.caption</comment>
        <translation>Verbes</translation>
    </message>
    <message>
        <source>Verben</source>
        <comment>Label2.caption</comment>
        <translation>français</translation>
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
        <translation>Sélection logique et fin du programme</translation>
    </message>
    <message>
        <source>&amp;Flexin</source>
        <comment>Button1.caption</comment>
        <translation>&amp;Flexin</translation>
    </message>
    <message>
        <source>Auswahl der Konjugation</source>
        <comment>Button2.hint</comment>
        <translation>Choix de la conjugaison</translation>
    </message>
    <message>
        <source>&amp;Konjugationen</source>
        <comment>Button2.caption</comment>
        <translation>&amp;Conjugaisons</translation>
    </message>
    <message>
        <source>Konfiguration des Flexin-Programmes</source>
        <comment>Button3.hint</comment>
        <translation>Configuration du programme Flexin</translation>
    </message>
    <message>
        <source>K&amp;onfiguration</source>
        <comment>Button3.caption</comment>
        <translation>C&amp;onfiguration</translation>
    </message>
    <message>
        <source>Hilfe und Information</source>
        <comment>Button4.hint</comment>
        <translation>Aide et informations</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <comment>Button4.caption</comment>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>Konjugation mit avoir</source>
        <comment>B_AVIND.hint</comment>
        <translation>Conjugaison avec avoir</translation>
    </message>
    <message>
        <source>&amp;Avoir</source>
        <comment>B_AVIND.caption</comment>
        <translation>&amp;Avoir</translation>
    </message>
    <message>
        <source>Konjugation mit être</source>
        <comment>B_ETIND.hint</comment>
        <translation>Conjugaison avec être</translation>
    </message>
    <message>
        <source>Ê&amp;tre</source>
        <comment>B_ETIND.caption</comment>
        <translation>Ê&amp;tre</translation>
    </message>
    <message>
        <source>Reflexive Konjugation</source>
        <comment>B_REIND.hint</comment>
        <translation>Conjugaison pronominale</translation>
    </message>
    <message>
        <source>&amp;Reflexiv</source>
        <comment>B_REIND.caption</comment>
        <translation>&amp;Pronominal</translation>
    </message>
    <message>
        <source>Konjugation im Passiv</source>
        <comment>B_PAIND.hint</comment>
        <translation>Conjugaison au passif</translation>
    </message>
    <message>
        <source>&amp;Passiv</source>
        <comment>B_PAIND.caption</comment>
        <translation>Pa&amp;ssif</translation>
    </message>
    <message>
        <source>Inhaltsverzeichnis der Hilfe</source>
        <comment>ToolButton1.hint</comment>
        <translation>Sommaire de l&apos;aide</translation>
    </message>
    <message>
        <source>I&amp;nhalt</source>
        <comment>ToolButton1.caption</comment>
        <translation>So&amp;mmaire</translation>
    </message>
    <message>
        <source>Auswahlfilter mit „*“ und „?“</source>
        <comment>MaskLabel.hint</comment>
        <translation>Filtre de sélection avec « * » et « ? »</translation>
    </message>
    <message>
        <source>F&amp;ilter:</source>
        <comment>MaskLabel.caption</comment>
        <translation>Fi&amp;ltre :</translation>
    </message>
    <message>
        <source>Auswahlfilter mit „*“ und „?“</source>
        <comment>MaskEdit.hint</comment>
        <translation>Filtre de sélection avec « * » et « ? »</translation>
    </message>
    <message>
        <source>Konjugiertes Wort suchen|Ein konjugiertes Wort wird auf mögliche Grundformen zurückgeführt</source>
        <comment>RekonText.hint</comment>
        <translation>Rechercher un mot conjugué|Un mot conjugué est ramené à ses infinitifs possibles</translation>
    </message>
    <message>
        <source>Konjugiertes &amp;Wort:</source>
        <comment>RekonText.caption</comment>
        <translation>Mot conju&amp;gué :</translation>
    </message>
    <message>
        <source>Konjugiertes Wort suchen|Ein konjugiertes Wort wird auf mögliche Grundformen zurückgeführt</source>
        <comment>RekonEdit.hint</comment>
        <translation>Rechercher un mot conjugué|Un mot conjugué est ramené à ses infinitifs possibles</translation>
    </message>
    <message>
        <source>zu konjugierendes Verb</source>
        <comment>VerbEdit.hint</comment>
        <translation>verbe à conjuguer</translation>
    </message>
    <message>
        <source>Übersetzung des Verbs, falls vorhanden</source>
        <comment>Translation.hint</comment>
        <translation>Traduction du verbe, s&apos;il y en a une</translation>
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
        <translation>Sélection logique et fin du programme</translation>
    </message>
    <message>
        <source>Lernfunktion aufrufen</source>
        <comment>M_ABFRAGE.hint</comment>
        <translation>Lancer l&apos;interrogation sur les verbes</translation>
    </message>
    <message>
        <source>&amp;Verbabfrage</source>
        <comment>M_ABFRAGE.caption</comment>
        <translation>&amp;Interrogation</translation>
    </message>
    <message>
        <source>Logische Auswahl treffen</source>
        <comment>Auswahl.hint</comment>
        <translation>Faire une sélection logique</translation>
    </message>
    <message>
        <source>Aus&amp;wahl</source>
        <comment>Auswahl.caption</comment>
        <translation>&amp;Sélection</translation>
    </message>
    <message>
        <source>Beenden des Flexin-Programmes</source>
        <comment>M_ENDE.hint</comment>
        <translation>Quitter le programme Flexin</translation>
    </message>
    <message>
        <source>&amp;Ende</source>
        <comment>M_ENDE.caption</comment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Konjugationen</source>
        <comment>Konjugation1.caption</comment>
        <translation>&amp;Conjugaisons</translation>
    </message>
    <message>
        <source>Auswahl der Konjugation</source>
        <comment>Konjugation1.hint</comment>
        <translation>Choix de la conjugaison</translation>
    </message>
    <message>
        <source>Konjugation mit avoir</source>
        <comment>M_AVIND.hint</comment>
        <translation>Conjugaison avec avoir</translation>
    </message>
    <message>
        <source>&amp;Avoir</source>
        <comment>M_AVIND.caption</comment>
        <translation>&amp;Avoir</translation>
    </message>
    <message>
        <source>Konjugation mit être</source>
        <comment>M_ETIND.hint</comment>
        <translation>Conjugaison avec être</translation>
    </message>
    <message>
        <source>Ê&amp;tre</source>
        <comment>M_ETIND.caption</comment>
        <translation>Ê&amp;tre</translation>
    </message>
    <message>
        <source>Reflexive Konjugation</source>
        <comment>M_REIND.hint</comment>
        <translation>Conjugaison pronominale</translation>
    </message>
    <message>
        <source>&amp;Reflexiv</source>
        <comment>M_REIND.caption</comment>
        <translation>&amp;Pronominal</translation>
    </message>
    <message>
        <source>Konjugation im Passiv</source>
        <comment>M_PAIND.hint</comment>
        <translation>Conjugaison au passif</translation>
    </message>
    <message>
        <source>&amp;Passiv</source>
        <comment>M_PAIND.caption</comment>
        <translation>Pa&amp;ssif</translation>
    </message>
    <message>
        <source>K&amp;onfiguration</source>
        <comment>Konfiguration1.caption</comment>
        <translation>C&amp;onfiguration</translation>
    </message>
    <message>
        <source>Konfiguration des Flexin-Programmes</source>
        <comment>Konfiguration1.hint</comment>
        <translation>Configuration du programme Flexin</translation>
    </message>
    <message>
        <source>&amp;Sprache</source>
        <comment>Sprache1.caption</comment>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>Text- und Menüsprache französisch</source>
        <comment>M_FRANZOESISCH.hint</comment>
        <translation>Textes et menus en français</translation>
    </message>
    <message>
        <source>&amp;Französisch</source>
        <comment>M_FRANZOESISCH.caption</comment>
        <translation>&amp;Français</translation>
    </message>
    <message>
        <source>Text- und Menüsprache deutsch</source>
        <comment>M_DEUTSCH.hint</comment>
        <translation>Textes et menus en allemand</translation>
    </message>
    <message>
        <source>&amp;Deutsch</source>
        <comment>M_DEUTSCH.caption</comment>
        <translation>&amp;Allemand</translation>
    </message>
    <message>
        <source>Text- und Menüsprache englisch</source>
        <comment>M_ENGLISCH.hint</comment>
        <translation>Textes et menus en anglais</translation>
    </message>
    <message>
        <source>&amp;Englisch</source>
        <comment>M_ENGLISCH.caption</comment>
        <translation>A&amp;nglais</translation>
    </message>
    <message>
        <source>Text- und Menüsprache portugiesisch</source>
        <comment>M_PORTUGIESISCH.hint</comment>
        <translation>Textes et menus en portugais</translation>
    </message>
    <message>
        <source>&amp;Portugiesisch</source>
        <comment>M_PORTUGIESISCH.caption</comment>
        <translation>&amp;Portugais</translation>
    </message>
    <message>
        <source>Konfiguration der Farben</source>
        <comment>M_FARBE.hint</comment>
        <translation>Configuration des couleurs</translation>
    </message>
    <message>
        <source>&amp;Farben</source>
        <comment>M_FARBE.caption</comment>
        <translation>Co&amp;uleurs</translation>
    </message>
    <message>
        <source>Konfiguration der Schriftart</source>
        <comment>M_FONT.hint</comment>
        <translation>Configuration de la police</translation>
    </message>
    <message>
        <source>Schrif&amp;tart</source>
        <comment>M_FONT.caption</comment>
        <translation>&amp;Police</translation>
    </message>
    <message>
        <source>Unter jeder Form ihre Aussprache in Lautschrift (IPA) zeigen</source>
        <comment>M_IPA.hint</comment>
        <translation>Afficher sous chaque forme sa prononciation en alphabet phonétique (API)</translation>
    </message>
    <message>
        <source>Lautschrift (&amp;IPA)</source>
        <comment>M_IPA.caption</comment>
        <translation>Transcr&amp;iption phonétique (API)</translation>
    </message>
    <message>
        <source>Die Buchstaben fett und unterstrichen zeigen, in denen eine Form vom regelmäßigen Muster ihrer Gruppe abweicht</source>
        <comment>M_MARKS.hint</comment>
        <translation>Afficher en gras et soulignées les lettres où une forme s&apos;écarte du modèle régulier de son groupe</translation>
    </message>
    <message>
        <source>Markierte &amp;Buchstaben</source>
        <comment>M_MARKS.caption</comment>
        <translation>Lettres &amp;marquées</translation>
    </message>
    <message>
        <source>Sat&amp;zform</source>
        <comment>M_SATZFORM.caption</comment>
        <translation>&amp;Forme de la phrase</translation>
    </message>
    <message>
        <source>Die Formen als Aussage zeigen</source>
        <comment>M_BEJAHT.hint</comment>
        <translation>Afficher les formes affirmatives</translation>
    </message>
    <message>
        <source>&amp;bejaht</source>
        <comment>M_BEJAHT.caption</comment>
        <translation>&amp;affirmative</translation>
    </message>
    <message>
        <source>Die Formen verneint zeigen: je ne parle pas</source>
        <comment>M_VERNEINT.hint</comment>
        <translation>Afficher les formes à la négation : je ne parle pas</translation>
    </message>
    <message>
        <source>&amp;verneint</source>
        <comment>M_VERNEINT.caption</comment>
        <translation>&amp;négative</translation>
    </message>
    <message>
        <source>Die Formen als Frage zeigen: parle-t-il ?</source>
        <comment>M_FRAGE.hint</comment>
        <translation>Afficher les formes en question : parle-t-il ?</translation>
    </message>
    <message>
        <source>&amp;Frage</source>
        <comment>M_FRAGE.caption</comment>
        <translation>&amp;interrogative</translation>
    </message>
    <message>
        <source>Die Formen als verneinte Frage zeigen: ne parle-t-il pas ?</source>
        <comment>M_VERNEINTE_FRAGE.hint</comment>
        <translation>Afficher les formes en question négative : ne parle-t-il pas ?</translation>
    </message>
    <message>
        <source>verneinte F&amp;rage</source>
        <comment>M_VERNEINTE_FRAGE.caption</comment>
        <translation>interrogative né&amp;gative</translation>
    </message>
    <message>
        <source>Weibliches Subjekt: elle, elles, und die Partizipien weiblich: je suis allée</source>
        <comment>M_WEIBLICH.hint</comment>
        <translation>Sujet féminin : elle, elles, et participes au féminin : je suis allée</translation>
    </message>
    <message>
        <source>&amp;weiblich</source>
        <comment>M_WEIBLICH.caption</comment>
        <translation>&amp;féminin</translation>
    </message>
    <message>
        <source>Die Partizipien der Fenster ohne Personen im Plural: être allés</source>
        <comment>M_PLURAL.hint</comment>
        <translation>Participes au pluriel dans les fenêtres sans personnes : être allés</translation>
    </message>
    <message>
        <source>&amp;Plural</source>
        <comment>M_PLURAL.caption</comment>
        <translation>&amp;pluriel</translation>
    </message>
    <message>
        <source>In der dritten Person beide Geschlechter nennen</source>
        <comment>M_BEIDE.hint</comment>
        <translation>Nommer les deux genres à la troisième personne</translation>
    </message>
    <message>
        <source>il/elle/&amp;on, ils/elles</source>
        <comment>M_BEIDE.caption</comment>
        <translation>il/elle/&amp;on, ils/elles</translation>
    </message>
    <message>
        <source>Konfiguration speichern</source>
        <comment>M_SAVE_CONF.hint</comment>
        <translation>Enregistrer la configuration</translation>
    </message>
    <message>
        <source>S&amp;peichern</source>
        <comment>M_SAVE_CONF.caption</comment>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Konfiguration laden</source>
        <comment>M_LOAD_CONF.hint</comment>
        <translation>Charger la configuration</translation>
    </message>
    <message>
        <source>&amp;Laden</source>
        <comment>M_LOAD_CONF.caption</comment>
        <translation>C&amp;harger</translation>
    </message>
    <message>
        <source>Verbattribute und Übersetzungen bearbeiten</source>
        <comment>M_ATTRIBUTES.hint</comment>
        <translation>Modifier les attributs et les traductions des verbes</translation>
    </message>
    <message>
        <source>Verb&amp;attribute</source>
        <comment>M_ATTRIBUTES.caption</comment>
        <translation>&amp;Attributs des verbes</translation>
    </message>
    <message>
        <source>Übersetzungstext eingeben oder ändern</source>
        <comment>M_TRANSLATE.hint</comment>
        <translation>Saisir ou modifier la traduction</translation>
    </message>
    <message>
        <source>&amp;Übersetzung eingeben</source>
        <comment>M_TRANSLATE.caption</comment>
        <translation>Saisir la &amp;traduction</translation>
    </message>
    <message>
        <source>Konjugations&amp;definitionen</source>
        <comment>M_KONJUGATION.caption</comment>
        <translation>&amp;Définitions des conjugaisons</translation>
    </message>
    <message>
        <source>Verbliste und Konjugationsdefinitionen speichern</source>
        <comment>M_SAVE_VERB.hint</comment>
        <translation>Enregistrer la liste des verbes et les définitions de conjugaison</translation>
    </message>
    <message>
        <source>&amp;Verbliste speichern</source>
        <comment>M_SAVE_VERB.caption</comment>
        <translation>Enregistrer la liste des &amp;verbes</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <comment>Hilfe1.caption</comment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Hilfe und Information</source>
        <comment>Hilfe1.hint</comment>
        <translation>Aide et informations</translation>
    </message>
    <message>
        <source>Inhaltsverzeichnis der Hilfe</source>
        <comment>M_HELPCONTENTS.hint</comment>
        <translation>Sommaire de l&apos;aide</translation>
    </message>
    <message>
        <source>I&amp;nhalt</source>
        <comment>M_HELPCONTENTS.caption</comment>
        <translation>So&amp;mmaire</translation>
    </message>
    <message>
        <source>Informationen über die Verwendung der Hilfe</source>
        <comment>M_HELPUSING.hint</comment>
        <translation>Comment utiliser l&apos;aide</translation>
    </message>
    <message>
        <source>&amp;Hilfe verwenden</source>
        <comment>M_HELPUSING.caption</comment>
        <translation>&amp;Utiliser l&apos;aide</translation>
    </message>
    <message>
        <source>Informationen zum Flexin-Programm</source>
        <comment>M_INFO.hint</comment>
        <translation>À propos du programme Flexin</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <comment>M_INFO.caption</comment>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Letzte Änderung rückgängig machen</source>
        <comment>Undo.hint</comment>
        <translation>Annuler la dernière modification</translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <comment>Undo.caption</comment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>In die Zwischenablage verschieben</source>
        <comment>Cut.hint</comment>
        <translation>Couper vers le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Ausschneiden</source>
        <comment>Cut.caption</comment>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>In die Zwischenablage kopieren</source>
        <comment>Copy.hint</comment>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <comment>Copy.caption</comment>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Aus der Zwischenablage einfügen</source>
        <comment>Paste.hint</comment>
        <translation>Coller depuis le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Einfügen</source>
        <comment>Paste.caption</comment>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Markierten Text entfernen</source>
        <comment>Clear.hint</comment>
        <translation>Supprimer le texte sélectionné</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <comment>Clear.caption</comment>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Gesamten Feldinhalt markieren</source>
        <comment>SelectAllPopup.hint</comment>
        <translation>Sélectionner tout le contenu du champ</translation>
    </message>
    <message>
        <source>Alles &amp;markieren</source>
        <comment>SelectAllPopup.caption</comment>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Konfiguration der Farben</source>
        <comment>ColorConfKonjPopup.hint</comment>
        <translation>Configuration des couleurs</translation>
    </message>
    <message>
        <source>&amp;Farbe konfigurieren</source>
        <comment>ColorConfKonjPopup.caption</comment>
        <translation>Configurer la c&amp;ouleur</translation>
    </message>
    <message>
        <source>Fenstergröße verändern</source>
        <comment>ResizeKonjPopup.hint</comment>
        <translation>Modifier la taille de la fenêtre</translation>
    </message>
    <message>
        <source>&amp;Größe ändern</source>
        <comment>ResizeKonjPopup.caption</comment>
        <translation>Modifier la t&amp;aille</translation>
    </message>
    <message>
        <source>In die Zwischenablage kopieren</source>
        <comment>CopyKonjPopup.hint</comment>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <comment>CopyKonjPopup.caption</comment>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Gesamten Fensterinhalt markieren</source>
        <comment>SelectAllKonjPopup.hint</comment>
        <translation>Sélectionner tout le contenu de la fenêtre</translation>
    </message>
    <message>
        <source>Alles &amp;markieren</source>
        <comment>SelectAllKonjPopup.caption</comment>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Die markierten Zeilen oder das ganze Fenster auf Französisch vorlesen</source>
        <comment>SpeakKonjPopup.hint</comment>
        <translation>Lire à voix haute en français les lignes sélectionnées ou toute la fenêtre</translation>
    </message>
    <message>
        <source>&amp;Anhören</source>
        <comment>SpeakKonjPopup.caption</comment>
        <translation>&amp;Écouter</translation>
    </message>
    <message>
        <source>Verb&amp;attribute</source>
        <comment>Attributes.caption</comment>
        <translation>&amp;Attributs des verbes</translation>
    </message>
    <message>
        <source>&amp;Konjugation</source>
        <comment>AttributesPopupKonjugation.caption</comment>
        <translation>&amp;Conjugaison</translation>
    </message>
    <message>
        <source>Verb &amp;löschen</source>
        <comment>Delete.caption</comment>
        <translation>&amp;Supprimer le verbe</translation>
    </message>
    <message>
        <source>Das ausgewählte Verb aus der Liste löschen</source>
        <comment>Delete.hint</comment>
        <translation>Supprimer de la liste le verbe sélectionné</translation>
    </message>
    <message>
        <source>&amp;Verb hinzufügen</source>
        <comment>AddVerbPopup.caption</comment>
        <translation>A&amp;jouter le verbe</translation>
    </message>
    <message>
        <source>K&amp;onjugation</source>
        <comment>VerbPopupKonjugation.caption</comment>
        <translation>Co&amp;njugaison</translation>
    </message>
    <message>
        <source>Verb lö&amp;schen</source>
        <comment>VerbPopupDelete.caption</comment>
        <translation>Supprimer le &amp;verbe</translation>
    </message>
    <message>
        <source>&amp;Übersetzung eingeben</source>
        <comment>TranslateTransPopup.caption</comment>
        <translation>Sa&amp;isir la traduction</translation>
    </message>
    <message>
        <source>Alle 22 Zeitfenster als Text in die Zwischenablage kopieren</source>
        <comment>M_COPY_KONJ.hint</comment>
        <translation>Copier les 22 fenêtres de temps dans le presse-papiers</translation>
    </message>
    <message>
        <source>Konjugation &amp;kopieren</source>
        <comment>M_COPY_KONJ.caption</comment>
        <translation>&amp;Copier la conjugaison</translation>
    </message>
    <message>
        <source>Die Konjugation als Tabelle drucken</source>
        <comment>M_PRINT.hint</comment>
        <translation>Imprimer la conjugaison sous forme de tableau</translation>
    </message>
    <message>
        <source>&amp;Drucken…</source>
        <comment>M_PRINT.caption</comment>
        <translation>Im&amp;primer…</translation>
    </message>
    <message>
        <source>Die Konjugation als PDF-Datei speichern</source>
        <comment>M_EXPORT_PDF.hint</comment>
        <translation>Enregistrer la conjugaison dans un fichier PDF</translation>
    </message>
    <message>
        <source>Als &amp;PDF exportieren…</source>
        <comment>M_EXPORT_PDF.caption</comment>
        <translation>Exporter en P&amp;DF…</translation>
    </message>
    <message>
        <source>Die Konjugation als HTML-Tabelle speichern</source>
        <comment>M_EXPORT_HTML.hint</comment>
        <translation>Enregistrer la conjugaison sous forme de tableau HTML</translation>
    </message>
    <message>
        <source>Als &amp;HTML exportieren…</source>
        <comment>M_EXPORT_HTML.caption</comment>
        <translation>Exporter en &amp;HTML…</translation>
    </message>
    <message>
        <source>Konjugationstabellen mehrerer Verben als Arbeitsblatt (PDF oder HTML), auch mit Lücken</source>
        <comment>M_SHEETS.hint</comment>
        <translation>Tableaux de conjugaison de plusieurs verbes en fiche d&apos;exercices (PDF ou HTML), aussi avec des blancs</translation>
    </message>
    <message>
        <source>&amp;Arbeitsblätter…</source>
        <comment>M_SHEETS.caption</comment>
        <translation>&amp;Fiches d&apos;exercices…</translation>
    </message>
    <message>
        <source>Schreibgeschützt öffnen</source>
        <translation>Ouvrir en lecture seule</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Verbliste %1 nicht geladen, Speichern nicht möglich</source>
        <translation>Liste des verbes %1 non chargée, enregistrement impossible</translation>
    </message>
    <message>
        <source>keine lesbare Verbliste</source>
        <translation>pas une liste de verbes lisible</translation>
    </message>
    <message>
        <source>Die Verbliste %1 wurde seit dem Laden außerhalb dieses Fensters geändert. Neu laden verwirft die Änderungen dieses Fensters; Überschreiben bewahrt die andere Fassung als eigene Datei.</source>
        <translation>La liste des verbes %1 a été modifiée hors de cette fenêtre depuis son chargement. Recharger abandonne les modifications de cette fenêtre ; Écraser conserve l&apos;autre version dans un fichier à part.</translation>
    </message>
    <message>
        <source>Neu laden</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Speichern unter…</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>Überschreiben</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>Neu laden verwirft alle ungespeicherten Änderungen dieses Fensters. Trotzdem neu laden?</source>
        <translation>Recharger abandonne toutes les modifications non enregistrées de cette fenêtre. Recharger quand même ?</translation>
    </message>
    <message>
        <source>Verbliste gespeichert. Die andere Fassung bleibt als %1 erhalten.</source>
        <translation>Liste des verbes enregistrée. L&apos;autre version est conservée sous %1.</translation>
    </message>
    <message>
        <source>Dieses Fenster hält die Sperre %1 nicht mehr; ein anderes Fenster kann die Verbliste inzwischen geöffnet haben.</source>
        <translation>Cette fenêtre ne détient plus le verrou %1 ; une autre fenêtre a pu ouvrir la liste des verbes entre-temps.</translation>
    </message>
    <message>
        <source>Mitgelieferte Verbliste schreibgeschützt geöffnet (%2), keine eigene Kopie in %1 möglich</source>
        <translation>Liste des verbes fournie ouverte en lecture seule (%2), aucune copie personnelle possible dans %1</translation>
    </message>
    <message>
        <source>Lernstand der Verbabfrage nicht angepasst: %1</source>
        <translation>Progression de l&apos;interrogation sur les verbes non mise à jour : %1</translation>
    </message>
    <message>
        <source>Verbliste gespeichert</source>
        <translation>Liste des verbes enregistrée</translation>
    </message>
    <message>
        <source>„%1“ nicht in der Verbliste</source>
        <translation>« %1 » ne figure pas dans la liste des verbes</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>« %1 »</translation>
    </message>
    <message>
        <source>„%1“ ist keine gültige ganze Zahl</source>
        <translation>« %1 » n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>Verb</source>
        <translation>Verbe</translation>
    </message>
    <message>
        <source>Übersetzung</source>
        <translation>Traduction</translation>
    </message>
    <message>
        <source>[schreibgeschützt] %1</source>
        <translation>[lecture seule] %1</translation>
    </message>
    <message>
        <source>„%1“ ist nur eine denkbare Grundform von „%2“ und nicht in der Verbliste: nicht konjugiert</source>
        <translation>« %1 » n&apos;est qu&apos;un infinitif possible de « %2 » et ne figure pas dans la liste de verbes : pas de conjugaison</translation>
    </message>
    <message>
        <source>%1 Verben</source>
        <translation>%1 verbes</translation>
    </message>
    <message>
        <source>%1 von %2 Verben</source>
        <translation>%1 verbes sur %2</translation>
    </message>
    <message>
        <source>wie %1 (Tabelle %2), %3 Verben</source>
        <translation>comme %1 (table %2), %3 verbes</translation>
    </message>
    <message>
        <source>wie %1 (Tabelle %2), 1 Verb</source>
        <translation>comme %1 (table %2), 1 verbe</translation>
    </message>
    <message>
        <source>wie %1, %3 Verben</source>
        <translation>comme %1, %3 verbes</translation>
    </message>
    <message>
        <source>wie %1, 1 Verb</source>
        <translation>comme %1, 1 verbe</translation>
    </message>
    <message>
        <source>Alle &amp;Verben</source>
        <comment>AllVerbsButton.caption</comment>
        <translation>Tous les &amp;verbes</translation>
    </message>
    <message>
        <source>Alle Verben zeigen: Filter, konjugiertes Wort, logische Auswahl und „Gleich konjugierte Verben“ aufheben</source>
        <comment>AllVerbsButton.hint</comment>
        <translation>Afficher tous les verbes : effacer le filtre, le mot conjugué, la sélection logique et « Verbes de même conjugaison »</translation>
    </message>
    <message>
        <source>&amp;Gleich konjugierte Verben</source>
        <comment>M_ALIKE.caption</comment>
        <translation>&amp;Verbes de même conjugaison</translation>
    </message>
    <message>
        <source>Die Verben zeigen, die wie das gezeigte konjugiert werden</source>
        <comment>M_ALIKE.hint</comment>
        <translation>Afficher les verbes qui se conjuguent comme celui affiché</translation>
    </message>
    <message>
        <source>Die Verben zeigen, die wie dieses konjugiert werden</source>
        <comment>AlikeButton.hint</comment>
        <translation>Afficher les verbes qui se conjuguent comme celui-ci</translation>
    </message>
    <message>
        <source>%1 (markiert: %2)</source>
        <translation>%1 (marqué : %2)</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Über Flexin</source>
        <comment>AboutBox.caption</comment>
        <translation>À propos de Flexin</translation>
    </message>
    <message>
        <source>Version:</source>
        <comment>VersionText.caption</comment>
        <translation>Version :</translation>
    </message>
    <message>
        <source>Programm: MIT-Lizenz
Verbliste: französisches Hunspell-Wörterbuch (Grammalecte), MPL 2.0
Übersetzungen: FreeDict Französisch–Deutsch und Deutsch–Französisch, CC BY-SA 3.0</source>
        <comment>Sources.caption</comment>
        <translation>Programme : licence MIT
Liste des verbes : dictionnaire Hunspell français (Grammalecte), MPL 2.0
Traductions : FreeDict français–allemand et allemand–français, CC BY-SA 3.0</translation>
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
        <translation>Réglage des couleurs</translation>
    </message>
    <message>
        <source>&amp;Bezeichnung des Fensters</source>
        <comment>Label1.caption</comment>
        <translation>&amp;Nom de la fenêtre</translation>
    </message>
    <message>
        <source>Farbe für</source>
        <comment>Label2.caption</comment>
        <translation>Couleur pour</translation>
    </message>
    <message>
        <source>Titel&amp;hintergrund</source>
        <comment>TitleBackground.caption</comment>
        <translation>Fond du &amp;titre</translation>
    </message>
    <message>
        <source>Titel&amp;schrift</source>
        <comment>TitleText.caption</comment>
        <translation>Te&amp;xte du titre</translation>
    </message>
    <message>
        <source>&amp;Fensterhintergrund</source>
        <comment>WindowBackground.caption</comment>
        <translation>Fond de la &amp;fenêtre</translation>
    </message>
    <message>
        <source>Fensters&amp;chrift</source>
        <comment>WindowText.caption</comment>
        <translation>Texte de la fenêt&amp;re</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>Ok.caption</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <comment>Cancel.caption</comment>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>TLogSelection</name>
    <message>
        <source>Logische Auswahl</source>
        <comment>LogSelection.caption</comment>
        <translation>Sélection logique</translation>
    </message>
    <message>
        <source>&amp;Einer dieser Typen</source>
        <comment>OrLabel.caption</comment>
        <translation>&amp;Un de ces types</translation>
    </message>
    <message>
        <source>sowie</source>
        <comment>SowieLabel.caption</comment>
        <translation>ainsi que</translation>
    </message>
    <message>
        <source>a&amp;lle diese Typen</source>
        <comment>AndLabel.caption</comment>
        <translation>&amp;tous ces types</translation>
    </message>
    <message>
        <source>aber</source>
        <comment>AberLabel.caption</comment>
        <translation>mais</translation>
    </message>
    <message>
        <source>&amp;keinen dieser Typen</source>
        <comment>AndNotLabel.caption</comment>
        <translation>au&amp;cun de ces types</translation>
    </message>
    <message>
        <source>ODER-Verknüpfung zwischen diesen Elementen</source>
        <comment>SelOr.hint</comment>
        <translation>Combinaison OU de ces éléments</translation>
    </message>
    <message>
        <source>UND-Verknüpfung zwischen diesen Elementen</source>
        <comment>SelAnd.hint</comment>
        <translation>Combinaison ET de ces éléments</translation>
    </message>
    <message>
        <source>und diese Elemente sollen nicht dabei sein</source>
        <comment>SelAndNot.hint</comment>
        <translation>et ces éléments doivent être exclus</translation>
    </message>
    <message>
        <source>Auswahl &amp;nehmen</source>
        <comment>Auswahl.caption</comment>
        <translation>A&amp;ppliquer la sélection</translation>
    </message>
    <message>
        <source>Auswahl entsprechend der Einstellungen</source>
        <comment>Auswahl.hint</comment>
        <translation>Sélectionner selon ces réglages</translation>
    </message>
    <message>
        <source>Alle &amp;Verben</source>
        <comment>Alles.caption</comment>
        <translation>Tous les &amp;verbes</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <comment>Abbruch.caption</comment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Auswahl unverändert lassen</source>
        <comment>Abbruch.hint</comment>
        <translation>Laisser la sélection inchangée</translation>
    </message>
</context>
<context>
    <name>TAttribute</name>
    <message>
        <source>Verbattribute</source>
        <comment>Attribute.caption</comment>
        <translation>Attributs du verbe</translation>
    </message>
    <message>
        <source>Attribute</source>
        <comment>AttributeGroup.caption</comment>
        <translation>Attributs</translation>
    </message>
    <message>
        <source>Besonderer Sprachraum</source>
        <comment>RegionGroup.caption</comment>
        <translation>Usage régional</translation>
    </message>
    <message>
        <source>&amp;Avoir</source>
        <comment>Avoir.caption</comment>
        <translation>&amp;Avoir</translation>
    </message>
    <message>
        <source>Konjugation mit avoir</source>
        <comment>Avoir.hint</comment>
        <translation>Conjugaison avec avoir</translation>
    </message>
    <message>
        <source>Ê&amp;tre</source>
        <comment>Etre.caption</comment>
        <translation>Ê&amp;tre</translation>
    </message>
    <message>
        <source>Konjugation mit être</source>
        <comment>Etre.hint</comment>
        <translation>Conjugaison avec être</translation>
    </message>
    <message>
        <source>&amp;Intransitiv</source>
        <comment>Intransitive.caption</comment>
        <translation>&amp;Intransitif</translation>
    </message>
    <message>
        <source>Intransitives Verb</source>
        <comment>Intransitive.hint</comment>
        <translation>Verbe intransitif</translation>
    </message>
    <message>
        <source>Tran&amp;sitiv</source>
        <comment>Transitive.caption</comment>
        <translation>Tra&amp;nsitif</translation>
    </message>
    <message>
        <source>Transitives Verb</source>
        <comment>Transitive.hint</comment>
        <translation>Verbe transitif</translation>
    </message>
    <message>
        <source>Refle&amp;xiv</source>
        <comment>Reflexive.caption</comment>
        <translation>Pr&amp;onominal</translation>
    </message>
    <message>
        <source>Reflexive Konjugation möglich</source>
        <comment>Reflexive.hint</comment>
        <translation>Conjugaison pronominale possible</translation>
    </message>
    <message>
        <source>&amp;Unpersönlich</source>
        <comment>Impersonnel.caption</comment>
        <translation>Imp&amp;ersonnel</translation>
    </message>
    <message>
        <source>Unpersönliches Verb</source>
        <comment>Impersonnel.hint</comment>
        <translation>Verbe impersonnel</translation>
    </message>
    <message>
        <source>&amp;Passiv</source>
        <comment>Passive.caption</comment>
        <translation>&amp;Passif</translation>
    </message>
    <message>
        <source>Konjugation im Passiv möglich</source>
        <comment>Passive.hint</comment>
        <translation>Conjugaison au passif possible</translation>
    </message>
    <message>
        <source>h aspi&amp;ré</source>
        <comment>HAspire.caption</comment>
        <translation>&amp;h aspiré</translation>
    </message>
    <message>
        <source>Vor&amp;wiegend être</source>
        <comment>MainlyEtre.caption</comment>
        <translation>Surtout a&amp;vec être</translation>
    </message>
    <message>
        <source>Meist mit être (je suis sorti), mit avoir seltener (j&apos;ai sorti la voiture): zuerst mit être gezeigt</source>
        <comment>MainlyEtre.hint</comment>
        <translation>Surtout avec être (je suis sorti), avec avoir plus rarement (j&apos;ai sorti la voiture) : montré d&apos;abord avec être</translation>
    </message>
    <message>
        <source>Reflexiv in&amp;direkt</source>
        <comment>IndirectReflexive.caption</comment>
        <translation>Pronominal in&amp;direct</translation>
    </message>
    <message>
        <source>„se“ ist indirektes Objekt: reflexive zusammengesetzte Zeiten unveränderlich (ils se sont parlé)</source>
        <comment>IndirectReflexive.hint</comment>
        <translation>« se » est complément d&apos;objet indirect : participe invariable aux temps composés pronominaux (ils se sont parlé)</translation>
    </message>
    <message>
        <source>Nur rezipr&amp;ok</source>
        <comment>Reciprocal.caption</comment>
        <translation>Réciproque seu&amp;lement</translation>
    </message>
    <message>
        <source>Nur reziprok gebraucht (s&apos;entraider): nur die Personen des Plurals</source>
        <comment>Reciprocal.hint</comment>
        <translation>Verbe seulement réciproque (s&apos;entraider) : personnes du pluriel seules</translation>
    </message>
    <message>
        <source>A&amp;frika</source>
        <comment>Afrika.caption</comment>
        <translation>Afri&amp;que</translation>
    </message>
    <message>
        <source>Verb aus dem afrikanischen Sprachraum</source>
        <comment>Afrika.hint</comment>
        <translation>Verbe du français d&apos;Afrique</translation>
    </message>
    <message>
        <source>Bel&amp;gien</source>
        <comment>Belgien.caption</comment>
        <translation>Bel&amp;gique</translation>
    </message>
    <message>
        <source>Verb aus dem belgischen Sprachraum</source>
        <comment>Belgien.hint</comment>
        <translation>Verbe du français de Belgique</translation>
    </message>
    <message>
        <source>&amp;Kanada</source>
        <comment>Canada.caption</comment>
        <translation>&amp;Canada</translation>
    </message>
    <message>
        <source>Verb aus dem kanadischen Sprachraum</source>
        <comment>Canada.hint</comment>
        <translation>Verbe du français du Canada</translation>
    </message>
    <message>
        <source>Fa&amp;miliäre Benutzung</source>
        <comment>Argot.caption</comment>
        <translation>Langue famili&amp;ère</translation>
    </message>
    <message>
        <source>Verb wird vorwiegend im familiären Umfeld benutzt</source>
        <comment>Argot.hint</comment>
        <translation>Verbe employé surtout dans la langue familière</translation>
    </message>
    <message>
        <source>Ver&amp;b:</source>
        <comment>VerbLabel.caption</comment>
        <translation>Ver&amp;be :</translation>
    </message>
    <message>
        <source>&amp;Übersetzung:</source>
        <comment>TranslationLabel.caption</comment>
        <translation>Trad&amp;uction :</translation>
    </message>
    <message>
        <source>Deutsche Übersetzung des Verbs</source>
        <comment>Translation.hint</comment>
        <translation>Traduction allemande du verbe</translation>
    </message>
    <message>
        <source>&amp;Vorhergehendes</source>
        <comment>Previous.caption</comment>
        <translation>Pr&amp;écédent</translation>
    </message>
    <message>
        <source>Vorhergehendes Verb in der Liste</source>
        <comment>Previous.hint</comment>
        <translation>Verbe précédent de la liste</translation>
    </message>
    <message>
        <source>&amp;Ändern</source>
        <comment>Change.caption</comment>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>Änderungen speichern</source>
        <comment>Change.hint</comment>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message>
        <source>&amp;Nächstes</source>
        <comment>Next.caption</comment>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Nächstes Verb in der Liste</source>
        <comment>Next.hint</comment>
        <translation>Verbe suivant de la liste</translation>
    </message>
    <message>
        <source>&amp;Hinzufügen</source>
        <comment>Add.caption</comment>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>Verb neu hinzufügen</source>
        <comment>Add.hint</comment>
        <translation>Ajouter un nouveau verbe</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <comment>Delete.caption</comment>
        <translation>Supp&amp;rimer</translation>
    </message>
    <message>
        <source>Verb löschen</source>
        <comment>Delete.hint</comment>
        <translation>Supprimer le verbe</translation>
    </message>
    <message>
        <source>&amp;Ende</source>
        <comment>End.caption</comment>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>TKonjDefinition</name>
    <message>
        <source>Konjugationsdefinitionen</source>
        <comment>KonjDefinition.caption</comment>
        <translation>Définitions des conjugaisons</translation>
    </message>
    <message>
        <source>&amp;Verbmuster</source>
        <comment>VerbmaskLabel.caption</comment>
        <translation>Motif de &amp;verbe</translation>
    </message>
    <message>
        <source>Muster für die Selektion der Konjugationsregel</source>
        <comment>Verbmask.hint</comment>
        <translation>Motif qui sélectionne la règle de conjugaison</translation>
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
        <translation>Affixe de la conjugaison</translation>
    </message>
    <message>
        <source>Passé</source>
        <comment>Zeile1.caption</comment>
        <translation>Passé</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FPartPas1.hint</comment>
        <translation>Affixe de la conjugaison</translation>
    </message>
    <message>
        <source>Passé féminin</source>
        <comment>Zeile2.caption</comment>
        <translation>Passé féminin</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FPartPas2.hint</comment>
        <translation>Affixe de la conjugaison</translation>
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
        <translation>Affixe de la conjugaison</translation>
    </message>
    <message>
        <source>! (-nous)</source>
        <comment>Zeile11.caption</comment>
        <translation>! (-nous)</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FImp2.hint</comment>
        <translation>Affixe de la conjugaison</translation>
    </message>
    <message>
        <source>! (-vous)</source>
        <comment>Zeile12.caption</comment>
        <translation>! (-vous)</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FImp3.hint</comment>
        <translation>Affixe de la conjugaison</translation>
    </message>
    <message>
        <source>Indicatif p&amp;résent</source>
        <comment>IndPresent.tab</comment>
        <translation>Indicatif prés&amp;ent</translation>
    </message>
    <message>
        <source>je</source>
        <comment>Zeile20.caption</comment>
        <translation>je</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FIndPres1.hint</comment>
        <translation>Affixe de la conjugaison</translation>
    </message>
    <message>
        <source>tu</source>
        <comment>Zeile21.caption</comment>
        <translation>tu</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FIndPres2.hint</comment>
        <translation>Affixe de la conjugaison</translation>
    </message>
    <message>
        <source>il/elle</source>
        <comment>Zeile22.caption</comment>
        <translation>il/elle</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FIndPres3.hint</comment>
        <translation>Affixe de la conjugaison</translation>
    </message>
    <message>
        <source>nous</source>
        <comment>Zeile23.caption</comment>
        <translation>nous</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FIndPres4.hint</comment>
        <translation>Affixe de la conjugaison</translation>
    </message>
    <message>
        <source>vous</source>
        <comment>Zeile24.caption</comment>
        <translation>vous</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FIndPres5.hint</comment>
        <translation>Affixe de la conjugaison</translation>
    </message>
    <message>
        <source>ils</source>
        <comment>Zeile25.caption</comment>
        <translation>ils</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FIndPres6.hint</comment>
        <translation>Affixe de la conjugaison</translation>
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
        <translation>Affixe de la conjugaison</translation>
    </message>
    <message>
        <source>tu</source>
        <comment>Zeile31.caption</comment>
        <translation>tu</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FIndImp2.hint</comment>
        <translation>Affixe de la conjugaison</translation>
    </message>
    <message>
        <source>il/elle</source>
        <comment>Zeile32.caption</comment>
        <translation>il/elle</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FIndImp3.hint</comment>
        <translation>Affixe de la conjugaison</translation>
    </message>
    <message>
        <source>nous</source>
        <comment>Zeile33.caption</comment>
        <translation>nous</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FIndImp4.hint</comment>
        <translation>Affixe de la conjugaison</translation>
    </message>
    <message>
        <source>vous</source>
        <comment>Zeile34.caption</comment>
        <translation>vous</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FIndImp5.hint</comment>
        <translation>Affixe de la conjugaison</translation>
    </message>
    <message>
        <source>ils</source>
        <comment>Zeile35.caption</comment>
        <translation>ils</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FIndImp6.hint</comment>
        <translation>Affixe de la conjugaison</translation>
    </message>
    <message>
        <source>In&amp;dicatif passé</source>
        <comment>IndPasse.tab</comment>
        <translation>I&amp;ndicatif passé</translation>
    </message>
    <message>
        <source>je</source>
        <comment>Zeile40.caption</comment>
        <translation>je</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FIndPas1.hint</comment>
        <translation>Affixe de la conjugaison</translation>
    </message>
    <message>
        <source>tu</source>
        <comment>Zeile41.caption</comment>
        <translation>tu</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FIndPas2.hint</comment>
        <translation>Affixe de la conjugaison</translation>
    </message>
    <message>
        <source>il/elle</source>
        <comment>Zeile42.caption</comment>
        <translation>il/elle</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FIndPas3.hint</comment>
        <translation>Affixe de la conjugaison</translation>
    </message>
    <message>
        <source>nous</source>
        <comment>Zeile43.caption</comment>
        <translation>nous</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FIndPas4.hint</comment>
        <translation>Affixe de la conjugaison</translation>
    </message>
    <message>
        <source>vous</source>
        <comment>Zeile44.caption</comment>
        <translation>vous</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FIndPas5.hint</comment>
        <translation>Affixe de la conjugaison</translation>
    </message>
    <message>
        <source>ils</source>
        <comment>Zeile45.caption</comment>
        <translation>ils</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FIndPas6.hint</comment>
        <translation>Affixe de la conjugaison</translation>
    </message>
    <message>
        <source>Indicatif &amp;futur</source>
        <comment>IndFutur.tab</comment>
        <translation>Indicatif f&amp;utur</translation>
    </message>
    <message>
        <source>je</source>
        <comment>Zeile50.caption</comment>
        <translation>je</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FIndFut1.hint</comment>
        <translation>Affixe de la conjugaison</translation>
    </message>
    <message>
        <source>tu</source>
        <comment>Zeile51.caption</comment>
        <translation>tu</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FIndFut2.hint</comment>
        <translation>Affixe de la conjugaison</translation>
    </message>
    <message>
        <source>il/elle</source>
        <comment>Zeile52.caption</comment>
        <translation>il/elle</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FIndFut3.hint</comment>
        <translation>Affixe de la conjugaison</translation>
    </message>
    <message>
        <source>nous</source>
        <comment>Zeile53.caption</comment>
        <translation>nous</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FIndFut4.hint</comment>
        <translation>Affixe de la conjugaison</translation>
    </message>
    <message>
        <source>vous</source>
        <comment>Zeile54.caption</comment>
        <translation>vous</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FIndFut5.hint</comment>
        <translation>Affixe de la conjugaison</translation>
    </message>
    <message>
        <source>ils</source>
        <comment>Zeile55.caption</comment>
        <translation>ils</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FIndFut6.hint</comment>
        <translation>Affixe de la conjugaison</translation>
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
        <translation>Affixe de la conjugaison</translation>
    </message>
    <message>
        <source>tu</source>
        <comment>Zeile61.caption</comment>
        <translation>tu</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FSubjPres2.hint</comment>
        <translation>Affixe de la conjugaison</translation>
    </message>
    <message>
        <source>il/elle</source>
        <comment>Zeile62.caption</comment>
        <translation>il/elle</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FSubjPres3.hint</comment>
        <translation>Affixe de la conjugaison</translation>
    </message>
    <message>
        <source>nous</source>
        <comment>Zeile63.caption</comment>
        <translation>nous</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FSubjPres4.hint</comment>
        <translation>Affixe de la conjugaison</translation>
    </message>
    <message>
        <source>vous</source>
        <comment>Zeile64.caption</comment>
        <translation>vous</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FSubjPres5.hint</comment>
        <translation>Affixe de la conjugaison</translation>
    </message>
    <message>
        <source>ils</source>
        <comment>Zeile65.caption</comment>
        <translation>ils</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FSubjPres6.hint</comment>
        <translation>Affixe de la conjugaison</translation>
    </message>
    <message>
        <source>Subjo&amp;nctif imparfait</source>
        <comment>SubjImparfait.tab</comment>
        <translation>Su&amp;bjonctif imparfait</translation>
    </message>
    <message>
        <source>je</source>
        <comment>Zeile70.caption</comment>
        <translation>je</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FSubjImp1.hint</comment>
        <translation>Affixe de la conjugaison</translation>
    </message>
    <message>
        <source>tu</source>
        <comment>Zeile71.caption</comment>
        <translation>tu</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FSubjImp2.hint</comment>
        <translation>Affixe de la conjugaison</translation>
    </message>
    <message>
        <source>il/elle</source>
        <comment>Zeile72.caption</comment>
        <translation>il/elle</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FSubjImp3.hint</comment>
        <translation>Affixe de la conjugaison</translation>
    </message>
    <message>
        <source>nous</source>
        <comment>Zeile73.caption</comment>
        <translation>nous</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FSubjImp4.hint</comment>
        <translation>Affixe de la conjugaison</translation>
    </message>
    <message>
        <source>vous</source>
        <comment>Zeile74.caption</comment>
        <translation>vous</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FSubjImp5.hint</comment>
        <translation>Affixe de la conjugaison</translation>
    </message>
    <message>
        <source>ils</source>
        <comment>Zeile75.caption</comment>
        <translation>ils</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FSubjImp6.hint</comment>
        <translation>Affixe de la conjugaison</translation>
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
        <translation>Affixe de la conjugaison</translation>
    </message>
    <message>
        <source>tu</source>
        <comment>Zeile81.caption</comment>
        <translation>tu</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FCond2.hint</comment>
        <translation>Affixe de la conjugaison</translation>
    </message>
    <message>
        <source>il/elle</source>
        <comment>Zeile82.caption</comment>
        <translation>il/elle</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FCond3.hint</comment>
        <translation>Affixe de la conjugaison</translation>
    </message>
    <message>
        <source>nous</source>
        <comment>Zeile83.caption</comment>
        <translation>nous</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FCond4.hint</comment>
        <translation>Affixe de la conjugaison</translation>
    </message>
    <message>
        <source>vous</source>
        <comment>Zeile84.caption</comment>
        <translation>vous</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FCond5.hint</comment>
        <translation>Affixe de la conjugaison</translation>
    </message>
    <message>
        <source>ils</source>
        <comment>Zeile85.caption</comment>
        <translation>ils</translation>
    </message>
    <message>
        <source>Affix der Konjugation</source>
        <comment>FCond6.hint</comment>
        <translation>Affixe de la conjugaison</translation>
    </message>
    <message>
        <source>Zusatzangaben</source>
        <comment>Zusatzangaben.caption</comment>
        <translation>Indications supplémentaires</translation>
    </message>
    <message>
        <source>&amp;Bescherelle</source>
        <comment>BescherelleLabel.caption</comment>
        <translation>Besc&amp;herelle</translation>
    </message>
    <message>
        <source>Nummer der Konjugation nach Bescherelle</source>
        <comment>Bescherelle.hint</comment>
        <translation>Numéro de la conjugaison dans le Bescherelle</translation>
    </message>
    <message>
        <source>&amp;avoir</source>
        <comment>Avoir.caption</comment>
        <translation>av&amp;oir</translation>
    </message>
    <message>
        <source>Konjugation mit avoir möglich</source>
        <comment>Avoir.hint</comment>
        <translation>Conjugaison avec avoir possible</translation>
    </message>
    <message>
        <source>ê&amp;tre</source>
        <comment>Etre.caption</comment>
        <translation>êt&amp;re</translation>
    </message>
    <message>
        <source>Konjugation mit être möglich</source>
        <comment>Etre.hint</comment>
        <translation>Conjugaison avec être possible</translation>
    </message>
    <message>
        <source>&amp;Kein Futur composé</source>
        <comment>NoFutur.caption</comment>
        <translation>Pas &amp;de futur composé</translation>
    </message>
    <message>
        <source>Das Futur composé wird nicht gezeigt</source>
        <comment>NoFutur.hint</comment>
        <translation>Le futur composé n&apos;est pas affiché</translation>
    </message>
    <message>
        <source>Keine &amp;zusammengesetzten Zeiten</source>
        <comment>NoTC.caption</comment>
        <translation>Pas de &amp;temps composés</translation>
    </message>
    <message>
        <source>Es gibt keine zusammengesetzten Zeiten</source>
        <comment>NoTC.hint</comment>
        <translation>Il n&apos;y a pas de temps composés</translation>
    </message>
    <message>
        <source>SP&amp;3</source>
        <comment>Sp3x.caption</comment>
        <translation>SP&amp;3</translation>
    </message>
    <message>
        <source>Zusammengesetzte Zeiten und Futur composé nur in der 3. Person</source>
        <comment>Sp3x.hint</comment>
        <translation>Temps composés et futur composé à la 3e personne seulement</translation>
    </message>
    <message>
        <source>F&amp;outre, Sonderfall</source>
        <comment>XFoutre.caption</comment>
        <translation>Foutre, cas &amp;à part</translation>
    </message>
    <message>
        <source>Besondere Konjugation nur bei „foutre“</source>
        <comment>XFoutre.hint</comment>
        <translation>Conjugaison particulière, seulement pour « foutre »</translation>
    </message>
    <message>
        <source>Reflexiv &amp;unpersönlich</source>
        <comment>ReflexiveImpersonal.caption</comment>
        <translation>Pronomina&amp;l impersonnel</translation>
    </message>
    <message>
        <source>Reflexiv nur unpersönlich: il s&apos;agit</source>
        <comment>ReflexiveImpersonal.hint</comment>
        <translation>Emploi pronominal seulement impersonnel : il s&apos;agit</translation>
    </message>
    <message>
        <source>Refle&amp;xiv nur Präsens</source>
        <comment>ReflexiveDefective.caption</comment>
        <translation>Pronominal au pr&amp;ésent</translation>
    </message>
    <message>
        <source>Reflexiv nur Présent, Imparfait, Partizip Präsens: se mourir</source>
        <comment>ReflexiveDefective.hint</comment>
        <translation>Emploi pronominal seulement au présent, à l&apos;imparfait et au participe présent : se mourir</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <comment>Change.caption</comment>
        <translation>Enre&amp;gistrer</translation>
    </message>
    <message>
        <source>Die Änderungen der Konjugation speichern</source>
        <comment>Change.hint</comment>
        <translation>Enregistrer les modifications de la conjugaison</translation>
    </message>
    <message>
        <source>&amp;Hinzufügen</source>
        <comment>Add.caption</comment>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>Ein neues Verbmuster mit Regeln hinzufügen</source>
        <comment>Add.hint</comment>
        <translation>Ajouter un nouveau motif de verbe avec ses règles</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <comment>Delete.caption</comment>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Die Konjugationsregel löschen</source>
        <comment>Delete.hint</comment>
        <translation>Supprimer la règle de conjugaison</translation>
    </message>
    <message>
        <source>&amp;Ende</source>
        <comment>EndButton.caption</comment>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Verlassen der Konjugationsdefinitionen</source>
        <comment>EndButton.hint</comment>
        <translation>Quitter les définitions des conjugaisons</translation>
    </message>
    <message>
        <source>Achtung: Das Verbmuster folgt nicht den Regeln der Musterangabe</source>
        <translation>Attention : le motif de verbe ne suit pas les règles d&apos;écriture des motifs</translation>
    </message>
    <message>
        <source>Die Nummer im Bescherelle muss zwischen -32768 und 32767 liegen</source>
        <translation>Le numéro du Bescherelle doit être compris entre -32768 et 32767</translation>
    </message>
</context>
<context>
    <name>TVerbabfrage</name>
    <message>
        <source>Verbabfrage</source>
        <comment>Verbabfrage.caption</comment>
        <translation>Interrogation sur les verbes</translation>
    </message>
    <message>
        <source>Verben</source>
        <comment>VerbsGroup.caption</comment>
        <translation>Verbes</translation>
    </message>
    <message>
        <source>Die Verben, die die Verbliste gerade zeigt</source>
        <comment>ShownVerbs.hint</comment>
        <translation>Les verbes que la liste affiche en ce moment</translation>
    </message>
    <message>
        <source>&amp;Verbliste wie angezeigt</source>
        <comment>ShownVerbs.caption</comment>
        <translation>&amp;Liste des verbes affichée</translation>
    </message>
    <message>
        <source>Die häufigsten französischen Verben, nach Häufigkeit</source>
        <comment>CommonVerbs.hint</comment>
        <translation>Les verbes français les plus fréquents, par fréquence</translation>
    </message>
    <message>
        <source>&amp;Häufigste Verben</source>
        <comment>CommonVerbs.caption</comment>
        <translation>Verbes les plus &amp;fréquents</translation>
    </message>
    <message>
        <source>Wie viele der häufigsten Verben</source>
        <comment>CommonCount.hint</comment>
        <translation>Combien des verbes les plus fréquents</translation>
    </message>
    <message>
        <source>Infinitive, durch Kommas getrennt</source>
        <comment>TypedVerbs.hint</comment>
        <translation>Infinitifs séparés par des virgules</translation>
    </message>
    <message>
        <source>&amp;Eigene Verben</source>
        <comment>TypedVerbs.caption</comment>
        <translation>&amp;Mes verbes</translation>
    </message>
    <message>
        <source>Infinitive, durch Kommas getrennt</source>
        <comment>TypedVerbsEdit.hint</comment>
        <translation>Infinitifs séparés par des virgules</translation>
    </message>
    <message>
        <source>Zeiten</source>
        <comment>WindowsGroup.caption</comment>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Personen</source>
        <comment>PersonsGroup.caption</comment>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>&amp;Konjugationsart:</source>
        <comment>ModeLabel.caption</comment>
        <translation>&amp;Conjugaison :</translation>
    </message>
    <message>
        <source>Abfrage</source>
        <comment>KindGroup.caption</comment>
        <translation>Interrogation</translation>
    </message>
    <message>
        <source>Die Form zu Verb, Zeit und Person eingeben</source>
        <comment>Produce.hint</comment>
        <translation>Écrire la forme pour un verbe, un temps et une personne</translation>
    </message>
    <message>
        <source>&amp;Formen bilden</source>
        <comment>Produce.caption</comment>
        <translation>Pr&amp;oduire les formes</translation>
    </message>
    <message>
        <source>Zeit und Person einer Form bestimmen</source>
        <comment>Recognise.hint</comment>
        <translation>Trouver le temps et la personne d&apos;une forme</translation>
    </message>
    <message>
        <source>Formen e&amp;rkennen</source>
        <comment>Recognise.caption</comment>
        <translation>&amp;Reconnaître les formes</translation>
    </message>
    <message>
        <source>Ein fehlender oder falscher Akzent zählt als Fehler</source>
        <comment>StrictAccents.hint</comment>
        <translation>Un accent manquant ou faux compte comme une faute</translation>
    </message>
    <message>
        <source>Akzente &amp;streng bewerten</source>
        <comment>StrictAccents.caption</comment>
        <translation>Accents str&amp;icts</translation>
    </message>
    <message>
        <source>Jede Form der Auswahl einmal abfragen, fällig oder nicht</source>
        <comment>AskAll.hint</comment>
        <translation>Interroger chaque forme de la sélection une fois, à réviser ou non</translation>
    </message>
    <message>
        <source>A&amp;lles abfragen</source>
        <comment>AskAll.caption</comment>
        <translation>&amp;Tout interroger</translation>
    </message>
    <message>
        <source>Die Abfrage mit dieser Auswahl beginnen</source>
        <comment>StartButton.hint</comment>
        <translation>Commencer l&apos;interrogation avec cette sélection</translation>
    </message>
    <message>
        <source>Abfrage s&amp;tarten</source>
        <comment>StartButton.caption</comment>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>&amp;Antwort:</source>
        <comment>AnswerLabel.caption</comment>
        <translation>Ré&amp;ponse :</translation>
    </message>
    <message>
        <source>Die gesuchte Form, mit oder ohne Pronomen</source>
        <comment>AnswerEdit.hint</comment>
        <translation>La forme demandée, avec ou sans pronom</translation>
    </message>
    <message>
        <source>&amp;Zeit:</source>
        <comment>ReadingWindowLabel.caption</comment>
        <translation>Temp&amp;s :</translation>
    </message>
    <message>
        <source>Pers&amp;on:</source>
        <comment>ReadingPersonLabel.caption</comment>
        <translation>Perso&amp;nne :</translation>
    </message>
    <message>
        <source>Die Antwort prüfen (Eingabetaste)</source>
        <comment>CheckButton.hint</comment>
        <translation>Vérifier la réponse (Entrée)</translation>
    </message>
    <message>
        <source>&amp;Prüfen</source>
        <comment>CheckButton.caption</comment>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <source>Zur nächsten Frage (Eingabetaste)</source>
        <comment>ContinueButton.hint</comment>
        <translation>Question suivante (Entrée)</translation>
    </message>
    <message>
        <source>&amp;Weiter</source>
        <comment>ContinueButton.caption</comment>
        <translation>S&amp;uivant</translation>
    </message>
    <message>
        <source>Die Runde beenden und die Übersicht zeigen</source>
        <comment>FinishButton.hint</comment>
        <translation>Terminer la série et afficher le bilan</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <comment>FinishButton.caption</comment>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>Zehn weitere Fragen</source>
        <comment>MoreButton.hint</comment>
        <translation>Dix questions de plus</translation>
    </message>
    <message>
        <source>&amp;10 weitere</source>
        <comment>MoreButton.caption</comment>
        <translation>&amp;10 de plus</translation>
    </message>
    <message>
        <source>Zurück zur Auswahl der Verben und Zeiten</source>
        <comment>ScopeButton.hint</comment>
        <translation>Revenir au choix des verbes et des temps</translation>
    </message>
    <message>
        <source>&amp;Neue Auswahl</source>
        <comment>ScopeButton.caption</comment>
        <translation>C&amp;hanger la sélection</translation>
    </message>
    <message>
        <source>Das Fenster schließen; die Abfrage wartet</source>
        <comment>CloseButton.hint</comment>
        <translation>Fermer la fenêtre ; l&apos;interrogation attend</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <comment>CloseButton.caption</comment>
        <translation>F&amp;ermer</translation>
    </message>
    <message>
        <source>Erste Konjugationsart des Verbs</source>
        <translation>Première conjugaison du verbe</translation>
    </message>
    <message>
        <source>Richtig!</source>
        <translation>Juste !</translation>
    </message>
    <message>
        <source>Fast richtig: Akzent — %1</source>
        <translation>Presque juste : accent — %1</translation>
    </message>
    <message>
        <source>Fast richtig: ein Buchstabe daneben — noch ein Versuch</source>
        <translation>Presque juste : une lettre fausse — encore un essai</translation>
    </message>
    <message>
        <source>Falsch — richtig: %1</source>
        <translation>Faux — la bonne réponse : %1</translation>
    </message>
    <message>
        <source>Falsche Zeitform: %1 — gesucht: %2</source>
        <translation>Mauvais temps : %1 — forme demandée : %2</translation>
    </message>
    <message>
        <source>%1/%2 · fällig: %3</source>
        <translation>%1/%2 · à réviser : %3</translation>
    </message>
    <message>
        <source>Runde beendet</source>
        <translation>Série terminée</translation>
    </message>
    <message>
        <source>Richtig: %1</source>
        <translation>Justes : %1</translation>
    </message>
    <message>
        <source>Fast richtig: %1</source>
        <translation>Presque justes : %1</translation>
    </message>
    <message>
        <source>Falsch: %1</source>
        <translation>Fausses : %1</translation>
    </message>
    <message>
        <source>Fällig heute: %1</source>
        <translation>À réviser aujourd&apos;hui : %1</translation>
    </message>
    <message>
        <source>Fällig morgen: %1</source>
        <translation>À réviser demain : %1</translation>
    </message>
    <message>
        <source>Fällig am %1: %2</source>
        <translation>À réviser le %1 : %2</translation>
    </message>
    <message>
        <source>Noch nie abgefragt: %1</source>
        <translation>Jamais interrogées : %1</translation>
    </message>
    <message>
        <source>Alles abgefragt: Für heute ist nichts mehr fällig.</source>
        <translation>Tout est fait : plus rien à réviser aujourd&apos;hui.</translation>
    </message>
    <message>
        <source>Nichts abzufragen: Die Auswahl enthält keine Formen.</source>
        <translation>Rien à interroger : la sélection ne contient aucune forme.</translation>
    </message>
    <message>
        <source>Die Liste der häufigsten Verben fehlt: %1</source>
        <translation>La liste des verbes les plus fréquents manque : %1</translation>
    </message>
    <message>
        <source>Der Lernstand kann nicht geöffnet werden:
%1

Die Abfrage läuft ohne Lernstand; nichts wird gespeichert.</source>
        <translation>Impossible d&apos;ouvrir la progression :
%1

L&apos;interrogation continue sans progression ; rien n&apos;est enregistré.</translation>
    </message>
    <message>
        <source>Der Lernstand kann nicht gespeichert werden:
%1

Die Abfrage läuft ohne Lernstand weiter; nichts wird gespeichert.</source>
        <translation>Impossible d&apos;enregistrer la progression :
%1

L&apos;interrogation continue sans progression ; rien n&apos;est enregistré.</translation>
    </message>
    <message>
        <source>Ohne Lernstand: Nichts wird gespeichert.</source>
        <translation>Sans progression : rien n&apos;est enregistré.</translation>
    </message>
    <message>
        <source>mit avoir</source>
        <translation>avec avoir</translation>
    </message>
    <message>
        <source>mit être</source>
        <translation>avec être</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>&amp;Zurück</source>
        <comment>HelpBack.caption</comment>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>Zum vorher gezeigten Abschnitt</source>
        <comment>HelpBack.hint</comment>
        <translation>Revenir à la section vue avant</translation>
    </message>
    <message>
        <source>&amp;Vor</source>
        <comment>HelpForward.caption</comment>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Zum danach gezeigten Abschnitt</source>
        <comment>HelpForward.hint</comment>
        <translation>Aller à la section vue après</translation>
    </message>
    <message>
        <source>&amp;Inhalt</source>
        <comment>HelpHome.caption</comment>
        <translation>S&amp;ommaire</translation>
    </message>
    <message>
        <source>Zum Inhaltsverzeichnis der Hilfe</source>
        <comment>HelpHome.hint</comment>
        <translation>Aller au sommaire de l&apos;aide</translation>
    </message>
    <message>
        <source>&amp;Suchen:</source>
        <comment>HelpSearchLabel.caption</comment>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <source>Nur die Abschnitte zeigen, die alle diese Wörter enthalten; die Eingabetaste springt zur nächsten Stelle im Text</source>
        <comment>HelpSearch.hint</comment>
        <translation>Ne montrer que les sections qui contiennent tous ces mots ; Entrée va à l&apos;endroit suivant du texte</translation>
    </message>
    <message>
        <source>Die Abschnitte der Hilfe</source>
        <comment>HelpContents.hint</comment>
        <translation>Les sections de l&apos;aide</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Die Hilfedatei „%1“ wurde nicht gefunden.</source>
        <translation>Le fichier d&apos;aide « %1 » est introuvable.</translation>
    </message>
</context>
<context>
    <name>TSheetDialog</name>
    <message>
        <source>Arbeitsblätter</source>
        <comment>SheetDialog.caption</comment>
        <translation>Fiches d&apos;exercices</translation>
    </message>
    <message>
        <source>Verben</source>
        <comment>VerbsGroup.caption</comment>
        <translation>Verbes</translation>
    </message>
    <message>
        <source>Die &amp;angezeigten Verben der Liste</source>
        <comment>ShownVerbs.caption</comment>
        <translation>Les verbes &amp;affichés dans la liste</translation>
    </message>
    <message>
        <source>&amp;Diese Verben:</source>
        <comment>TypedVerbs.caption</comment>
        <translation>Ces &amp;verbes :</translation>
    </message>
    <message>
        <source>Verben durch Kommas getrennt, etwa: parler, finir, aller</source>
        <comment>VerbsEdit.hint</comment>
        <translation>Verbes séparés par des virgules, par exemple : parler, finir, aller</translation>
    </message>
    <message>
        <source>Zeitfenster</source>
        <comment>WindowsGroup.caption</comment>
        <translation>Fenêtres des temps</translation>
    </message>
    <message>
        <source>A&amp;lle</source>
        <comment>AllWindows.caption</comment>
        <translation>&amp;Tous</translation>
    </message>
    <message>
        <source>&amp;Keine</source>
        <comment>NoWindows.caption</comment>
        <translation>Aucu&amp;n</translation>
    </message>
    <message>
        <source>Lü&amp;cken statt Formen</source>
        <comment>Blanks.caption</comment>
        <translation>&amp;Blancs à la place des formes</translation>
    </message>
    <message>
        <source>Die Formen bleiben leer, die Pronomen stehen</source>
        <comment>Blanks.hint</comment>
        <translation>Les formes restent vides, les pronoms restent</translation>
    </message>
    <message>
        <source>Lösungs&amp;blatt anhängen</source>
        <comment>Answers.caption</comment>
        <translation>Ajouter un &amp;corrigé</translation>
    </message>
    <message>
        <source>Nach den Lücken dieselben Tabellen ausgefüllt, auf eigenen Seiten</source>
        <comment>Answers.hint</comment>
        <translation>Après les blancs, les mêmes tableaux remplis, sur des pages à part</translation>
    </message>
    <message>
        <source>Als &amp;PDF…</source>
        <comment>PdfButton.caption</comment>
        <translation>En &amp;PDF…</translation>
    </message>
    <message>
        <source>Als &amp;HTML…</source>
        <comment>HtmlButton.caption</comment>
        <translation>En &amp;HTML…</translation>
    </message>
    <message>
        <source>Abb&amp;rechen</source>
        <comment>CancelButton.caption</comment>
        <translation>Ann&amp;uler</translation>
    </message>
</context>
<context>
    <name>strings</name>
    <message>
        <source>Afrika</source>
        <comment>_TAFRIKA</comment>
        <extracomment>65492</extracomment>
        <translation>Afrique</translation>
    </message>
    <message>
        <source>Belgien</source>
        <comment>_TBELGIEN</comment>
        <extracomment>65493</extracomment>
        <translation>Belgique</translation>
    </message>
    <message>
        <source>Kanada</source>
        <comment>_TCANADA</comment>
        <extracomment>65494</extracomment>
        <translation>Canada</translation>
    </message>
    <message>
        <source>Familiär</source>
        <comment>_TARGOT</comment>
        <extracomment>65495</extracomment>
        <translation>Familier</translation>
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
        <translation>flexinfr.hlp</translation>
    </message>
    <message>
        <source>Eine neuere Verbliste wird mitgeliefert; die eigene, geänderte Verbliste bleibt unverändert.</source>
        <comment>_NewerListShips</comment>
        <extracomment>65498</extracomment>
        <translation>Une liste de verbes plus récente est fournie ; votre liste modifiée reste inchangée.</translation>
    </message>
    <message>
        <source>Eine andere Verbliste öffnen? „Nein“ beginnt mit der mitgelieferten Verbliste.</source>
        <comment>_OpenOther</comment>
        <extracomment>65499</extracomment>
        <translation>Ouvrir une autre liste de verbes ? « Non » démarre avec la liste fournie.</translation>
    </message>
    <message>
        <source>Verbliste schreibgeschützt geöffnet, sie ist in einem anderen Fenster geöffnet</source>
        <comment>_OpenedReadOnly</comment>
        <extracomment>65500</extracomment>
        <translation>Liste des verbes ouverte en lecture seule, elle est ouverte dans une autre fenêtre</translation>
    </message>
    <message>
        <source>Die Änderungen an der Verbliste können nicht gespeichert werden (%s). Trotzdem beenden?</source>
        <comment>_UnsavedReadOnly</comment>
        <extracomment>65501</extracomment>
        <translation>Les modifications de la liste des verbes ne peuvent pas être enregistrées (%s). Quitter quand même ?</translation>
    </message>
    <message>
        <source>Die Verbliste %s wurde seit dem letzten Speichern außerhalb von Flexin geändert.</source>
        <comment>_ChangedOutside</comment>
        <extracomment>65502</extracomment>
        <translation>La liste de verbes %s a été modifiée en dehors de Flexin depuis le dernier enregistrement.</translation>
    </message>
    <message>
        <source>Angewendete Konjugationsregel</source>
        <comment>_StatusBarText9</comment>
        <extracomment>65504</extracomment>
        <translation>Règle de conjugaison appliquée</translation>
    </message>
    <message>
        <source>Entsprechende Tabelle im Bescherelle</source>
        <comment>_StatusBarText10</comment>
        <extracomment>65505</extracomment>
        <translation>Tableau correspondant du Bescherelle</translation>
    </message>
    <message>
        <source>Konjugation mit avoir</source>
        <comment>_AVOIR</comment>
        <extracomment>65506</extracomment>
        <translation>Conjugaison avec avoir</translation>
    </message>
    <message>
        <source>Konjugation mit être</source>
        <comment>_ETRE</comment>
        <extracomment>65507</extracomment>
        <translation>Conjugaison avec être</translation>
    </message>
    <message>
        <source>Reflexive Konjugation</source>
        <comment>_REFLEX</comment>
        <extracomment>65508</extracomment>
        <translation>Conjugaison pronominale</translation>
    </message>
    <message>
        <source>Konjugation im Passiv</source>
        <comment>_PASSIV</comment>
        <extracomment>65509</extracomment>
        <translation>Conjugaison au passif</translation>
    </message>
    <message>
        <source>AEITRU</source>
        <comment>_VERBTYPEN</comment>
        <extracomment>65510</extracomment>
        <translation>AEITPU</translation>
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
        <translation>transitif</translation>
    </message>
    <message>
        <source>intransitiv</source>
        <comment>_TINTRANS</comment>
        <extracomment>65514</extracomment>
        <translation>intransitif</translation>
    </message>
    <message>
        <source>reflexiv</source>
        <comment>_TREFLEX</comment>
        <extracomment>65515</extracomment>
        <translation>pronominal</translation>
    </message>
    <message>
        <source>unpersönlich</source>
        <comment>_TIMPERS</comment>
        <extracomment>65516</extracomment>
        <translation>impersonnel</translation>
    </message>
    <message>
        <source>Verbliste geändert, Änderungen speichern?</source>
        <comment>_VerblistChanged</comment>
        <extracomment>65517</extracomment>
        <translation>Liste des verbes modifiée, enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>Die Verbliste kann nicht gespeichert werden: %s</source>
        <comment>_SaveFailed</comment>
        <extracomment>65518</extracomment>
        <translation>Impossible d&apos;enregistrer la liste des verbes : %s</translation>
    </message>
    <message>
        <source>Verbliste gespeichert. Die beim Laden beschädigte Originaldatei bleibt als %s erhalten.</source>
        <comment>_DamagedKept</comment>
        <extracomment>65519</extracomment>
        <translation>Liste des verbes enregistrée. Le fichier d&apos;origine, endommagé au chargement, est conservé sous %s.</translation>
    </message>
    <message>
        <source>Die Verbliste %s ist bereits in einem anderen Fenster geöffnet. Schreibgeschützt öffnen (Speichern nicht möglich) oder beenden?</source>
        <comment>_OpenElsewhere</comment>
        <extracomment>65520</extracomment>
        <translation>La liste des verbes %s est déjà ouverte dans une autre fenêtre. L&apos;ouvrir en lecture seule (sans enregistrement) ou quitter ?</translation>
    </message>
    <message>
        <source>Verbliste schreibgeschützt, Speichern nicht möglich: %s</source>
        <comment>_ReadOnlyList</comment>
        <extracomment>65521</extracomment>
        <translation>Liste des verbes en lecture seule, enregistrement impossible : %s</translation>
    </message>
    <message>
        <source>Die Verbliste %s fehlt, ihre Sicherung flexin.sav ist vorhanden. Sicherung wiederherstellen?</source>
        <comment>_RestoreBackup</comment>
        <extracomment>65522</extracomment>
        <translation>La liste des verbes %s est absente, sa sauvegarde flexin.sav existe. Restaurer la sauvegarde ?</translation>
    </message>
    <message>
        <source>1031</source>
        <comment>_SLcid</comment>
        <extracomment>65523</extracomment>
        <translation>1036</translation>
    </message>
    <message>
        <source>Zeilenende falsch in Zeile %ld</source>
        <comment>_FZLENDE</comment>
        <extracomment>65524</extracomment>
        <translation>Fin de ligne incorrecte à la ligne %ld</translation>
    </message>
    <message>
        <source>Verbliste „%s“ kann nicht geöffnet werden</source>
        <comment>_NIXWORT</comment>
        <extracomment>65525</extracomment>
        <translation>Impossible d&apos;ouvrir la liste de verbes « %s »</translation>
    </message>
    <message>
        <source>Fehler in den Konjugationsregeln bei Zeile %ld</source>
        <comment>_FBEUG</comment>
        <extracomment>65526</extracomment>
        <translation>Erreur dans la liste des flexions à la ligne %ld</translation>
    </message>
    <message>
        <source>Fenstergröße kann verändert werden, zum Beenden auf den Titel klicken</source>
        <comment>_RESIZEHINT</comment>
        <extracomment>65527</extracomment>
        <translation>La taille de la fenêtre peut être modifiée ; cliquez sur le titre pour terminer</translation>
    </message>
    <message>
        <source>Verbliste bearbeiten</source>
        <comment>_AttributesCaption</comment>
        <extracomment>65528</extracomment>
        <translation>Modifier la liste des verbes</translation>
    </message>
    <message>
        <source>Verb existiert bereits in der Verbliste</source>
        <comment>_AlrThere</comment>
        <extracomment>65529</extracomment>
        <translation>Le verbe existe déjà dans la liste des verbes</translation>
    </message>
    <message>
        <source>Attribute oder Verb geändert, Änderungen speichern?</source>
        <comment>_AttrChanged</comment>
        <extracomment>65530</extracomment>
        <translation>Attributs ou verbe modifiés, enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>Konjugationen bearbeiten</source>
        <comment>_KonjugationCaption</comment>
        <extracomment>65531</extracomment>
        <translation>Modifier les conjugaisons</translation>
    </message>
    <message>
        <source>Konjugation geändert, Änderungen speichern?</source>
        <comment>_KonjChanged</comment>
        <extracomment>65532</extracomment>
        <translation>Conjugaison modifiée, enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>Übersetzung bearbeiten</source>
        <comment>_VerbErrorCaption</comment>
        <extracomment>65533</extracomment>
        <translation>Modifier la traduction</translation>
    </message>
    <message>
        <source>Bitte ein Verb aus der Verbliste auswählen</source>
        <comment>_VerbErrorNix</comment>
        <extracomment>65534</extracomment>
        <translation>Veuillez choisir un verbe de la liste des verbes</translation>
    </message>
    <message>
        <source>Das Verb im Verbfenster muss eines aus der Verbliste sein, soll das Verb aus der Liste übernommen werden?</source>
        <comment>_VerbError</comment>
        <extracomment>65535</extracomment>
        <translation>Le verbe saisi doit figurer dans la liste des verbes. Reprendre celui de la liste ?</translation>
    </message>
    <message>
        <source>Anhören nicht möglich: kein Audioausgang gefunden</source>
        <comment>_NoAudioOutput</comment>
        <extracomment>65475</extracomment>
        <translation>Écoute impossible : aucune sortie audio trouvée</translation>
    </message>
    <message>
        <source>Keine Aussprache: espeak-ng oder seine französische Stimme fehlt (Paket espeak-ng-data)</source>
        <comment>_NoFrenchVoice</comment>
        <extracomment>65476</extracomment>
        <translation>Pas de prononciation : espeak-ng ou sa voix française manque (paquet espeak-ng-data)</translation>
    </message>
    <message>
        <source>Keine Aussprache: dieses Flexin ist ohne espeak-ng gebaut</source>
        <comment>_NoPronunciation</comment>
        <extracomment>65477</extracomment>
        <translation>Pas de prononciation : ce Flexin a été compilé sans espeak-ng</translation>
    </message>
    <message>
        <source>1. Person Singular</source>
        <comment>_Person1S</comment>
        <extracomment>65478</extracomment>
        <translation>1re personne du singulier</translation>
    </message>
    <message>
        <source>2. Person Singular</source>
        <comment>_Person2S</comment>
        <extracomment>65479</extracomment>
        <translation>2e personne du singulier</translation>
    </message>
    <message>
        <source>3. Person Singular</source>
        <comment>_Person3S</comment>
        <extracomment>65480</extracomment>
        <translation>3e personne du singulier</translation>
    </message>
    <message>
        <source>1. Person Plural</source>
        <comment>_Person1P</comment>
        <extracomment>65481</extracomment>
        <translation>1re personne du pluriel</translation>
    </message>
    <message>
        <source>2. Person Plural</source>
        <comment>_Person2P</comment>
        <extracomment>65482</extracomment>
        <translation>2e personne du pluriel</translation>
    </message>
    <message>
        <source>3. Person Plural</source>
        <comment>_Person3P</comment>
        <extracomment>65483</extracomment>
        <translation>3e personne du pluriel</translation>
    </message>
    <message>
        <source>Diese Zeichen kann die Verbliste nicht speichern: %s</source>
        <comment>_NotStorable</comment>
        <extracomment>65486</extracomment>
        <translation>La liste des verbes ne peut pas enregistrer ces caractères : %s</translation>
    </message>
    <message>
        <source>männlich</source>
        <comment>_Masculine</comment>
        <extracomment>65484</extracomment>
        <translation>masculin</translation>
    </message>
    <message>
        <source>weiblich</source>
        <comment>_Feminine</comment>
        <extracomment>65485</extracomment>
        <translation>féminin</translation>
    </message>
    <message>
        <source>Die Datei kann nicht geschrieben werden: %s</source>
        <comment>_ExportFailed</comment>
        <extracomment>65487</extracomment>
        <translation>Impossible d&apos;écrire le fichier : %s</translation>
    </message>
    <message>
        <source>konjugiert wie %s</source>
        <comment>_SheetModel</comment>
        <extracomment>65470</extracomment>
        <translation>se conjugue comme %s</translation>
    </message>
    <message>
        <source>Diese Verben konjugiert keine Regel, das Arbeitsblatt lässt sie aus: %s</source>
        <comment>_SheetUnconjugated</comment>
        <extracomment>65471</extracomment>
        <translation>Aucune règle ne conjugue ces verbes ; la fiche les omet : %s</translation>
    </message>
    <message>
        <source>Hilfsverb: %s</source>
        <comment>_SheetAuxiliary</comment>
        <extracomment>65472</extracomment>
        <translation>Auxiliaire : %s</translation>
    </message>
    <message>
        <source>Tabelle %s</source>
        <comment>_SheetTable</comment>
        <extracomment>65473</extracomment>
        <translation>Tableau %s</translation>
    </message>
    <message>
        <source>Lösungen</source>
        <comment>_SheetAnswers</comment>
        <extracomment>65474</extracomment>
        <translation>Corrigé</translation>
    </message>
    <message>
        <source>Zeile %ld hat kein Zeilenende, die Datei ist abgeschnitten</source>
        <comment>_LineCut</comment>
        <extracomment>65488</extracomment>
        <translation>La ligne %ld n&apos;a pas de fin de ligne, le fichier est tronqué</translation>
    </message>
    <message>
        <source>Steuerzeichen (NUL oder CR) mitten in Zeile %ld</source>
        <comment>_StrayControl</comment>
        <extracomment>65489</extracomment>
        <translation>Caractère de contrôle (NUL ou CR) au milieu de la ligne %ld</translation>
    </message>
    <message>
        <source>Die Konjugationsregeln enden vorzeitig in Zeile %ld</source>
        <comment>_RulesCut</comment>
        <extracomment>65490</extracomment>
        <translation>La liste des flexions se termine prématurément à la ligne %ld</translation>
    </message>
    <message>
        <source>Auf die Konjugationsregeln folgt kein Verb (Zeile %ld)</source>
        <comment>_NoVerbs</comment>
        <extracomment>65491</extracomment>
        <translation>Aucun verbe ne suit la liste des flexions (ligne %ld)</translation>
    </message>
</context>
</TS>
