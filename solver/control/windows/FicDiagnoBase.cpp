/*
 * Runs a guided sequence of seven checks on the timetable base and shows each problem found with
 * its possible solutions, in a modal form driven by EtatAssistant. The state goes from NonDemarre
 * to EnCours, then alternates between ProblemeAffiche and EnCours until Termine. ControleCourant
 * and CleCourante mark the position in the sequence: the check and the problem key within it, from
 * which the wording, the genre and the problem type are derived. The checks run inside the
 * button's click handler and pump messages as they go, so a click or a close during a check sets
 * Interruption and the form is closed once the check has returned. Extraction reads the problem
 * table and the model, so it has to happen before Fermer releases the assistant.
 */
#include "solver/control/windows/FicDiagnoBase.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStackedWidget>

#include <algorithm>
#include <cctype>
#include <map>
#include <string_view>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinApplicationZem.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/LiensPeriodes.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "solver/base/ModeleDeLaBase.h"
#include "solver/base/ExtractionCoherence.h"
#include "solver/control/WinDiagnoBaseTextes.h"
#include "solver/modele/Semaines.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/Noyau.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinGauge.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

namespace {

// French texts by key, registered by Initialiser. The number and order of the %s and %d marks must
// match the arguments given to TraduireFormat in this form. Spacing matters too: "Contraintes %sà
// modifier" has no space after its mark, so the inserted words must end with one, or be empty.
const Traduction::TTexte TextesFicDiagnoBase[] = {
    {"FicDiagnoBaseCaptionFenetre", "Assistant de calcul"},
    {"FicDiagnoBaseLesEtapes", "LES ETAPES"},
    {"FicDiagnoBaseTitreEtape1", "Occupation des ressources"},
    {"FicDiagnoBaseTitreEtape2", "Cohérence des équipes pédagogiques"},
    {"FicDiagnoBaseTitreEtape3", "Cours sans place"},
    {"FicDiagnoBaseTitreEtape4", "Contraintes matières"},
    {"FicDiagnoBaseConsidererTousLesCours", "Considérer tous les cours comme non placés"},
    {"FicDiagnoBaseConfirmInterrompre", "Voulez-vous vraiment interrompre l'assistant de calcul ?"},
    {"FicDiagnoBaseContraintesAModifier", "Contraintes %sà modifier"},
    {"WinDiagnoBaseInstruction1",
     "L'assistant de calcul recherche dans la base ce qui empêche certainement le placement de "
     "tous les cours, avant que vous ne lanciez un calcul."},
    {"WinDiagnoBaseInstruction2",
     "1. Il contrôle l'occupation des classes, des professeurs et des salles."},
    {"WinDiagnoBaseInstruction3",
     "2. Il contrôle la cohérence des équipes pédagogiques, vue des professeurs puis des classes."},
    {"WinDiagnoBaseInstruction4", "3. Il recherche les cours qui n'ont aucune place possible."},
    {"WinDiagnoBaseInstruction5", "4. Il contrôle les contraintes matières des classes."},
    {"WinDiagnoBaseSiProbleme",
     "Dès qu'un contrôle trouve des problèmes, l'assistant les présente un à un avec les "
     "solutions possibles : vous pouvez alors extraire les ressources concernées pour les "
     "corriger, ou poursuivre."},
    {"WinDiagnoBaseQuitter", "Quitter"},
    {"WinDiagnoBaseDemarrer", "Démarrer"},
    {"WinDiagnoBaseInterrompre", "Interrompre"},
    {"WinDiagnoBasePoursuivre", "Poursuivre"},
    {"WinDiagnoBaseTerminer", "Terminer"},
    {"WinDiagnoBaseClasse", "classe"},
    {"WinDiagnoBaseClasses", "classes"},
    {"WinDiagnoBaseProfesseur", "professeur"},
    {"WinDiagnoBaseProfesseurs", "professeurs"},
    {"WinDiagnoBaseSalle", "salle"},
    {"WinDiagnoBaseSalles", "salles"},
    {"WinDiagnoBaseCours", "cours"},
    {"WinDiagnoBaseService", "service"},
    {"WinDiagnoBaseServices", "services"},
    {"WinDiagnoBaseDiagno1_1", "Bienvenue dans l'assistant de calcul."},
    {"WinDiagnoBaseDiagno1_2", "Cliquez sur « Démarrer » pour lancer les contrôles de la base."},
    {"WinDiagnoBaseDiagno12_1", "Les contrôles sont terminés."},
    {"WinDiagnoBaseDiagno12_2", "L'assistant n'a trouvé aucun problème dans la base."},
    {"WinDiagnoBaseDiagno12_3", "Vous pouvez lancer le calcul."},
    {"WinDiagnoBaseDiagno12_4", "Des problèmes ont été trouvés et restent à corriger."},
    {"WinDiagnoBaseDiagno12_5", "Tous les cours ne pourront pas être placés."},
    {"WinDiagnoBaseTitre1_", "Contrôle de l'occupation des ressources"},
    {"WinDiagnoBaseTitre2_", "Contrôle de la cohérence des équipes pédagogiques"},
    {"WinDiagnoBaseTitre3_", "Recherche des cours sans place"},
    {"WinDiagnoBaseTitre4_", "Contrôle des contraintes matières"},
    {"WinDiagnoBaseDescription1_",
     "L'assistant vérifie que %s ont assez de places dans la semaine pour tous leurs cours, "
     "compte tenu de leurs indisponibilités et de leurs contraintes."},
    {"WinDiagnoBaseDescription2_",
     "L'assistant vérifie que chaque professeur peut placer ses cours compte tenu des "
     "contraintes de ses classes."},
    {"WinDiagnoBaseDescription3_",
     "L'assistant vérifie que chaque classe peut placer ses cours compte tenu des contraintes "
     "de ses professeurs."},
    {"WinDiagnoBaseDescription4_",
     "L'assistant vérifie que chaque cours a au moins une place possible dans la semaine."},
    {"WinDiagnoBaseDescription5_",
     "L'assistant vérifie que les contraintes matières des classes laissent assez de places à "
     "leurs cours."},
    {"WinDiagnoBaseControleEnCours", "Contrôle en cours..."},
    {"WinDiagnoBaseProblemeConstateClasse", "Problème constaté pour %d %s"},
    {"WinDiagnoBaseProbleme01", "Il y a plus de cours que de places dans la semaine pour %s."},
    {"WinDiagnoBaseProbleme02",
     "Les indisponibilités %s ne laissent pas assez de places pour tous ses cours."},
    {"WinDiagnoBaseProbleme03",
     "Les maxima d'heures %s ne laissent pas assez de places pour tous ses cours."},
    {"WinDiagnoBaseProbleme04",
     "Les jours libres garantis %s ne laissent pas assez de places pour tous ses cours."},
    {"WinDiagnoBaseProbleme05",
     "Les demi-journées travaillées %s ne laissent pas assez de places pour tous ses cours."},
    {"WinDiagnoBaseProbleme06",
     "Les poids pédagogiques des cours %s dépassent ce que les limites de l'établissement "
     "permettent."},
    {"WinDiagnoBaseProbleme08", "les demi-journées travaillées"},
    {"WinDiagnoBaseProbleme09", "les jours libres garantis"},
    {"WinDiagnoBaseProbleme11", "les indisponibilités"},
    {"WinDiagnoBaseProbleme12",
     "Ensemble, %s et %s %s ne laissent pas assez de places pour tous ses cours."},
    {"WinDiagnoBaseProbleme13",
     "Les contraintes du professeur et de ses classes ne laissent pas assez de places communes "
     "pour leurs cours."},
    {"WinDiagnoBaseProbleme14",
     "Les contraintes de la classe et de ses professeurs ne laissent pas assez de places "
     "communes pour leurs cours."},
    {"WinDiagnoBaseProbleme15", "Le cours n'a aucune place possible dans la semaine."},
    {"WinDiagnoBaseProbleme16", "Le cours ne peut se placer que pendant la demi-pension."},
    {"WinDiagnoBaseProbleme17", "Le cours ne peut se placer qu'à cheval sur une récréation."},
    {"WinDiagnoBaseProbleme18",
     "Le cours ne peut se placer qu'en dépassant les limites de poids pédagogique."},
    {"WinDiagnoBaseProbleme20", "les récréations"},
    {"WinDiagnoBaseProbleme22", "les indisponibilités de ses ressources"},
    {"WinDiagnoBaseProbleme23", "Ensemble, %s et %s ne laissent aucune place au cours."},
    {"WinDiagnoBaseProbleme24",
     "La contrainte matière de la classe, avec les contraintes de ses professeurs, ne laisse "
     "pas assez de places aux cours de ses deux matières."},
    {"WinDiagnoBaseProbleme25",
     "La contrainte matière de la classe ne laisse pas assez de places aux cours de ses deux "
     "matières."},
    {"WinDiagnoBaseCumule1", "du professeur et de ses classes"},
    {"WinDiagnoBaseCumule2", "de la classe et de ses professeurs"},
    {"WinDiagnoBaseCumule3", "de la classe et de ses professeurs"},
    {"WinDiagnoBaseCumule4", "des classes et de leurs professeurs"},
    {"WinDiagnoBaseCumule5", "des professeurs et de leurs classes"},
    {"WinDiagnoBaseCumule6", "de la classe"},
    {"WinDiagnoBaseCumule7", "des classes"},
    {"WinDiagnoBaseCumule8", "des classes et de leurs professeurs "},
    {"WinDiagnoBaseSolution01", "- Assouplir la contrainte matière ou la supprimer."},
    {"WinDiagnoBaseSolution02", "- Lever des indisponibilités."},
    {"WinDiagnoBaseSolution03", "- Augmenter les maxima d'heures par jour ou par demi-journée."},
    {"WinDiagnoBaseSolution04", "- Diminuer le nombre de jours libres garantis."},
    {"WinDiagnoBaseSolution05", "- Augmenter le nombre de demi-journées travaillées."},
    {"WinDiagnoBaseSolution06", "- Diminuer les poids pédagogiques des cours."},
    {"WinDiagnoBaseSolution07", "- Augmenter les limites de poids de l'établissement."},
    {"WinDiagnoBaseSolution08", "- Diminuer le nombre ou la durée des cours."},
    {"WinDiagnoBaseSolution09", "Vous pouvez aussi retirer des cours ou en diminuer la durée."},
    {"WinDiagnoBaseSolution12", "- Lever des indisponibilités des ressources du cours."},
    {"WinDiagnoBaseSolution13", "- Modifier les horaires de la demi-pension."},
    {"WinDiagnoBaseSolution14", "- Autoriser le cours à chevaucher une récréation,"},
    {"WinDiagnoBaseSolution15", "  ou déplacer les récréations."},
    {"WinDiagnoBaseSolution16", "- Diminuer le poids pédagogique du cours,"},
    {"WinDiagnoBaseSolution17", "  ou augmenter les limites de poids de l'établissement."},
    {"WinDiagnoBaseSolution18", "- Diminuer la durée du cours."},
    {"WinDiagnoBaseSolution19", "Extrayez le cours pour le corriger."},
    {"WinDiagnoBaseSolution20", "Extrayez les cours pour les corriger."},
    {"WinDiagnoBaseExtraireDonnees", "Extraire les données concernées"},
    {"WinDiagnoBaseExtraireSujet", "Extraire %s %s concerné%s"},
};

using Traduction::Traduire;
using Traduction::TraduireFormat;

// Holds the open form through a QPointer, which goes back to null by itself when the form is
// destroyed, so the accessor does not return a dangling pointer after the dialog has ended.
QPointer<TDiagnoBase>& AssistantOuvert() {
  static QPointer<TDiagnoBase> fiche;
  return fiche;
}

// Changes just the first byte, which suits the unaccented articles it is given here: "les classes"
// becomes "Les classes". The cast to unsigned char is needed because std::toupper is undefined for
// negative char values.
std::string Majuscule(std::string s) {
  if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
  return s;
}

// Replaces the whole text of the memo, one vector element per line; an empty string gives a blank
// line, which the solutions list relies on for spacing.
void Lignes(QPlainTextEdit* memo, const std::vector<std::string>& lignes) {
  QStringList l;
  for (const std::string& s : lignes) l << VersQString(s);
  memo->setPlainText(l.join(QLatin1Char('\n')));
}

// Builds a read-only, frameless text area that looks like a label but can scroll vertically when
// its text is too long for the given rectangle. The parent owns it.
QPlainTextEdit* Memo(QWidget* parent, const char* nom, const QRect& place) {
  auto* m = new QPlainTextEdit(parent);
  m->setObjectName(QLatin1String(nom));
  m->setReadOnly(true);
  m->setFrameShape(QFrame::NoFrame);
  m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  m->setGeometry(place);
  return m;
}

// A step label: bold and black while its checks run, plain and teal otherwise.
void MarquerEtape(QLabel* l, bool enCours) {
  // The font and the palette are changed on copies and set back, so the label keeps its other
  // attributes, such as its size and family.
  QFont f = l->font();
  f.setBold(enCours);
  l->setFont(f);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, enCours ? QColor(Qt::black) : QColor(0, 128, 128));
  l->setPalette(p);
}

// The records of a table, in its first index's order.
std::vector<std::uint32_t> Enregistrements(std::string_view table) {
  // An unknown table gives an empty list, so a check that receives it has no resource to examine.
  std::vector<std::uint32_t> n;
  if (TUniteTable* u = UniteTable::Trouver(table))
    u->Parcourir(0, [&] {
      n.push_back(u->NumeroCourant());
      return false;
    });
  return n;
}

// The genre indexes the table array directly, with no range check: callers must pass one of the
// Genre constants.
std::vector<std::uint32_t> RessourcesDuGenre(std::uint8_t genre) {
  return Enregistrements(WinRelationCoursRessource::TablesDesGenres[genre]);
}

// The weeks of the period displayed; the whole year when it has none.
TSemaines SemainesAffichees() {
  const TSemaines s =
      Hebdo::DepuisDomaine(LiensPeriodes::SemainesDeLaPeriode(WinDomaine::PeriodeSelectionnee));
  return s != 0 ? s : Hebdo::Annee;
}

// Whether a course teaches one of the subjects to the resource it is
// linked to: through the course's subject and its resource lines for a
// class, through the link's own subject for a teacher (the course's when
// the link has none of its own).
bool CoursDesMatieres(const TModelePlacement& m, std::uint32_t cours, std::uint8_t genre,
                      std::uint32_t ressource, std::uint32_t m1, std::uint32_t m2) {
  // Zero means no subject and must not match, otherwise a course without a subject would be taken
  // for one of a constraint whose second subject is empty.
  const auto une = [&](std::uint32_t x) { return x != 0 && (x == m1 || x == m2); };
  bool ligne = false;
  for (const TModelePlacement::TLigneMatiere& l : m.LignesMatieres)
    if (l.Cours == cours && l.Genre == genre && l.Ressource == ressource) {
      // Remembers that the resource has a subject line of its own on this course, even when that
      // line's subject is neither m1 nor m2; the teacher case below depends on it.
      ligne = true;
      if (une(l.Matiere)) return true;
    }
  // A teacher's own subject replaces the course's. With m1 = 5 and m2 = 8, a course of subject 5
  // whose line gives the teacher subject 9 is refused here, while the same situation for a class
  // goes on to the course's subject and is accepted.
  if (genre == GenreProfesseur && ligne) return false;
  return une(m.Matiere[cours]);
}

}  // namespace

namespace FicDiagnoBase {

// Gives the genre under which a check's problems are looked up. Checks 1, 5 and 7 concern classes
// and 3 concerns rooms; 2, 4 and also 6 fall to the teachers' genre. For check 6 this is just the
// lookup genre, since the numbers recorded there are course numbers.
std::uint8_t GenreControle(int controle) {
  switch (controle) {
    case 1:
    case 5:
    case 7:
      return GenreClasse;
    case 3:
      return GenreSalle;
    default:
      return GenreProfesseur;
  }
}

// Checks 1 to 3 share the occupation type and differ by genre, so a problem must be looked up with
// both values. Check 1 gives occupation with classes, check 3 occupation with rooms.
std::uint8_t TypeControle(int controle) {
  switch (controle) {
    case 4:
      return ProblemeEquipeVueDesProfesseurs;
    case 5:
      return ProblemeEquipeVueDesClasses;
    case 6:
      return ProblemeCoursSansPlace;
    case 7:
      return ProblemeContrainteMatiere;
    default:
      return ProblemeOccupation;
  }
}

// Gives the French words for what a check examines, with the articles and the ending that agree
// with them. Mots(1, true) gives "les", "des", "classes" and "es"; Mots(3, false) gives "la", "de
// la", "salle" and "e". The nouns go through the translation table, but the articles and endings
// are fixed here, so a change of noun gender must be made in this function as well.
TMots Mots(int controle, bool pluriel) {
  struct TLigne {
    const char* Nom[2];
    bool Feminin;
  };
  // The position of a row is the value given to ligne below, so rows must not be reordered alone.
  // Each row holds the singular key, then the plural one.
  static constexpr TLigne Lignes[] = {
      {{"WinDiagnoBaseClasse", "WinDiagnoBaseClasses"}, true},
      {{"WinDiagnoBaseProfesseur", "WinDiagnoBaseProfesseurs"}, false},
      {{"WinDiagnoBaseSalle", "WinDiagnoBaseSalles"}, true},
      {{"WinDiagnoBaseCours", "WinDiagnoBaseCours"}, false},
      {{"WinDiagnoBaseService", "WinDiagnoBaseServices"}, false},
  };
  int ligne = -1;
  switch (controle) {
    case 1:
    case 5:
      ligne = 0;
      break;
    case 2:
    case 4:
      ligne = 1;
      break;
    case 3:
      ligne = 2;
      break;
    case 6:
      ligne = 3;
      break;
    // Check 7 is worded in terms of services, although the resource looked up for it is the class.
    case 7:
      ligne = 4;
      break;
    // Any other number, including 0 when no check is under way, gives empty words rather than an
    // index outside the table.
    default:
      return {};
  }
  const TLigne& l = Lignes[ligne];
  TMots m;
  m.Nom = Traduire(l.Nom[pluriel ? 1 : 0]);
  if (pluriel) {
    m.Article = "les";
    m.ArticleGenitif = "des";
    m.Suffixe = l.Feminin ? "es" : "s";
  } else {
    m.Article = l.Feminin ? "la" : "le";
    m.ArticleGenitif = l.Feminin ? "de la" : "du";
    m.Suffixe = l.Feminin ? "e" : "";
  }
  return m;
}

void AfficherAssistant() {
  // Each opening starts over from the first check.
  delete AssistantOuvert().data();
  TDiagnoBase fiche(QApplication::activeWindow());
  AssistantOuvert() = &fiche;
  fiche.ShowModal();
}

// Must run before the first form is built, because the constructor already translates its
// captions.
void Initialiser() { Traduction::AjouterTextes(TextesFicDiagnoBase); }

}  // namespace FicDiagnoBase

using namespace FicDiagnoBase;

// Builds both pages and the buttons at fixed positions, then lets VisualiserEtape choose what is
// visible. Qt's parent links own the widgets, so the form has none of them to delete.
TDiagnoBase::TDiagnoBase(QWidget* owner) : TForme(owner) {
  setObjectName(QStringLiteral("DiagnoBase"));
  setWindowTitle(VersQString(Traduire("FicDiagnoBaseCaptionFenetre")));

  PanelPrincipal = ControlesFiches::Panneau(this, "PanelPrincipal");
  PanelPrincipal->setGeometry(0, 0, 200, 400);
  PanelPrincipal->setAutoFillBackground(true);
  {
    QPalette p = PanelPrincipal->palette();
    p.setColor(QPalette::Window, QColor(224, 238, 238));
    PanelPrincipal->setPalette(p);
  }
  LabelEtape = ControlesFiches::Label(PanelPrincipal, "LabelEtape",
                                      Traduire("FicDiagnoBaseLesEtapes"), QRect(12, 16, 176, 20));
  MarquerEtape(LabelEtape, true);
  // The addresses of the four label fields are gathered so that one loop can fill them. The tops
  // are 40 pixels apart: 52 for the first label and 52 + 40 * 3 = 172 for the last.
  QLabel** etapes[] = {&LabelEtape1, &LabelEtape2, &LabelEtape3, &LabelEtape4};
  const char* titres[] = {"FicDiagnoBaseTitreEtape1", "FicDiagnoBaseTitreEtape2",
                          "FicDiagnoBaseTitreEtape3", "FicDiagnoBaseTitreEtape4"};
  for (int i = 0; i < 4; ++i) {
    const std::string nom = "LabelEtape" + std::to_string(i + 1);
    *etapes[i] = ControlesFiches::Label(PanelPrincipal, nom.c_str(),
                                        Format("%d. %s", i + 1, Traduire(titres[i])),
                                        QRect(12, 52 + 40 * i, 180, 36));
    (*etapes[i])->setWordWrap(true);
  }

  PanelEtape = new QStackedWidget(this);
  PanelEtape->setObjectName(QStringLiteral("PanelEtape"));
  PanelEtape->setGeometry(212, 8, 520, 350);

  Page0A = new QWidget(PanelEtape);
  Page0A->setObjectName(QStringLiteral("_0A"));
  Label0A1 = ControlesFiches::Label(Page0A, "Label0A1", "", QRect(0, 0, 520, 22));
  {
    QFont f = Label0A1->font();
    f.setBold(true);
    Label0A1->setFont(f);
  }
  Memo0A2 = Memo(Page0A, "Memo0A2", QRect(0, 26, 520, 52));
  Memo0A3 = Memo(Page0A, "Memo0A3", QRect(0, 86, 520, 130));
  Memo0A4 = Memo(Page0A, "Memo0A4", QRect(0, 220, 520, 70));
  CheckBoxNonPriseEnCompteCoursPlaces = new TXeSkinCheckBox(Page0A);
  CheckBoxNonPriseEnCompteCoursPlaces->setObjectName(
      QStringLiteral("CheckBoxNonPriseEnCompteCoursPlaces"));
  CheckBoxNonPriseEnCompteCoursPlaces->SetCaption(Traduire("FicDiagnoBaseConsidererTousLesCours"));
  CheckBoxNonPriseEnCompteCoursPlaces->setGeometry(0, 300, 520, 22);
  // The box says "consider every course as not placed", the opposite of RespecterCoursPlaces,
  // hence the negation here and in the click handler. The state is set without notification so
  // that this initial value does not count as a user's click.
  CheckBoxNonPriseEnCompteCoursPlaces->SetCheckedSansNotification(!RespecterCoursPlaces);
  CheckBoxNonPriseEnCompteCoursPlaces->OnClick = [this](TXeCustomCBRB&) {
    CheckBoxNonPriseEnCompteCoursPlacesClick();
  };
  PanelEtape->addWidget(Page0A);

  Page1A = new QWidget(PanelEtape);
  Page1A->setObjectName(QStringLiteral("_1A"));
  LabelTitreEtapeEnCours = ControlesFiches::Label(Page1A, "LabelTitreEtapeEnCours", "",
                                                  QRect(0, 0, 520, 22));
  LabelSousTitreEtape =
      ControlesFiches::Label(Page1A, "LabelSousTitreEtape", "", QRect(0, 24, 520, 20));
  LabelDescriptionEtape =
      ControlesFiches::Label(Page1A, "LabelDescriptionEtape", "", QRect(0, 46, 520, 40));
  LabelTitreProbleme =
      ControlesFiches::Label(Page1A, "LabelTitreProbleme", "", QRect(0, 92, 520, 20));
  Jauge = new TXebsSkinGauge(Page1A);
  Jauge->setObjectName(QStringLiteral("Jauge"));
  Jauge->setGeometry(0, 116, 520, 14);
  LabelProbleme = ControlesFiches::Label(Page1A, "LabelProbleme", "", QRect(0, 136, 520, 52));
  LabelTitreSolution =
      ControlesFiches::Label(Page1A, "LabelTitreSolution", "", QRect(0, 194, 520, 20));
  MemoSolutions = Memo(Page1A, "MemoSolutions", QRect(0, 216, 520, 130));
  // The headings of the page are made bold on copies of their fonts; the other labels keep the
  // default weight.
  for (QLabel* l : {LabelTitreEtapeEnCours, LabelTitreProbleme, LabelTitreSolution}) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  for (QLabel* l : {LabelDescriptionEtape, LabelProbleme}) l->setWordWrap(true);
  PanelEtape->addWidget(Page1A);

  BtnPrincipal = ControlesFiches::Bouton(this, "BtnPrincipal", "", 0, QRect(282, 366, 240, 26));
  BtnSecondaire = ControlesFiches::Bouton(this, "BtnSecondaire", "", 0, QRect(530, 366, 100, 26));
  BtnTerciaire = ControlesFiches::Bouton(this, "BtnTerciaire", Traduire("WinDiagnoBaseQuitter"),
                                         0, QRect(638, 366, 94, 26));
  // The form is also the context object of the connections, so they end with it and no handler can
  // run on a destroyed form.
  connect(BtnPrincipal, &QPushButton::clicked, this, [this] { BtnPrincipalClick(); });
  connect(BtnSecondaire, &QPushButton::clicked, this, [this] { BtnSecondaireClick(); });
  connect(BtnTerciaire, &QPushButton::clicked, this, [this] { BtnTerciaireClick(); });
  // The size follows from the positions above: the page and the last button both end at 732 (212 +
  // 520 and 638 + 94), which leaves a margin of 10 pixels on the right.
  setFixedSize(742, 400);

  Lignes(Memo0A3, {Traduire("WinDiagnoBaseInstruction1"), Traduire("WinDiagnoBaseInstruction2"),
                   Traduire("WinDiagnoBaseInstruction3"), Traduire("WinDiagnoBaseInstruction4"),
                   Traduire("WinDiagnoBaseInstruction5")});
  Lignes(Memo0A4, {Traduire("WinDiagnoBaseSiProbleme")});
  // Must stay last: it shows, hides and fills controls of both pages, which all have to exist by
  // then.
  VisualiserEtape();
}

TDiagnoBase::~TDiagnoBase() = default;

void TDiagnoBase::closeEvent(QCloseEvent* e) {
  // A check under way sees the request at its next resource.
  if (EtatAssistant == EnCours) {
    Interruption = true;
    e->ignore();
    return;
  }
  assistant_.reset();
  TForme::closeEvent(e);
}

// Ends the dialog with the given result. The assistant and its problem table are released first,
// so anything that reads them must be done before this call. Outside modal display the result
// alone would not remove the form, hence the explicit hide.
void TDiagnoBase::Fermer(int resultat) {
  assistant_.reset();
  SetModalResult(resultat);
  if (!EnAffichageModal()) hide();
}

// Keeps the choice for the start of the checks: BtnPrincipalClick copies it to the assistant when
// the user presses the start button, and the box is hidden from then on.
void TDiagnoBase::CheckBoxNonPriseEnCompteCoursPlacesClick() {
  RespecterCoursPlaces = !CheckBoxNonPriseEnCompteCoursPlaces->Checked();
}

// One button serves as start, interrupt, extract and finish, according to the state;
// VisualiserEtape and VisualiserProbleme keep its caption in step with these cases.
void TDiagnoBase::BtnPrincipalClick() {
  switch (EtatAssistant) {
    case NonDemarre:
      Interruption = false;
      // The model is stored in the form because the assistant works on it and Extraire reads it
      // again later to find the courses of a problem.
      modele_ = ModeleDeLaBase::ModelePartage();
      assistant_ = std::make_unique<TAssistantCalcul>(modele_, SemainesAffichees(), this);
      assistant_->RespecterCoursPlaces = RespecterCoursPlaces;
      // The state must be EnCours before LancerControles, since the loop of ControlesInterrompus
      // runs in that state alone; left at NonDemarre, it would go straight to the end page without
      // any check.
      EtatAssistant = EnCours;
      LancerControles();
      return;
    case EnCours:
      // This click arrives while a check is pumping messages, so it records the answer and
      // returns. The check reads the flag through InterruptionDemandee; answering no leaves it
      // false and the check goes on.
      Interruption = VclDialogue::AfficherMessage(
                         true, Traduire("FicDiagnoBaseConfirmInterrompre"), "", gmConfirmation,
                         BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes;
      return;
    case ProblemeAffiche:
      // Extraction comes before closing because Fermer releases the problem table it reads.
      Extraire();
      Fermer(mrOk);
      return;
    default:
      Fermer(mrOk);
      return;
  }
}

// Quits before the start and continues after a problem; the button is hidden in the other states.
// On continuing, the state returns to EnCours so that the remaining checks can run.
void TDiagnoBase::BtnSecondaireClick() {
  if (EtatAssistant == NonDemarre) {
    Fermer(mrCancel);
  } else if (EtatAssistant == ProblemeAffiche) {
    Interruption = false;
    EtatAssistant = EnCours;
    LancerControles();
  }
}

void TDiagnoBase::BtnTerciaireClick() { Fermer(mrCancel); }

// Runs the checks up to the next stop. An interruption closes the form as cancelled; otherwise the
// new state, a problem or the end, is displayed.
void TDiagnoBase::LancerControles() {
  if (ControlesInterrompus())
    Fermer(mrCancel);
  else
    VisualiserEtape();
}

// Moves to the next problem or to the end, and returns true just when the user interrupted. For
// example, if check 1 finds nothing and check 2 finds a problem, it stops at check 2 with key 0.
// The next call tries key 1 of check 2, and if there is none it goes on with check 3.
bool TDiagnoBase::ControlesInterrompus() {
  // The next problem of the check under way first.
  if (ControleCourant != 0) {
    // The search starts after the problem already shown. CleCourante takes the new key when
    // resources are found for it; otherwise the loop below sets it back to 0 for the following
    // check.
    std::uint32_t cle = CleCourante + 1;
    TRaisons raisons = 0;
    if (assistant_->Problemes().CompterRessourcesDuProbleme(
            TypeControle(ControleCourant), GenreControle(ControleCourant), cle, raisons, false) >
        0) {
      CleCourante = cle;
      EtatAssistant = ProblemeAffiche;
      return false;
    }
  }
  bool trouve = false;
  // With ControleCourant already at 7 the loop is not entered, so continuing past the last problem
  // of the last check leads to the end page.
  while (!Interruption && EtatAssistant == EnCours && !trouve && ControleCourant < 7) {
    ++ControleCourant;
    CleCourante = 0;
    // The page is refreshed before the check starts, so that the user sees the current step and an
    // empty gauge while it works.
    VisualiserEtape();
    trouve = ExecuterControle();
  }
  // The interruption is tested before the result: a check stopped midway may already have found
  // something, but the user has asked to leave.
  if (Interruption) return true;
  if (trouve) {
    EtatAssistant = ProblemeAffiche;
  } else {
    // Setting the check number back to 0 makes the next VisualiserEtape draw the four step labels
    // as not running.
    EtatAssistant = Termine;
    ControleCourant = 0;
  }
  return false;
}

// Returns whether the current check found a problem. The default case stands for check 7, the last
// number the loop can reach.
bool TDiagnoBase::ExecuterControle() {
  TAssistantCalcul& a = *assistant_;
  switch (ControleCourant) {
    case 1:
    case 2:
    case 3: {
      const std::uint8_t genre = GenreControle(ControleCourant);
      return a.ControlerOccupation(genre, RessourcesDuGenre(genre));
    }
    case 4:
      return a.ControlerEquipesProfesseurs(RessourcesDuGenre(GenreProfesseur));
    case 5:
      return a.ControlerEquipesClasses(RessourcesDuGenre(GenreClasse));
    case 6:
      return a.ControlerCoursSansPlace();
    default:
      return a.ControlerContraintesMatieres(RessourcesDuGenre(GenreClasse));
  }
}

void TDiagnoBase::AfficherJauge(int pourcentage) { Jauge->SetValue(pourcentage); }

// Lets pending clicks and repaints through, then reports the flag. Handlers therefore run in the
// middle of a check, and while the state is EnCours they must limit themselves to setting
// Interruption, as the main button and closeEvent do.
bool TDiagnoBase::InterruptionDemandee() {
  Noyau::TraiterMessages();
  return Interruption;
}

// Redraws the form from EtatAssistant and ControleCourant, and must be called after either
// changes. The running and problem states share one page; the welcome and end states share the
// other.
void TDiagnoBase::VisualiserEtape() {
  const std::uint8_t e = EtatAssistant;
  PanelEtape->setCurrentWidget(e == EnCours || e == ProblemeAffiche ? Page1A : Page0A);
  BtnSecondaire->setVisible(e == NonDemarre || e == ProblemeAffiche);
  BtnTerciaire->setVisible(e == ProblemeAffiche);
  CheckBoxNonPriseEnCompteCoursPlaces->setVisible(e == NonDemarre);
  switch (e) {
    case NonDemarre:
      BtnPrincipal->setText(VersQString(Traduire("WinDiagnoBaseDemarrer")));
      BtnSecondaire->setText(VersQString(Traduire("WinDiagnoBaseQuitter")));
      break;
    case EnCours:
      BtnPrincipal->setText(VersQString(Traduire("WinDiagnoBaseInterrompre")));
      break;
    // The main button gets no caption here: it depends on the problem, so VisualiserProbleme sets
    // it.
    case ProblemeAffiche:
      BtnSecondaire->setText(VersQString(Traduire("WinDiagnoBasePoursuivre")));
      break;
    default:
      BtnPrincipal->setText(VersQString(Traduire("WinDiagnoBaseTerminer")));
      break;
  }
  // Seven checks map to four steps: 1 to 3 belong to the first, 4 and 5 to the second, 6 to the
  // third and 7 to the fourth. With 0, no step is marked.
  const int c = ControleCourant;
  MarquerEtape(LabelEtape1, c >= 1 && c <= 3);
  MarquerEtape(LabelEtape2, c == 4 || c == 5);
  MarquerEtape(LabelEtape3, c == 6);
  MarquerEtape(LabelEtape4, c == 7);

  if (e == NonDemarre) {
    Label0A1->hide();
    Memo0A3->show();
    Memo0A4->show();
    Lignes(Memo0A2, {Traduire("WinDiagnoBaseDiagno1_1"), Traduire("WinDiagnoBaseDiagno1_2")});
  } else if (e == EnCours || e == ProblemeAffiche) {
    const TMots pluriel = Mots(c, true);
    const std::string sujet = pluriel.Article + " " + pluriel.Nom;
    // The subtitle tells apart checks that share a title, for example "Les classes" and "Les
    // salles" under occupation. Checks 6 and 7 each have a title of their own and go without it.
    const bool sousTitre = c <= 5;
    LabelSousTitreEtape->setVisible(sousTitre);
    if (sousTitre) LabelSousTitreEtape->setText(VersQString(Majuscule(sujet)));
    const char* titre = "WinDiagnoBaseTitre1_";
    std::string description;
    if (c <= 3) {
      description = TraduireFormat("WinDiagnoBaseDescription1_", sujet);
    } else if (c <= 5) {
      titre = "WinDiagnoBaseTitre2_";
      description = Traduire(c == 4 ? "WinDiagnoBaseDescription2_" : "WinDiagnoBaseDescription3_");
    } else if (c == 6) {
      titre = "WinDiagnoBaseTitre3_";
      description = Traduire("WinDiagnoBaseDescription4_");
    } else {
      titre = "WinDiagnoBaseTitre4_";
      description = Traduire("WinDiagnoBaseDescription5_");
    }
    LabelTitreEtapeEnCours->setText(VersQString(Traduire(titre)));
    LabelDescriptionEtape->setText(VersQString(description));
  } else {
    Label0A1->setText(VersQString(Traduire("WinDiagnoBaseDiagno12_1")));
    Label0A1->show();
    Memo0A3->hide();
    Memo0A4->hide();
    // The problem table still holds the problems the user passed over with the continue button, so
    // the end page reports them instead of announcing that nothing was found.
    const bool problemes = assistant_ != nullptr && assistant_->Problemes().Nombre() != 0;
    Lignes(Memo0A2, {problemes ? Traduire("WinDiagnoBaseDiagno12_4") + " " +
                                     Traduire("WinDiagnoBaseDiagno12_5")
                               : Traduire("WinDiagnoBaseDiagno12_2") + " " +
                                     Traduire("WinDiagnoBaseDiagno12_3")});
  }
  // While a check runs, the texts of the previous problem are hidden; VisualiserProbleme shows
  // them again once it has filled them.
  if (e == EnCours) {
    Jauge->SetValue(0);
    LabelTitreProbleme->setText(VersQString(Traduire("WinDiagnoBaseControleEnCours")));
    MemoSolutions->hide();
    LabelTitreSolution->hide();
    LabelProbleme->hide();
  } else if (e == ProblemeAffiche) {
    Jauge->SetValue(100);
    VisualiserProbleme();
  }
}

// Composes the title, the statement, the solutions and the extract caption for the problem at
// CleCourante. The number of resources decides between singular and plural, and the reasons found
// decide which phrases and solutions apply.
void TDiagnoBase::VisualiserProbleme() {
  if (!assistant_) return;
  const TTableProblemes& problemes = assistant_->Problemes();
  const std::uint8_t type = TypeControle(ControleCourant);
  const std::uint8_t genre = GenreControle(ControleCourant);
  // Filled by the count below, then used to choose both the statement and the solutions.
  TRaisons r = 0;
  const int n = problemes.CompterRessourcesDuProbleme(type, genre, CleCourante, r, false);
  const bool autreGenre =
      type == ProblemeContrainteMatiere && problemes.ProblemeAvecAutreGenre(type, genre, CleCourante);

  const TMots singulier = Mots(ControleCourant, false);
  // The statement is worded in the singular even when several resources share the problem; the
  // title and the extract caption follow the count.
  const std::string s1 = singulier.Article + " " + singulier.Nom;
  const std::string s2 = singulier.ArticleGenitif + " " + singulier.Nom;
  const TMots mots = Mots(ControleCourant, n > 1);

  LabelTitreProbleme->setText(
      VersQString(TraduireFormat("WinDiagnoBaseProblemeConstateClasse", n, mots.Nom)));

  const WinDiagnoBaseTextes::TTexteProbleme t = WinDiagnoBaseTextes::Probleme(type, r, autreGenre);
  std::string enonce;
  // These texts name several causes at once. The following phrases are joined with commas and take
  // the first mark, the first phrase takes the second. For an occupation problem the third
  // receives the owner, as in "Ensemble, les indisponibilités et les jours libres garantis de la
  // classe ne laissent pas...".
  if (!t.PremierePhrase.empty() || t.Cle == "WinDiagnoBaseProbleme12" ||
      t.Cle == "WinDiagnoBaseProbleme23") {
    std::string suivantes;
    for (const std::string& p : t.PhrasesSuivantes) {
      if (!suivantes.empty()) suivantes += ", ";
      suivantes += Traduire(p);
    }
    const std::string premiere = t.PremierePhrase.empty() ? "" : Traduire(t.PremierePhrase);
    enonce = type == ProblemeOccupation ? TraduireFormat(t.Cle, suivantes, premiere, s2)
                                        : TraduireFormat(t.Cle, suivantes, premiere);
  } else if (t.Cle == "WinDiagnoBaseProbleme01") {
    enonce = TraduireFormat(t.Cle, s1);
  } else if (type == ProblemeOccupation) {
    enonce = TraduireFormat(t.Cle, s2);
  } else {
    enonce = Traduire(t.Cle);
  }
  LabelProbleme->setText(VersQString(enonce));

  // The owner named in the solutions heading, with its trailing space. Three classes with an
  // occupation problem give "des classes ", hence "Contraintes des classes à modifier"; courses
  // without a place leave it empty, giving "Contraintes à modifier".
  std::string x;
  switch (type) {
    case ProblemeOccupation:
      x = mots.ArticleGenitif + " " + mots.Nom + " ";
      break;
    case ProblemeEquipeVueDesProfesseurs:
      x = Traduire(n == 1 ? "WinDiagnoBaseCumule1" : "WinDiagnoBaseCumule5") + " ";
      break;
    case ProblemeEquipeVueDesClasses:
      // The plural text already ends with a space in the table, so one is added to the singular
      // alone.
      x = n == 1 ? Traduire("WinDiagnoBaseCumule2") + " " : Traduire("WinDiagnoBaseCumule8");
      break;
    case ProblemeContrainteMatiere:
      x = Traduire(autreGenre ? (n == 1 ? "WinDiagnoBaseCumule3" : "WinDiagnoBaseCumule4")
                              : (n == 1 ? "WinDiagnoBaseCumule6" : "WinDiagnoBaseCumule7")) +
          " ";
      break;
    default:
      break;
  }
  LabelTitreSolution->setText(VersQString(TraduireFormat("FicDiagnoBaseContraintesAModifier", x)));

  std::vector<std::string> solutions;
  for (const std::string& cle : WinDiagnoBaseTextes::Solutions(type, r, n))
    solutions.push_back(cle.empty() ? std::string() : Traduire(cle));
  Lignes(MemoSolutions, solutions);

  // Checks 4 and 7 extract several kinds of records together, so their caption is a general one.
  // The others name their subject: two rooms give "Extraire les salles concernées".
  BtnPrincipal->setText(VersQString(
      ControleCourant == 4 || ControleCourant == 7
          ? Traduire("WinDiagnoBaseExtraireDonnees")
          : TraduireFormat("WinDiagnoBaseExtraireSujet", mots.Article, mots.Nom, mots.Suffixe)));
  Jauge->SetValue(100);
  LabelProbleme->show();
  LabelTitreSolution->show();
  MemoSolutions->show();
}

// Replaces the extraction of the tables concerned with the records of the displayed problem, then
// opens the matching list. The numbers are first gathered per table, then cleaned of duplicates
// and extracted in one pass.
void TDiagnoBase::Extraire() {
  if (!assistant_) return;
  const TTableProblemes& problemes = assistant_->Problemes();
  const std::uint8_t type = TypeControle(ControleCourant);
  const std::uint8_t genre = GenreControle(ControleCourant);
  std::vector<TProblemeDiagno> releves = problemes.DuProbleme(type, genre, CleCourante);
  if (releves.empty()) return;
  const TModelePlacement& m = modele_;
  const auto tableDuGenre = [](std::uint8_t g) -> std::string_view {
    return WinRelationCoursRessource::TablesDesGenres[g];
  };
  // Every table cleared here, with what it will hold.
  std::map<std::string_view, std::vector<std::uint32_t>> tables;
  // Indexing the map creates the entry, so a table named here is handled in the final loop even
  // when no number is found for it.
  if (type == ProblemeCoursSansPlace) {
    tables[WinCours::NomTable];
  } else {
    tables[tableDuGenre(genre)];
    if (type == ProblemeEquipeVueDesProfesseurs) {
      tables[tableDuGenre(GenreClasse)];
      tables[WinCours::NomTable];
    } else if (type == ProblemeContrainteMatiere) {
      tables[tableDuGenre(GenreProfesseur)];
      tables[WinCours::NomTable];
      tables["MATIERE"];
    }
  }
  // Two types of problem also record resources of a second genre under the same key: the classes
  // for teams seen from the teachers, the teachers for a subject constraint. Those records are
  // added to the ones to extract.
  std::uint8_t autre = genre;
  if (type == ProblemeEquipeVueDesProfesseurs) autre = GenreClasse;
  if (type == ProblemeContrainteMatiere) autre = GenreProfesseur;
  if (autre != genre)
    for (const TProblemeDiagno& p : problemes.DuProbleme(type, autre, CleCourante))
      releves.push_back(p);

  // The teachers recorded under the key (for the teams seen from the teachers).
  std::vector<std::uint32_t> professeurs;
  for (const TProblemeDiagno& p : releves)
    if (p.Genre == GenreProfesseur) professeurs.push_back(p.Numero);
  // Sorted because the course filter below looks teachers up with a binary search.
  std::sort(professeurs.begin(), professeurs.end());

  // The reference stays valid while other tables are added, since std::map does not move its
  // elements.
  std::vector<std::uint32_t>& cours = tables[WinCours::NomTable];
  // The courses of a resource and of its parts during the weeks that pass.
  const auto pourLesCours = [&](std::uint8_t g, std::uint32_t r, TSemaines semaines, auto&& f) {
    const auto liens = [&](std::uint8_t gl, std::uint32_t rl) {
      for (const std::uint32_t l : m.LiensDeRessource(gl, rl)) {
        const std::uint32_t c = m.LienCours[l];
        // A link counts when it shares at least one week with the problem: weeks 0b0110 against
        // 0b1000 have none in common and the link is skipped. Parent courses are left out as well.
        if ((m.LienSemaines[l] & semaines) == 0 || !m.EstCours(c) || m.Parente[c] == CoursParent)
          continue;
        if (f(c, gl, rl)) cours.push_back(c);
      }
    };
    liens(g, r);
    // A course can be linked to a part of a class without being linked to the class, so the parts
    // must be walked too or those courses would be missed.
    if (g == GenreClasse)
      for (const std::uint32_t partie : m.PartiesDeClasse(r)) liens(GenrePartieDeClasse, partie);
  };
  for (const TProblemeDiagno& p : releves) {
    // Here the recorded number is the course itself, not a resource, so it must not go through the
    // table of its genre.
    if (type == ProblemeCoursSansPlace) {
      cours.push_back(p.Numero);
      continue;
    }
    tables[tableDuGenre(p.Genre)].push_back(p.Numero);
    if (type == ProblemeEquipeVueDesProfesseurs && p.Genre == GenreClasse) {
      // Keeps the courses that a recorded class shares with at least one recorded teacher; the
      // class's courses with other teachers play no part in this problem.
      pourLesCours(GenreClasse, p.Numero, p.Semaines, [&](std::uint32_t c, std::uint8_t, std::uint32_t) {
        for (const std::uint32_t l : m.LiensDuCours(c))
          if (m.LienGenre[l] == GenreProfesseur &&
              std::binary_search(professeurs.begin(), professeurs.end(), m.LienRessource[l]))
            return true;
        return false;
      });
    } else if (type == ProblemeContrainteMatiere && p.Contrainte != 0) {
      // The record holds just the constraint's number; its two subjects have to be read from the
      // model.
      const auto it = std::find_if(m.ContraintesMatieres.begin(), m.ContraintesMatieres.end(),
                                   [&](const TContrainteMatiereModele& c) {
                                     return c.Numero == p.Contrainte;
                                   });
      // If the model has no such constraint, the resource stays extracted but no subject or course
      // is added for it.
      if (it == m.ContraintesMatieres.end()) continue;
      tables["MATIERE"].push_back(it->Matiere1);
      tables["MATIERE"].push_back(it->Matiere2);
      pourLesCours(p.Genre, p.Numero, p.Semaines,
                   [&](std::uint32_t c, std::uint8_t gl, std::uint32_t rl) {
                     return CoursDesMatieres(m, c, gl, rl, it->Matiere1, it->Matiere2);
                   });
    }
  }
  // The same number can be gathered several times, for instance a course linked to two recorded
  // classes. Sorting first makes duplicates adjacent, which std::unique requires: 7, 3, 7 becomes
  // 3, 7.
  for (auto& [table, numeros] : tables) {
    std::sort(numeros.begin(), numeros.end());
    numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
    ExtractionCoherence::ExtraireSeulement(table, numeros);
  }

  // The list of what was extracted.
  if (TApplicationZem* a = TApplicationZem::Instance()) {
    // The course type is tested first because check 6 carries the teachers' genre and would
    // otherwise open the teachers' tab.
    const char* onglet = type == ProblemeCoursSansPlace ? "COURS"
                         : genre == GenreClasse         ? "CLA"
                         : genre == GenreSalle          ? "SALLE"
                                                        : "PROF";
    a->AfficherAffichage("ZEM", onglet, 0, "LISTE");
  }
  WinAffichage::ActualiserAffichage(true, 1, 1, 0);
}

}  // namespace zem
