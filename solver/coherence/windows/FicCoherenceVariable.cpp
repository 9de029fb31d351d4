/*
 * Supplies the boxes in which the user corrects what a coherence failure depends on: hour maxima,
 * worked half-days, free slots, subject rules, teaching weights, and the courses themselves.
 * Initialiser sets the failing resources and courses; the Afficher... methods then move the boxes
 * they need into a host area, side by side, and Reprendre brings them back. A change made in a box
 * goes straight to the base's tables through their own setters, and the box is then read again or
 * redrawn from the base. The two columns of limits are tied to resources through small index maps
 * (demiJourneesDe_, plagesDe_), which AfficherLimites recomputes and which both reading and
 * writing go through.
 */
#include "solver/coherence/windows/FicCoherenceVariable.h"

#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "framework/Exceptions.h"
#include "framework/Traduction.h"
#include "model/courses/ListeCoursOperations.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinInfoPoids.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "model/resources/WinDuree.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinParcoursRessource.h"
#include "model/resources/WinProfesseur.h"
#include "solver/base/PoidsDeLaBase.h"
#include "solver/coherence/ModeleVerificateur.h"
#include "solver/coherence/WinTotalSemaine.h"
#include "solver/coherence/WinVerificateurContexte.h"
#include "solver/modele/ModelePlacement.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/grids/WinGrill.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSelec.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XeSkinListeSimple.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

namespace {

// Each row is a key and its French text. The keys are repeated as plain strings in the Traduire
// calls below, so a key renamed here must be renamed there too. The bounds written in the weight
// message, 0 to 10, are those tested in ModifierPoids and offered by the weight chooser.
const Traduction::TTexte TextesFicCoherenceVariable[] = {
    {"FicCoherenceVariable_RS_MaximaHoraires", "Maxima horaires"},
    {"FicCoherenceVariable_RS_Journee", "Journée"},
    {"FicCoherenceVariable_RS_Matin", "Matin"},
    {"FicCoherenceVariable_RS_Soir", "Après-midi"},
    {"FicCoherenceVariable_RS_TotalSemaine", "Total semaine"},
    {"FicCoherenceVariable_RS_ContraintesMatieres", "Contraintes matières"},
    {"FicCoherenceVariable_RS_MaximumHoraire", "Maximum horaire"},
    {"FicCoherenceVariable_RS_ColonneMatiereA", "Matière A"},
    {"FicCoherenceVariable_RS_ColonneMatiereB", "Matière B"},
    {"FicCoherenceVariable_RS_ColonneIncomp", "Incomp."},
    {"FicCoherenceVariable_RS_ColonneMax", "Max h."},
    {"FicCoherenceVariable_RS_ColonneDJ", "1/2 j"},
    {"FicCoherenceVariable_RS_ColonneJ", "j"},
    {"FicCoherenceVariable_RS_Colonne2J", "2j"},
    {"FicCoherenceVariable_RS_ColonneIncDJLong", "Incompatibles dans la même demi-journée"},
    {"FicCoherenceVariable_RS_ColonneIncJLong", "Incompatibles dans la même journée"},
    {"FicCoherenceVariable_RS_ColonneInc2JLong", "Incompatibles deux jours de suite"},
    {"FicCoherenceVariable_RS_ColonneMaxDJLong", "Maximum horaire par demi-journée"},
    {"FicCoherenceVariable_RS_ColonneMaxJLong", "Maximum horaire par jour"},
    {"FicCoherenceVariable_RS_Rien", "-"},
    {"FicCoherenceVariable_RS_DJT", "Demi-journées travaillées"},
    {"FicCoherenceVariable_RS_UneDJParJour", "Une demi-journée par jour"},
    {"FicCoherenceVariable_RS_PLG", "Plages libres garanties"},
    {"FicCoherenceVariable_RS_JourneesLibres", "Journées libres"},
    {"FicCoherenceVariable_RS_DemiJourneesLibres", "Demi-journées libres"},
    {"FicCoherenceVariable_RS_PoidsPedagogiques", "Poids pédagogiques"},
    {"FicCoherenceVariable_RS_PoidsPedagogique", "Poids pédagogique"},
    {"FicCoherenceVariable_RS_ColonneMatierePoids", "Matière"},
    {"FicCoherenceVariable_RS_ColonnePoidsPoids", "Poids"},
    {"FicCoherenceVariable_RS_ColonneCoursPoids", "Cours"},
    {"FicCoherenceVariable_RS_ColonneCoursPoidsLong", "Nombre de cours"},
    {"FicCoherenceVariable_RS_PoidsIncorrect",
     "Le poids pédagogique doit être un nombre entier de 0 à 10."},
    {"FicCoherenceVariable_RS_Cours", "Cours"},
    {"FicCoherenceVariable_RS_Duree", "Durée"},
    {"FicCoherenceVariable_RS_DureePere", "Durée du père"},
    {"FicCoherenceVariable_RS_DureeCoursPereNonDiminuable",
     "On ne peut pas diminuer la durée d'un cours père directement ici, il faut l'extraire."},
    {"FicCoherenceVariable_RS_RespecterRecres", "Respecter les récréations"},
    {"FicCoherenceVariable_RS_ListeCours", "Liste des cours"},
    {"FicCoherenceVariable_RS_SupprimerSelection", "Supprimer la sélection"},
    {"FicCoherenceVariable_RS_BoutonListeCours", "Afficher la liste des cours"},
    {"FicCoherenceVariable_RS_BoutonFermer", "Fermer"},
    {"FicCoherenceVariable_RS_Frequence", "Fréquence"},
    {"FicCoherenceVariable_RS_ColonneFrequenceCours", "F."},
    {"FicCoherenceVariable_RS_ColonneProfCours", "Professeur"},
    {"FicCoherenceVariable_RS_ColonneProfCoursLong", "Professeurs"},
    {"FicCoherenceVariable_RS_ColonneClasseCours", "Classe"},
    {"FicCoherenceVariable_RS_ColonneClasseCoursLong", "Classes et parties"},
    {"FicCoherenceVariable_RS_ColonneSalleCours", "Salle"},
    {"FicCoherenceVariable_RS_ColonneSalleCoursLong", "Salles"},
};

using Traduction::Traduire;

// The limits of a teacher or a class the boxes show, each read through the
// field its table's setter changes and written through that setter (with
// its command code and its own rules: a day maximum lowers the morning and
// afternoon maxima above it, those cannot pass the day maximum).
struct TChampLimite {
  // One row ties a genre and a limit to the field read by Lire and to the setter called by
  // SkinComboBoxContrainteChange. Reading and writing share the row, so a box cannot show one
  // field and change another.
  std::uint8_t Genre;
  TFormCoherenceVariable::TLimite Limite;
  std::uint8_t Champ;
  // A plain function pointer: the setters with another signature are wrapped in lambdas without
  // captures, which convert to it. The arguments are the resource's number, then the value as
  // stored, not the index in the combo.
  bool (*Ecrire)(std::uint32_t, std::int32_t);
};

// Any genre other than a class falls back on the teachers' table. Callers therefore make sure
// first that the genre is a teacher or a class, through Champ, AvecLimites or a direct comparison.
TUniteTable& UniteDuGenre(std::uint8_t genre) {
  if (genre == GenreClasse) return WinClasse::Unite();
  return WinProfesseur::Unite();
}

using L = TFormCoherenceVariable::TLimite;
namespace P = WinProfesseur;
namespace C = WinClasse;
// The pairs listed here decide what exists for a genre: a class has no row for the free days and
// half-days, so Lire gives 0 for them and a change is ignored. The half-day flag arrives as 0 or 1
// and is turned into a bool by its lambda. To offer one more limit, add its row here as well as
// its control.
const TChampLimite ChampsLimites[] = {
    {GenreProfesseur, L::Jour, P::ChampMaxHeuresParJour, &P::ModifierMaxHeuresParJourProfesseur},
    {GenreProfesseur, L::Matin, P::ChampMaxHeuresMatin, &P::ModifierMaxHeuresMatinProfesseur},
    {GenreProfesseur, L::ApresMidi, P::ChampMaxHeuresApresMidi,
     &P::ModifierMaxHeuresApresMidiProfesseur},
    {GenreProfesseur, L::Matins, P::ChampMaxMatinsTravailles,
     [](std::uint32_t n, std::int32_t v) { return P::ModifierMaxMatinsTravaillesProfesseur(n, v); }},
    {GenreProfesseur, L::ApresMidis, P::ChampMaxApresMidisTravailles,
     [](std::uint32_t n, std::int32_t v) {
       return P::ModifierMaxApresMidisTravaillesProfesseur(n, v);
     }},
    {GenreProfesseur, L::UneDemiJournee, P::ChampTravailEnDemiJournee,
     [](std::uint32_t n, std::int32_t v) { return P::ModifierTravailEnDemiJourneeProfesseur(n, v != 0); }},
    {GenreProfesseur, L::JoursLibres, P::ChampJoursLibresGarantis,
     [](std::uint32_t n, std::int32_t v) { return P::ModifierJoursLibresGarantisProfesseur(n, v); }},
    {GenreProfesseur, L::DemiJoursLibres, P::ChampDemiJoursLibresGarantis,
     [](std::uint32_t n, std::int32_t v) {
       return P::ModifierDemiJoursLibresGarantisProfesseur(n, v);
     }},
    {GenreClasse, L::Jour, C::ChampMaxHeuresParJour,
     [](std::uint32_t n, std::int32_t v) {
       return C::ModifierMaxHeuresParJourClasse(n, static_cast<std::uint32_t>(v));
     }},
    {GenreClasse, L::Matin, C::ChampMaxHeuresMatin,
     [](std::uint32_t n, std::int32_t v) {
       return C::ModifierMaxHeuresMatinClasse(n, static_cast<std::uint32_t>(v));
     }},
    {GenreClasse, L::ApresMidi, C::ChampMaxHeuresApresMidi,
     [](std::uint32_t n, std::int32_t v) {
       return C::ModifierMaxHeuresApresMidiClasse(n, static_cast<std::uint32_t>(v));
     }},
    {GenreClasse, L::Matins, C::ChampMaxMatinsTravailles,
     [](std::uint32_t n, std::int32_t v) { return C::ModifierMaxMatinsTravaillesClasse(n, v); }},
    {GenreClasse, L::ApresMidis, C::ChampMaxApresMidisTravailles,
     [](std::uint32_t n, std::int32_t v) { return C::ModifierMaxApresMidisTravaillesClasse(n, v); }},
    {GenreClasse, L::UneDemiJournee, C::ChampTravailEnDemiJournee,
     [](std::uint32_t n, std::int32_t v) { return C::ModifierTravailEnDemiJourneeClasse(n, v != 0); }},
};

const TChampLimite* Champ(std::uint8_t genre, L limite) {
  for (const TChampLimite& c : ChampsLimites)
    if (c.Genre == genre && c.Limite == limite) return &c;
  // No row means that this genre does not have this limit. Lire, AvecLimites and
  // SkinComboBoxContrainteChange all rely on the null pointer to tell it.
  return nullptr;
}

// The day maximum serves as the mark of a genre with limits. With the table above, that is true
// for teachers and classes and false for other genres, such as a course.
bool AvecLimites(std::uint8_t genre) { return Champ(genre, L::Jour) != nullptr; }

// A limit of a resource as its record holds it (0 when it has none).
std::int32_t Lire(std::uint8_t genre, std::uint32_t ressource, L limite) {
  const TChampLimite* c = Champ(genre, limite);
  if (c == nullptr || ressource == 0) return 0;
  // The value comes back as stored: for the worked mornings and afternoons 8 or more is treated as
  // no limit, while for the hour maxima it is 0 that reads as "-".
  return static_cast<std::int32_t>(UniteDuGenre(genre).ValeurDuModificateur(ressource, c->Champ));
}

std::string Nom(std::uint8_t genre, std::uint32_t numero) {
  std::string nom;
  TUniteTable& u = UniteDuGenre(genre);
  // The name is copied out while the record is the current one. If the callback is not run, the
  // name stays empty.
  u.AppliquerA(numero, [&] {
    nom = u.LibelleCourant();
    return true;
  });
  return nom;
}

// "-" then the durations of 1 to n places.
void Remplir(TXebsSkinComboBox* combo, std::int32_t n) {
  // With "-" at index 0 and one item per place, an item's index is its number of places: with n =
  // 3 the items are "-", 1, 2 and 3 places, and index 2 means 2 places. AfficherLimites and the
  // change handler use the index as the value on that ground. DureeEnTexte is given twice the
  // number of places.
  combo->Vider();
  combo->AjouterElement(Traduire("FicCoherenceVariable_RS_Rien"));
  for (std::int32_t p = 1; p <= n; ++p)
    combo->AjouterElement(WinDuree::DureeEnTexte(static_cast<std::uint32_t>(2 * p), false), p);
}

// "-" then the numbers from `premier` to `dernier`.
void RemplirNombres(TXebsSkinComboBox* combo, std::int32_t premier, std::int32_t dernier) {
  // The index equals the number only when `premier` is 1. When it is 0, as for the worked
  // half-days, the number n sits at index n + 1, and the callers convert both ways. A `dernier`
  // below `premier` leaves "-" alone.
  combo->Vider();
  combo->AjouterElement(Traduire("FicCoherenceVariable_RS_Rien"));
  for (std::int32_t n = premier; n <= dernier; ++n) combo->AjouterElement(std::to_string(n), n);
}

// At least 1, so that the "places less one" computed from it cannot be negative. With 1 place the
// lists of maxima hold just "-".
std::int32_t PlacesParJour() {
  return std::max<std::int32_t>(1, WinPreference::InfosBaseCourante().PlacesParJour);
}
// At least 1 for the same reason: the half-day lists run from 0 to the days less one, so they keep
// the choice 0 even then.
std::int32_t JoursParSemaine() {
  return std::max<std::int32_t>(1, WinPreference::InfosBaseCourante().JoursParSemaine);
}

// The box is made hidden, at a provisional height of 150: PlacerGroupe gives it the height of the
// area and shows it. The legend is framed by a space on each side.
TXeSkinGroupBox* Boite(QWidget* parent, const char* nom, const char* cle, int largeur) {
  auto* g = new TXeSkinGroupBox(parent);
  g->setObjectName(QLatin1String(nom));
  std::string legende(" ");
  legende += Traduire(cle);
  legende += ' ';
  g->SetCaption(legende);
  g->resize(largeur, 150);
  g->hide();
  return g;
}

QLabel* Puce(QWidget* parent, const std::string& nom, const QRect& place) {
  QLabel* l = ControlesFiches::Label(parent, nom.c_str(), "", place);
  // A name from the base, shown as typed.
  l->setTextFormat(Qt::PlainText);
  return l;
}

}  // namespace

// Builds the boxes once, hidden, and wires the controls by column and limit instead of by
// resource. Which resource a column stands for is looked up at the moment of a change, through
// ColonneDe, so Initialiser can switch to another failure without touching the handlers.
TFormCoherenceVariable::TFormCoherenceVariable(QWidget* owner) : QWidget(owner) {
  setObjectName(QStringLiteral("FormCoherenceVariable"));
  const auto combo = [this](QWidget* parent, const std::string& nom, const QRect& place,
                            int colonne, TLimite limite) {
    auto* c = new TXebsSkinComboBox(parent);
    c->setObjectName(VersQString(nom));
    c->setGeometry(place);
    // Passes on the index alone. Its meaning depends on the limit, and
    // SkinComboBoxContrainteChange does the conversion.
    c->OnChange = [this, colonne, limite](TXebsSkinComboBox& s) {
      SkinComboBoxContrainteChange(colonne, limite, s.ItemIndex());
    };
    return c;
  };

  SkinGroupBoxMaxHRess =
      Boite(this, "SkinGroupBoxMaxHRess", "FicCoherenceVariable_RS_MaximaHoraires", 330);
  SkinGroupBoxDJT = Boite(this, "SkinGroupBoxDJT", "FicCoherenceVariable_RS_DJT", 330);
  SkinGroupBoxPLG = Boite(this, "SkinGroupBoxPLG", "FicCoherenceVariable_RS_PLG", 230);
  const char* maxima[] = {"FicCoherenceVariable_RS_Journee", "FicCoherenceVariable_RS_Matin",
                          "FicCoherenceVariable_RS_Soir"};
  // The three titles run in the order day, morning, afternoon, at 30 pixels a row from y = 52,
  // like the combos created further down. The half-day box takes the same titles from the second
  // on, since it has no day row.
  for (int i = 0; i < 3; ++i)
    ControlesFiches::Label(SkinGroupBoxMaxHRess, "LabelMaxH", Traduire(maxima[i]),
                           QRect(10, 52 + 30 * i, 90, 22));
  ControlesFiches::Label(SkinGroupBoxMaxHRess, "LabelTotalSemaine",
                         Traduire("FicCoherenceVariable_RS_TotalSemaine"), QRect(10, 142, 90, 22));
  SkinGroupBoxMaxHRess->resize(SkinGroupBoxMaxHRess->width(), 172);
  for (int i = 0; i < 2; ++i)
    ControlesFiches::Label(SkinGroupBoxDJT, "LabelDJT", Traduire(maxima[i + 1]),
                           QRect(10, 52 + 30 * i, 90, 22));
  for (int c = 0; c < 2; ++c) {
    const auto i = static_cast<std::size_t>(c);
    const std::string n = std::to_string(c + 1);
    // The columns start at x = 100 and x = 212, right of the row titles. The combos are 104 wide,
    // which leaves 8 pixels between the two columns.
    const int x = 100 + 112 * c;
    SkinPuceMaxH[i] = Puce(SkinGroupBoxMaxHRess, "SkinPuceMaxH" + n, QRect(x, 24, 108, 22));
    SkinComboBoxMaxHj[i] = combo(SkinGroupBoxMaxHRess, "SkinComboBoxMaxHj" + n,
                                 QRect(x, 52, 104, 22), c, TLimite::Jour);
    SkinComboBoxMaxHm[i] = combo(SkinGroupBoxMaxHRess, "SkinComboBoxMaxHm" + n,
                                 QRect(x, 82, 104, 22), c, TLimite::Matin);
    SkinComboBoxMaxHs[i] = combo(SkinGroupBoxMaxHRess, "SkinComboBoxMaxHs" + n,
                                 QRect(x, 112, 104, 22), c, TLimite::ApresMidi);
    LabelTotalCalcule[i] = ControlesFiches::Label(
        SkinGroupBoxMaxHRess, ("LabelTotalCalcule" + n).c_str(), "", QRect(x + 4, 142, 100, 22));
    SkinPuceDJT[i] = Puce(SkinGroupBoxDJT, "SkinPuceDJT" + n, QRect(x, 24, 108, 22));
    SkinComboBoxDJTm[i] =
        combo(SkinGroupBoxDJT, "SkinComboBoxDJTm" + n, QRect(x, 52, 104, 22), c, TLimite::Matins);
    SkinComboBoxDJTs[i] = combo(SkinGroupBoxDJT, "SkinComboBoxDJTs" + n, QRect(x, 82, 104, 22), c,
                                TLimite::ApresMidis);
    auto* b = new TXeSkinCheckBox(SkinGroupBoxDJT);
    b->setObjectName(VersQString("SkinCheckBoxUneDJParJour" + n));
    b->SetCaption(Traduire("FicCoherenceVariable_RS_UneDJParJour"));
    b->setGeometry(x, 112, 108, 30);
    // The check box goes through the same handler as the combos, its state passed as index 1 or 0.
    b->OnClick = [this, c](TXeCustomCBRB& s) {
      SkinComboBoxContrainteChange(c, TLimite::UneDemiJournee, s.Checked() ? 1 : 0);
    };
    SkinCheckBoxUneDJParJour[i] = b;
  }
  SkinPucePLG = Puce(SkinGroupBoxPLG, "SkinPucePLG", QRect(10, 24, 210, 22));
  ControlesFiches::Label(SkinGroupBoxPLG, "LabelPLGj",
                         Traduire("FicCoherenceVariable_RS_JourneesLibres"), QRect(10, 52, 120, 22));
  ControlesFiches::Label(SkinGroupBoxPLG, "LabelPLGdj",
                         Traduire("FicCoherenceVariable_RS_DemiJourneesLibres"),
                         QRect(10, 82, 120, 22));
  // The column given for the two free-slot combos is a mere placeholder: for these limits
  // ColonneDe ignores it and returns plagesDe_, the resource that is a teacher.
  SkinComboBoxPLGj =
      combo(SkinGroupBoxPLG, "SkinComboBoxPLGj", QRect(140, 52, 70, 22), 0, TLimite::JoursLibres);
  SkinComboBoxPLGdj = combo(SkinGroupBoxPLG, "SkinComboBoxPLGdj", QRect(140, 82, 70, 22), 0,
                            TLimite::DemiJoursLibres);
  ConstruireContraintesMatieres();
  ConstruirePoids();
  ConstruireCours();
  ConstruireListeCours();
}

namespace {
// A column of the window's lists: its name, width, title and hint keys,
// and for a subject rule its kind (-1: a subject column).
struct TColonneListe {
  const char* Nom;
  int Largeur;
  const char* Titre;
  const char* Bulle;
  int Genre = -1;
};

// The title cell of a list's column: its title, centred.
auto TitreColonne(const char* cle) {
  // The key is captured as a pointer and translated at each drawing, so it must outlive the list.
  // The tables of columns hand over string literals, which do.
  return [cle](TZemCustomList& liste, int, int, TListZemDrawState, const QRect& r) {
    liste.Canvas().EcrireTexteCellule(r, 2, 1, Traduire(cle), DT_CENTER | DT_VCENTER);
  };
}

// The columns of the subject rules: the two subjects, the three
// incompatibilities (kinds 0, 1, 2) and the two maxima (kinds 4, 5).
constexpr TColonneListe ColonnesMatieres[] = {
    {"1", 60, "FicCoherenceVariable_RS_ColonneMatiereA", "FicCoherenceVariable_RS_ColonneMatiereA",
     -1},
    {"2", 60, "FicCoherenceVariable_RS_ColonneMatiereB", "FicCoherenceVariable_RS_ColonneMatiereB",
     -1},
    {"3", 25, "FicCoherenceVariable_RS_ColonneDJ", "FicCoherenceVariable_RS_ColonneIncDJLong", 0},
    {"4", 25, "FicCoherenceVariable_RS_ColonneJ", "FicCoherenceVariable_RS_ColonneIncJLong", 1},
    {"5", 25, "FicCoherenceVariable_RS_Colonne2J", "FicCoherenceVariable_RS_ColonneInc2JLong", 2},
    {"7", 30, "FicCoherenceVariable_RS_ColonneDJ", "FicCoherenceVariable_RS_ColonneMaxDJLong", 4},
    {"8", 30, "FicCoherenceVariable_RS_ColonneJ", "FicCoherenceVariable_RS_ColonneMaxJLong", 5},
};
}  // namespace

// Builds the list of subject rules, one row per pair of subjects and one column per kind of rule.
// Nothing is stored in the cells: each drawing looks the rule up in the base for the current
// class, so Invalider is enough after a change.
void TFormCoherenceVariable::ConstruireContraintesMatieres() {
  SkinGroupBoxContraintesMat = Boite(this, "SkinGroupBoxContraintesMat",
                                     "FicCoherenceVariable_RS_ContraintesMatieres", 320);
  coche_ = QPixmap::fromImage(
      Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, "CocheCroixRouge"));
  auto* l = new TXeSkinListe(SkinGroupBoxContraintesMat);
  SkinListeContraintesMat = l;
  l->setObjectName(QStringLiteral("SkinListeContraintesMat"));
  // Turns a grid row into a pair of subjects. With two title rows, grid row 2 is pair 1, held at
  // index 0 of paires_. A title row or a row past the end gives 0, which the drawing takes as
  // nothing to draw.
  const auto paire = [this](TZemCustomList& liste, int ligne) -> std::uint64_t {
    const int rang = ligne - liste.FixedRows() + 1;
    return rang >= 1 && rang <= static_cast<int>(paires_.size())
               ? paires_[static_cast<std::size_t>(rang - 1)]
               : 0;
  };
  for (std::size_t k = 0; k < std::size(ColonnesMatieres); ++k) {
    const TColonneListe& c = ColonnesMatieres[k];
    // Two title rows: the subjects over both, the kinds' families over
    // their columns above the kinds' own titles.
    const auto titre = [k](TZemCustomList& liste, int colonne, int ligne, TListZemDrawState,
                           const QRect& r) {
      const TColonneListe& x = ColonnesMatieres[k];
      // First and last columns of the family the title spans, as indexes in ColonnesMatieres: 2 to
      // 4 for the incompatibilities, 5 to 6 for the maxima. These bounds must follow any change in
      // the order of that table.
      const int debut = x.Genre < 0 ? static_cast<int>(k) : x.Genre < 3 ? 2 : 5;
      const int fin = x.Genre < 0 ? static_cast<int>(k) : x.Genre < 3 ? 4 : 6;
      QRect zone = r;
      std::string texte;
      if (x.Genre < 0) {
        // A subject's title covers both title rows, so each of its two cells draws into the union
        // of the two.
        zone = liste.RectangleCellule(colonne, 0).united(liste.RectangleCellule(colonne, 1));
        texte = Traduire(x.Titre);
      } else if (ligne == 0) {
        // Each column of a family draws the family's title over the whole family, so the pieces
        // fall together. For k = 3 the span is 2 to 4, that is from the column before to the
        // column after. This holds as long as the list shows the columns in the table's order.
        zone = liste.RectangleCellule(colonne - static_cast<int>(k) + debut, 0)
                   .united(liste.RectangleCellule(colonne - static_cast<int>(k) + fin, 0));
        texte = Traduire(x.Genre < 3 ? "FicCoherenceVariable_RS_ColonneIncomp"
                                     : "FicCoherenceVariable_RS_ColonneMax");
      } else {
        texte = Traduire(x.Titre);
      }
      liste.Canvas().EcrireTexteCellule(zone, 2, 1, texte, DT_CENTER | DT_VCENTER);
    };
    const int genre = c.Genre;
    l->AjouterColonne(
        c.Nom, c.Largeur, titre, nullptr,
        [this, paire, genre, k](TZemCustomList& liste, int, int ligne, TListZemDrawState,
                                const QRect& r) {
          const std::uint64_t p = paire(liste, ligne);
          if (p == 0) return;
          // The first subject is in the high 32 bits and the second in the low ones, as
          // AfficherContraintesMatieres packs them: subjects 3 and 7 give 3 x 2^32 + 7.
          const auto m1 = static_cast<std::uint32_t>(p >> 32), m2 = static_cast<std::uint32_t>(p);
          TCanevas& canevas = liste.Canvas();
          if (genre < 0) {
            TGardePosition garde(WinMatiere::Unite());
            if (WinMatiere::Unite().AllerA(k == 0 ? m1 : m2))
              canevas.EcrireTexteCellule(r, 3, 1, WinMatiere::Unite().Tampon()->Libelle.str(),
                                         DT_LEFT | DT_VCENTER);
            return;
          }
          // The guard is taken before the search moves the table's current record, since a repaint
          // can come while other code is working on that table. No rule of this kind for the pair
          // leaves the cell empty.
          TGardePosition garde(WinContrainteMatiereClasse::Unite());
          if (!WinContrainteMatiereClasse::AllerALaContrainteMatiereClasse(
                  ressources_[0], m1, m2, static_cast<std::uint8_t>(genre)))
            return;
          // An incompatibility is there or not, so a centred picture says it; a maximum has a
          // value and is written as text.
          if (genre < 3) {
            canevas.DessinerImage(QPoint(r.left() + (r.width() - coche_.width()) / 2,
                                         r.top() + (r.height() - coche_.height()) / 2),
                                  coche_);
          } else {
            canevas.EcrireTexteCellule(
                r, 2, 1, WinContrainteMatiereClasse::TexteMaxHeuresContrainteCourante(),
                DT_CENTER | DT_VCENTER);
          }
        },
        nullptr, Traduire(c.Bulle));
  }
  XeSkinListeSimple::Preparer(*l, 18, 2, false);
  // A click in a kind's cell changes that rule of the row's pair.
  l->OnMouseUp = [this](TZemCustomList& liste, Qt::MouseButton, Qt::KeyboardModifiers, int x,
                        int y) {
    // Both stay at -1 when the click falls on no cell, and the test below drops it along with the
    // clicks on the title rows.
    int colonne = -1, ligne = -1;
    liste.MouseToCell(x, y, colonne, ligne);
    if (colonne < 0 || ligne < liste.FixedRows()) return;
    // The clicked column is recognised by its name and not by its position. Names are asked for
    // from 1, grid columns count from 0, hence the + 1.
    const std::string nom = SkinListeContraintesMat->NomColonneAffichee(colonne + 1);
    const int rang = ligne - liste.FixedRows() + 1;
    for (const TColonneListe& c : ColonnesMatieres) {
      if (nom != c.Nom || c.Genre < 0) continue;
      if (c.Genre < 3) {
        BasculerIncompatibilite(rang, static_cast<std::uint8_t>(c.Genre));
      } else {
        const std::uint64_t p = rang >= 1 && rang <= static_cast<int>(paires_.size())
                                    ? paires_[static_cast<std::size_t>(rang - 1)]
                                    : 0;
        if (p == 0) return;
        // Stays 0 when the pair has no rule of this kind, which the chooser presents as "-". The
        // guard's block ends before the chooser opens, so the table is not held on this rule while
        // the user decides.
        std::int32_t actuel = 0;
        {
          TGardePosition garde(WinContrainteMatiereClasse::Unite());
          if (WinContrainteMatiereClasse::AllerALaContrainteMatiereClasse(
                  ressources_[0], static_cast<std::uint32_t>(p >> 32),
                  static_cast<std::uint32_t>(p), static_cast<std::uint8_t>(c.Genre)))
            actuel = WinContrainteMatiereClasse::Unite().Tampon()->MaxHeures;
        }
        // "-" then 1 to the places of a day less one: 0 for "-".
        const int choisi = TSaisie::ChoisirValeur(
            Traduire("FicCoherenceVariable_RS_MaximumHoraire"), 1, PlacesParJour() - 1, actuel,
            -1, Traduire("FicCoherenceVariable_RS_Rien"));
        // A negative answer changes nothing. 0 is a real answer, "-", and ModifierMaximum then
        // removes the rule.
        if (choisi >= 0 && choisi != actuel)
          ModifierMaximum(rang, static_cast<std::uint8_t>(c.Genre), choisi);
      }
    }
  };
  l->setGeometry(10, 24, 300, 120);
}

// The weights' columns: the subject, its weight, its courses.
namespace {
// The order matters: TextePoids takes the index in this table as its column, 0 for the name, 1 for
// the weight, 2 for the number of courses. The click handler finds the weight column by its name.
constexpr TColonneListe ColonnesPoids[] = {
    {"ColMatierePoids", 70, "FicCoherenceVariable_RS_ColonneMatierePoids",
     "FicCoherenceVariable_RS_ColonneMatierePoids"},
    {"ColPoidsPoids", 40, "FicCoherenceVariable_RS_ColonnePoidsPoids",
     "FicCoherenceVariable_RS_PoidsPedagogiques"},
    {"ColCoursPoids", 40, "FicCoherenceVariable_RS_ColonneCoursPoids",
     "FicCoherenceVariable_RS_ColonneCoursPoidsLong"},
};

// The base's weight limit a combo shows and changes.
std::int32_t TLimitesPoidsPedagogiques::*const ChampsPoids[] = {
    &TLimitesPoidsPedagogiques::LimiteJournee, &TLimitesPoidsPedagogiques::LimiteMatin,
    &TLimitesPoidsPedagogiques::LimiteApresMidi};
// The highest limit the combos offer. Their items are "-" then 1 to 11, so an index is the limit
// itself, and AfficherPoids shows a greater limit as 11.
constexpr std::int32_t LimitePoidsAffichee = 11;
// The box and its list as the three columns at their own widths want them;
// the subjects' column grows to this at most.
constexpr int LargeurBoitePoids = 208, LargeurListePoids = 188, LargeurMatierePoidsMax = 220;
}  // namespace

// Builds the list of weights and, under it, the three limits of the base. The positions given here
// are provisional: AfficherPoids sets the widths from the subjects' names and moves the combos to
// the foot of the box once its height is known.
void TFormCoherenceVariable::ConstruirePoids() {
  SkinGroupBoxPoidsPeda =
      Boite(this, "SkinGroupBoxPoidsPeda", "FicCoherenceVariable_RS_PoidsPedagogiques",
            LargeurBoitePoids);
  auto* l = new TXeSkinListe(SkinGroupBoxPoidsPeda);
  SkinListePoids = l;
  l->setObjectName(QStringLiteral("SkinListePoids"));
  for (std::size_t k = 0; k < std::size(ColonnesPoids); ++k) {
    const TColonneListe& c = ColonnesPoids[k];
    l->AjouterColonne(
        c.Nom, c.Largeur, TitreColonne(c.Titre),
        nullptr,
        [this, k](TZemCustomList& liste, int, int ligne, TListZemDrawState, const QRect& r) {
          const int rang = ligne - liste.FixedRows() + 1;
          if (rang < 1 || rang > static_cast<int>(poids_.size())) return;
          liste.Canvas().EcrireTexteCellule(r, 3, 1, TextePoids(static_cast<int>(k), rang),
                                            (k == 0 ? DT_LEFT : DT_RIGHT) | DT_VCENTER);
        },
        nullptr, Traduire(c.Bulle));
  }
  XeSkinListeSimple::Preparer(*l, 18, 1, false);
  // A cell's hint is its text: a subject's name too long for its column
  // reads whole there.
  l->ShowHint = true;
  // The column is converted to its rank in the table of columns, counted from 1, hence the - 1
  // before it is given to TextePoids.
  l->SurAccederHint = [this](TXeSkinListe& liste, int colonne, int ligne) {
    return TextePoids(liste.PositionDansOrdre(colonne) - 1, ligne);
  };
  // A click on a weight chooses another.
  l->OnMouseUp = [this](TZemCustomList& liste, Qt::MouseButton, Qt::KeyboardModifiers, int x,
                        int y) {
    int colonne = -1, ligne = -1;
    liste.MouseToCell(x, y, colonne, ligne);
    if (colonne < 0 || ligne < liste.FixedRows()) return;
    if (SkinListePoids->NomColonneAffichee(colonne + 1) != "ColPoidsPoids") return;
    // Counted from 0 here, to index poids_ directly, whereas the drawing counts from 1.
    // ModifierPoids expects a rank from 1, so it gets rang + 1.
    const int rang = ligne - liste.FixedRows();
    if (rang >= static_cast<int>(poids_.size())) return;
    // The weight offered when PoidsLien does not fill in another.
    std::int32_t actuel = 1;
    TBasePoidsDeLaBase().PoidsLien(classePoids_, poids_[static_cast<std::size_t>(rang)].Matiere,
                                   actuel);
    const int choisi = TSaisie::ChoisirEntier(
        Traduire("FicCoherenceVariable_RS_PoidsPedagogique"), 0, 10, actuel, -1);
    if (choisi >= 0 && choisi != actuel) ModifierPoids(rang + 1, choisi);
  };
  l->setGeometry(10, 24, LargeurListePoids, 120);
  const char* titres[] = {"FicCoherenceVariable_RS_Journee", "FicCoherenceVariable_RS_Matin",
                          "FicCoherenceVariable_RS_Soir"};
  const char* noms[] = {"SkinComboBoxPPjour", "SkinComboBoxPPmatin", "SkinComboBoxPPsoir"};
  TXebsSkinComboBox** combos[] = {&SkinComboBoxPPjour, &SkinComboBoxPPmatin, &SkinComboBoxPPsoir};
  for (std::size_t i = 0; i < 3; ++i) {
    etiquettesPoids_[i] = ControlesFiches::Label(SkinGroupBoxPoidsPeda, "", Traduire(titres[i]),
                                                 QRect(10, 150 + 26 * static_cast<int>(i), 80, 22));
    auto* c = new TXebsSkinComboBox(SkinGroupBoxPoidsPeda);
    c->setObjectName(QLatin1String(noms[i]));
    c->setGeometry(95, 150 + 26 * static_cast<int>(i), 70, 22);
    // Filled once, as the choices depend neither on the base nor on the class. The handler is
    // attached after the filling, so building the list cannot write limits to the base.
    RemplirNombres(c, 1, LimitePoidsAffichee);
    c->OnChange = [this](TXebsSkinComboBox&) { SkinComboBoxPPChange(); };
    *combos[i] = c;
  }
}

TFormCoherenceVariable::~TFormCoherenceVariable() = default;

// Prepares the window for one failure: the failing resource, the second one when the failure
// opposes two (0 otherwise), and the courses involved. It shows no box in the area itself; it must
// run before the Afficher... methods, which read the genres, resources and courses kept here.
void TFormCoherenceVariable::Initialiser(std::uint8_t genre, std::uint32_t ressource,
                                         std::uint8_t genreSecondaire,
                                         std::uint32_t ressourceSecondaire,
                                         const TypeDomaineHebdomadaire& semaines,
                                         const std::vector<std::uint32_t>& associees,
                                         std::uint8_t genreAssocie,
                                         const std::vector<std::uint32_t>& cours) {
  genres_ = {genre, genreSecondaire};
  ressources_ = {ressource, ressourceSecondaire};
  // For a course failure the "resource" is the course's number. It is kept apart, and 0 turns off
  // the duration and recreation handling for the other genres. coursDuree_ stays 0 until
  // AfficherDureeCours has found the course to change.
  coursEchec_ = genre == GenreCoursVerif ? ressource : 0;
  coursDuree_ = 0;
  // The failure's courses by their parents, each once.
  listeCours_.clear();
  {
    TGardePosition garde(WinCours::Unite());
    for (const std::uint32_t c : cours) {
      if (!WinCours::AllerAuCours(c)) continue;
      const TCours& t = *WinCours::Unite().Tampon();
      // A child course is replaced by its parent, and the sorted insertion drops repeats. If the
      // failure names courses 12 and 13, both children of 5, and course 9, the list becomes 5, 9.
      // A course that can no longer be reached is left out.
      const std::uint32_t n = t.Parente == WinCours::CoursFils ? t.CoursPere : c;
      const auto ou = std::lower_bound(listeCours_.begin(), listeCours_.end(), n);
      if (ou == listeCours_.end() || *ou != n) listeCours_.insert(ou, n);
    }
  }
  // Destroyed before its successor is built: the assignment alone would create the new grid while
  // the old one still existed.
  indisponibilites_.reset();
  // With a second resource the grid is built around that one resource; without it, around the list
  // of associated resources and their genre.
  if (ressourceSecondaire != 0)
    indisponibilites_ = std::make_unique<TFormIndisponibilites>(
        genre, *this, semaines, ressourceSecondaire, genreSecondaire, ressource);
  else
    indisponibilites_ = std::make_unique<TFormIndisponibilites>(genre, *this, semaines, associees,
                                                                genreAssocie, ressource);
  indisponibilites_->hide();
  // Last, because it reads the genres and resources set above and decides which one each column
  // stands for.
  AfficherLimites();
}

// Lends a box to the area, to the right of the previous one with a gap of 4, and returns it so
// that the caller can pass it as `precedent` for the next. After a box at 0 that is 330 wide, a
// box of 230 goes to x = 334 and the area becomes at least 564 wide. The area is enlarged here,
// never reduced.
QWidget* TFormCoherenceVariable::PlacerGroupe(QWidget* zone, QWidget* precedent, QWidget* groupe) {
  groupe->setParent(zone);
  const int gauche = precedent != nullptr ? precedent->x() + precedent->width() + 4 : 0;
  // Each box as high as the area, which widens to hold it (it scrolls).
  zone->resize(std::max(zone->width(), gauche + groupe->width()),
               std::max(zone->height(), groupe->height()));
  groupe->setGeometry(gauche, 0, groupe->width(), zone->height());
  // Needed even for a box that was visible: in Qt, setParent hides the widget.
  groupe->show();
  return groupe;
}

// Returns null when there is no grid to show, as the other methods of this family do when their
// box does not apply; the caller must then keep the earlier `precedent`. The grid is given a fixed
// width of 300 before being placed.
QWidget* TFormCoherenceVariable::AfficherIndisponibilites(QWidget* zone, QWidget* precedent) {
  if (!indisponibilites_) return nullptr;
  TXeSkinGroupBox* g = indisponibilites_->SkinGroupBoxIndispos;
  g->resize(300, g->height());
  return PlacerGroupe(zone, precedent, g);
}

QWidget* TFormCoherenceVariable::AfficherMaxima(QWidget* zone, QWidget* precedent) {
  // The box depends on the main resource alone, though its second column can show the second one
  // as well.
  if (!AvecLimites(genres_[0])) return nullptr;
  return PlacerGroupe(zone, precedent, SkinGroupBoxMaxHRess);
}

QWidget* TFormCoherenceVariable::AfficherDemiJournees(QWidget* zone, QWidget* precedent) {
  // Unlike the maxima, a second resource with limits is enough here: the teacher set against the
  // failing resource may be the one whose half-days matter.
  if (!AvecLimites(genres_[0]) && !AvecLimites(genres_[1])) return nullptr;
  return PlacerGroupe(zone, precedent, SkinGroupBoxDJT);
}

// Places the box without a test of its own. When neither resource is a teacher, AfficherLimites
// has left its name empty and its combos without a selection, and a change in them is ignored.
QWidget* TFormCoherenceVariable::AfficherPlagesLibres(QWidget* zone, QWidget* precedent) {
  return PlacerGroupe(zone, precedent, SkinGroupBoxPLG);
}

// Takes back the boxes lent to an area. A Qt widget is destroyed with its parent, so this must be
// done before the area or its content is deleted, otherwise the pointers kept here would dangle.
void TFormCoherenceVariable::Reprendre() {
  for (QWidget* g :
       {static_cast<QWidget*>(SkinGroupBoxMaxHRess), static_cast<QWidget*>(SkinGroupBoxDJT),
        static_cast<QWidget*>(SkinGroupBoxPLG), static_cast<QWidget*>(SkinGroupBoxContraintesMat),
        static_cast<QWidget*>(SkinGroupBoxPoidsPeda), static_cast<QWidget*>(SkinGroupBoxModifCours),
        static_cast<QWidget*>(SkinGroupBoxCours), static_cast<QWidget*>(SkinButtonListeCours)}) {
    g->hide();
    g->setParent(this);
  }
  if (indisponibilites_) {
    indisponibilites_->SkinGroupBoxIndispos->hide();
    // This box goes back to the unavailability form and not to this window: that form, owned by
    // indisponibilites_, is where AfficherIndisponibilites takes it from.
    indisponibilites_->SkinGroupBoxIndispos->setParent(indisponibilites_.get());
  }
}

// Fills the list of subject rules from the rules the failure names, for a class only. paires_ is
// emptied before the test, so that another genre does not leave the previous failure's pairs
// behind.
QWidget* TFormCoherenceVariable::AfficherContraintesMatieres(
    QWidget* zone, QWidget* precedent, const std::vector<std::uint32_t>& contraintes) {
  paires_.clear();
  if (genres_[0] != GenreClasse || ressources_[0] == 0) return nullptr;
  {
    // One row per pair of the failure's rules, the succession bans left out.
    TGardePosition garde(WinContrainteMatiereClasse::Unite());
    for (const std::uint32_t n : contraintes) {
      if (!WinContrainteMatiereClasse::Unite().AllerA(n)) continue;
      const TContrainteMatiereClasse& k = *WinContrainteMatiereClasse::Unite().Tampon();
      // A rule whose second subject is numbered below the first is passed over, so the rows hold
      // pairs in ascending order, a subject with itself included. The mask drops the high bit of
      // the kind before the comparison.
      if (k.Matiere2 < k.Matiere1 || (k.Incompatibilite & 0x7F) == WinContrainteMatiereClasse::SuccessionInterdite)
        continue;
      const std::uint64_t p = (std::uint64_t{k.Matiere1} << 32) | k.Matiere2;
      // Sorted insertion without repeats: a pair with both an incompatibility and a maximum gives
      // a single row, its rules being spread over the columns.
      const auto ou = std::lower_bound(paires_.begin(), paires_.end(), p);
      if (ou == paires_.end() || *ou != p) paires_.insert(ou, p);
    }
  }
  SkinListeContraintesMat->InitialiserLignes(static_cast<int>(paires_.size()), 0, 0);
  SkinListeContraintesMat->Invalider();
  QWidget* g = PlacerGroupe(zone, precedent, SkinGroupBoxContraintesMat);
  // Resized after PlacerGroupe, which is what gives the box its final height. 34 is the 24 above
  // the list plus a margin of 10 below.
  SkinListeContraintesMat->resize(SkinListeContraintesMat->width(),
                                  std::max(60, g->height() - 34));
  return g;
}

// Removes the rule if the class has it, creates it otherwise; kinds 0 to 2 are accepted, as the
// maxima carry a value. The pair stays in paires_ even after its last rule is gone, so the row
// remains and a second click brings the rule back.
void TFormCoherenceVariable::BasculerIncompatibilite(int ligne, std::uint8_t genre) {
  if (ligne < 1 || ligne > static_cast<int>(paires_.size()) || genre > 2) return;
  const std::uint64_t p = paires_[static_cast<std::size_t>(ligne - 1)];
  const auto m1 = static_cast<std::uint32_t>(p >> 32), m2 = static_cast<std::uint32_t>(p);
  TGardePosition garde(WinContrainteMatiereClasse::Unite());
  if (WinContrainteMatiereClasse::AllerALaContrainteMatiereClasse(ressources_[0], m1, m2, genre))
    WinContrainteMatiereClasse::SupprimerContrainteMatiereClasseCourante(false);
  else
    WinContrainteMatiereClasse::CreerContrainteMatiereClasse(ressources_[0], m1, m2, genre, 0,
                                                             false, false);
  SkinListeContraintesMat->Invalider();
}

// Makes the rule match the number of places: 0 or less deletes it if it exists, a positive number
// changes the existing rule or creates it. Going from "-" to 3 creates a rule of 3 places, from 3
// to 2 changes it, and back to "-" deletes it.
void TFormCoherenceVariable::ModifierMaximum(int ligne, std::uint8_t genre, std::int32_t places) {
  if (ligne < 1 || ligne > static_cast<int>(paires_.size()) || (genre != 4 && genre != 5)) return;
  const std::uint64_t p = paires_[static_cast<std::size_t>(ligne - 1)];
  const auto m1 = static_cast<std::uint32_t>(p >> 32), m2 = static_cast<std::uint32_t>(p);
  TGardePosition garde(WinContrainteMatiereClasse::Unite());
  const bool existe =
      WinContrainteMatiereClasse::AllerALaContrainteMatiereClasse(ressources_[0], m1, m2, genre);
  if (places <= 0) {
    if (existe) WinContrainteMatiereClasse::SupprimerContrainteMatiereClasseCourante(false);
  } else if (existe) {
    WinContrainteMatiereClasse::ModifierMaxHeuresContrainteMatiereClasseCourante(places);
  } else {
    WinContrainteMatiereClasse::CreerContrainteMatiereClasse(ressources_[0], m1, m2, genre, places,
                                                             false, false);
  }
  SkinListeContraintesMat->Invalider();
}

// Shows the weights of the failure's class: the main resource if it is a class, else the second
// one. Without a class it returns null with classePoids_ at 0, which also makes ModifierPoids
// refuse.
QWidget* TFormCoherenceVariable::AfficherPoids(QWidget* zone, QWidget* precedent) {
  poids_.clear();
  classePoids_ = genres_[0] == GenreClasse   ? ressources_[0]
                 : genres_[1] == GenreClasse ? ressources_[1]
                                             : 0;
  if (classePoids_ == 0) return nullptr;
  // The class's courses over the displayed weeks, its own, its parts' and
  // its groups', each counted once for every subject it teaches through
  // the resource it reaches the class by (its own subject included).
  struct TVisite {
    std::uint32_t Cours;
    std::uint8_t Genre;
    std::uint32_t Ressource;
  };
  std::vector<TVisite> visites;
  {
    // The walk just notes the course and the resource it was reached through. The subjects are
    // worked out after this block, once the walk and its guard are over, so that those searches do
    // not run in the middle of it.
    TGardePosition garde(WinCours::Unite());
    WinParcoursRessource::ParcourirRessourcesLieesDe(
        GenreDe(GenreClasse), classePoids_,
        [&](TInfosRessourceParcourue& infos) {
          const std::uint8_t genre = OctetDe(infos.Genre);
          const std::uint32_t ressource = infos.Numero;
          WinRelationCoursRessource::ParcourirCoursDeRessource(
              genre, ressource, WinCours::Enseignement,
              [&](void*) {
                visites.push_back({WinCours::Unite().NumeroCourant(), genre, ressource});
                return false;
              },
              nullptr, false, false, false, WinDomaine::DomainesCourants[0]);
          return false;
        },
        nullptr, {.Membres = true, .Groupes = true});
  }
  // One set of subjects per course, filled by all its visits. If course 12 is reached through the
  // class and again through one of its groups, both visits add to the same set, and a subject
  // found twice still counts the course once.
  std::map<std::uint32_t, WinInfoPoids::TNumeros> enseignees;
  for (const TVisite& x : visites)
    WinInfoPoids::MatieresDuCoursPourRessource(x.Cours, x.Genre, x.Ressource, true,
                                               enseignees[x.Cours]);
  // The rows come from the subjects linked to the class and not from the courses, so a subject
  // without a course in these weeks is listed with 0.
  for (const std::uint32_t m : TBasePoidsDeLaBase().MatieresDeClasse(classePoids_)) {
    TLignePoids ligne{.Matiere = m};
    for (const auto& [c, e] : enseignees) ligne.Cours += e.count(m) != 0 ? 1 : 0;
    poids_.push_back(ligne);
  }
  const TLimitesPoidsPedagogiques limites = PoidsDeLaBase::Limites();
  const std::array<TXebsSkinComboBox*, 3> combos{SkinComboBoxPPjour, SkinComboBoxPPmatin,
                                                 SkinComboBoxPPsoir};
  for (std::size_t i = 0; i < 3; ++i) {
    TXebsSkinComboBox* c = combos[i];
    // The handler is taken off while the index is set. SkinComboBoxPPChange writes the three
    // limits at once from the three combos, so running it here could save the old content of those
    // not yet refreshed.
    const std::function<void(TXebsSkinComboBox&)> garde = std::move(c->OnChange);
    c->SetItemIndex(std::clamp(limites.*ChampsPoids[i], 0, LimitePoidsAffichee));
    c->OnChange = garde;
  }
  SkinListePoids->InitialiserLignes(static_cast<int>(poids_.size()), 0, 0);
  // The subjects' column as wide as their longest name, up to a bound (its
  // hint shows a longer one whole); the list and the box follow it.
  const QFontMetrics mesure(SkinListePoids->ListeInterne()->font());
  int matiere = ColonnesPoids[0].Largeur;
  // Needs poids_ filled, as it measures the texts the cells will show. The addition is the text
  // margin of 3 on each side plus 2 pixels to spare.
  for (int i = 1; i <= static_cast<int>(poids_.size()); ++i)
    matiere = std::max(matiere, mesure.horizontalAdvance(VersQString(TextePoids(0, i))) + 2 * 3 + 2);
  matiere = std::min(matiere, LargeurMatierePoidsMax);
  SkinListePoids->SetLargeurColonneParNom(ColonnesPoids[0].Nom, matiere);
  // What the subjects' column has gained over its own 70. A longest name of 120 pixels gives a
  // column of 128 and a gain of 58, hence a box of 266 and a list of 246. Starting from the
  // constants keeps the widths from adding up from one display to the next.
  const int ecart = matiere - ColonnesPoids[0].Largeur;
  SkinGroupBoxPoidsPeda->resize(LargeurBoitePoids + ecart, SkinGroupBoxPoidsPeda->height());
  SkinListePoids->resize(LargeurListePoids + ecart, SkinListePoids->height());
  SkinListePoids->Invalider();
  QWidget* g = PlacerGroupe(zone, precedent, SkinGroupBoxPoidsPeda);
  // Room is kept for the top margin and the three rows of limits, 26 each. In a box 300 high the
  // list gets 300 - 34 - 78 = 188, ends at 212, and the limits stand at 216, 242 and 268.
  SkinListePoids->resize(SkinListePoids->width(), std::max(40, g->height() - 34 - 3 * 26));
  const int bas = SkinListePoids->y() + SkinListePoids->height() + 4;
  // The limits under the list, at the foot of the box.
  for (std::size_t i = 0; i < 3; ++i) {
    combos[i]->move(combos[i]->x(), bas + 26 * static_cast<int>(i));
    etiquettesPoids_[i]->move(etiquettesPoids_[i]->x(), bas + 26 * static_cast<int>(i));
  }
  return g;
}

// The text of a cell for the drawing, the hint and the width measurement alike; columns count from
// 0, rows from 1. Outside the table it is empty.
std::string TFormCoherenceVariable::TextePoids(int colonne, int ligne) const {
  if (ligne < 1 || ligne > static_cast<int>(poids_.size())) return {};
  const TLignePoids& p = poids_[static_cast<std::size_t>(ligne - 1)];
  switch (colonne) {
    case 0:
      return WinMatiere::Unite().Valeur(p.Matiere, &TMatiere::Libelle);
    case 1: {
      std::int32_t poids = 1;
      // A subject no longer linked to the class shows an empty weight instead of the default 1.
      if (!TBasePoidsDeLaBase().PoidsLien(classePoids_, p.Matiere, poids)) return {};
      return std::to_string(poids);
    }
    case 2:
      return std::to_string(p.Cours);
    default:
      return {};
  }
}

// Changes the weight of a row's subject for this class and tells whether the base was changed. A
// weight out of 0 to 10 is refused with a message; a missing link or an unchanged weight gives
// false silently.
bool TFormCoherenceVariable::ModifierPoids(int ligne, std::int32_t poids) {
  if (ligne < 1 || ligne > static_cast<int>(poids_.size()) || classePoids_ == 0) return false;
  if (poids < 0 || poids > 10) {
    VclDialogue::AfficherMessage(true, Traduire("FicCoherenceVariable_RS_PoidsIncorrect"), "",
                                 gmInformation, BoutonsDeValeur(1u << mdbOk));
    return false;
  }
  const std::uint32_t matiere = poids_[static_cast<std::size_t>(ligne - 1)].Matiere;
  std::int32_t avant = 0;
  if (!TBasePoidsDeLaBase().PoidsLien(classePoids_, matiere, avant) || avant == poids) return false;
  TBasePoidsDeLaBase().ModifierPoids(poids, {classePoids_}, {matiere});
  SkinListePoids->Invalider();
  return true;
}

// Saves the three limits together, starting from the current ones so that any other field of the
// structure is kept. The index is the limit, and both "-" (0) and no selection (-1) are saved as
// 0.
void TFormCoherenceVariable::SkinComboBoxPPChange() {
  TLimitesPoidsPedagogiques limites = PoidsDeLaBase::Limites();
  limites.LimiteJournee = std::max(0, SkinComboBoxPPjour->ItemIndex());
  limites.LimiteMatin = std::max(0, SkinComboBoxPPmatin->ItemIndex());
  limites.LimiteApresMidi = std::max(0, SkinComboBoxPPsoir->ItemIndex());
  PoidsDeLaBase::ModifierLimites(limites);
}

// The stored value of the limit shown in a column, or 0 if no resource stands behind it. It goes
// through the same mapping as the writing, so it is right only once AfficherLimites has set the
// maps.
std::int32_t TFormCoherenceVariable::Valeur(int colonne, TLimite limite) const {
  const std::size_t i = ColonneDe(colonne, limite);
  return i > 1 ? 0 : Lire(genres_[i], ressources_[i], limite);
}

// Gives the index in genres_ and ressources_ of the resource a control stands for, which may
// differ from its column. The hour maxima map straight, the half-days go through demiJourneesDe_,
// the free slots through plagesDe_, where 2 means none. `colonne` must be 0 or 1, since it indexes
// an array unchecked.
std::size_t TFormCoherenceVariable::ColonneDe(int colonne, TLimite limite) const {
  const auto i = static_cast<std::size_t>(colonne);
  switch (limite) {
    case TLimite::Matins:
    case TLimite::ApresMidis:
    case TLimite::UneDemiJournee:
      return demiJourneesDe_[i];
    case TLimite::JoursLibres:
    case TLimite::DemiJoursLibres:
      return plagesDe_;
    default:
      return i;
  }
}

// Reads the limits of both resources again and refreshes the three boxes of limits, along with the
// maps from column to resource. It runs at Initialiser and after each accepted change, because one
// setter may move other limits.
void TFormCoherenceVariable::AfficherLimites() {
  const std::int32_t p = PlacesParJour();
  const std::int32_t d = JoursParSemaine();
  // The hour maxima, column by column.
  for (int c = 0; c < 2; ++c) {
    const auto i = static_cast<std::size_t>(c);
    // A column without a resource, or whose genre has no such limits, is hidden whole and not
    // filled.
    const bool visible = AvecLimites(genres_[i]) && ressources_[i] != 0;
    for (QWidget* w : {static_cast<QWidget*>(SkinPuceMaxH[i]),
                       static_cast<QWidget*>(SkinComboBoxMaxHj[i]),
                       static_cast<QWidget*>(SkinComboBoxMaxHm[i]),
                       static_cast<QWidget*>(SkinComboBoxMaxHs[i]),
                       static_cast<QWidget*>(LabelTotalCalcule[i])})
      w->setVisible(visible);
    if (!visible) continue;
    SkinPuceMaxH[i]->setText(VersQString(Nom(genres_[i], ressources_[i])));
    Remplir(SkinComboBoxMaxHj[i], p - 1);
    const std::int32_t jour = Valeur(c, TLimite::Jour);
    SkinComboBoxMaxHj[i]->SetItemIndex(std::min(jour, p - 1));
    // The mornings and afternoons are offered up to the day maximum, or up to the longest choice
    // when the day has none. In a day of 8 places, a day maximum of 5 gives lists that stop at 5
    // places, and no maximum gives lists that stop at 7.
    const std::int32_t m = jour != 0 ? jour : p - 1;
    Remplir(SkinComboBoxMaxHm[i], m);
    Remplir(SkinComboBoxMaxHs[i], m);
    SkinComboBoxMaxHm[i]->SetItemIndex(std::min(Valeur(c, TLimite::Matin), m));
    SkinComboBoxMaxHs[i]->SetItemIndex(std::min(Valeur(c, TLimite::ApresMidi), m));
    // The week the maxima leave, over the days the base works.
    LabelTotalCalcule[i]->setText(
        base_ ? VersQString(WinDuree::DureeEnTexte(
                    static_cast<std::uint32_t>(2 * WinTotalSemaine::TotalSemaine(
                                                       *base_, m, Valeur(c, TLimite::Matin),
                                                       Valeur(c, TLimite::ApresMidi))),
                    false))
              : QString());
  }

  // The worked half-days: each column shows, and writes to, one resource.
  // With a second resource both show when either is a class limiting its
  // mornings or afternoons; otherwise a class's failure shows its teacher.
  const auto limiteClasse = [&](std::size_t i) {
    return genres_[i] == GenreClasse && ressources_[i] != 0 &&
           (Lire(genres_[i], ressources_[i], TLimite::Matins) < 8 ||
            Lire(genres_[i], ressources_[i], TLimite::ApresMidis) < 8);
  };
  std::array<bool, 2> colonnes{true, false};
  // The starting point is one column, for the main resource. Example with class A failing against
  // teacher B: if A allows 3 mornings, both columns show, A then B; if A has no limit, the single
  // column is pointed at B. When the teacher is the main resource and the class has no limit, the
  // column stays on the teacher.
  demiJourneesDe_ = {0, 1};
  if (ressources_[1] != 0 && AvecLimites(genres_[1])) {
    if (limiteClasse(0) || limiteClasse(1))
      colonnes[1] = true;
    else if (genres_[0] == GenreClasse)
      demiJourneesDe_[0] = 1;
  }
  for (int c = 0; c < 2; ++c) {
    const auto i = static_cast<std::size_t>(c);
    const std::size_t r = demiJourneesDe_[i];
    const bool visible = colonnes[i] && AvecLimites(genres_[r]) && ressources_[r] != 0;
    for (QWidget* w : {static_cast<QWidget*>(SkinPuceDJT[i]),
                       static_cast<QWidget*>(SkinComboBoxDJTm[i]),
                       static_cast<QWidget*>(SkinComboBoxDJTs[i]),
                       static_cast<QWidget*>(SkinCheckBoxUneDJParJour[i])})
      w->setVisible(visible);
    if (!visible) continue;
    SkinPuceDJT[i]->setText(VersQString(Nom(genres_[r], ressources_[r])));
    for (auto [combo, limite] : {std::pair{SkinComboBoxDJTm[i], TLimite::Matins},
                                 std::pair{SkinComboBoxDJTs[i], TLimite::ApresMidis}}) {
      // With 5 days the items are "-", 0, 1, 2, 3, 4. A limit of 3 is therefore at index 4, no
      // limit (8 or more) at index 0, and a limit above the list is shown as its last item, index
      // 5.
      RemplirNombres(combo, 0, d - 1);
      const std::int32_t v = Valeur(c, limite);
      combo->SetItemIndex(v >= 8 ? 0 : std::min(v + 1, d));
    }
    // Set without notification: otherwise showing the value would count as a click and write it
    // back to the base.
    SkinCheckBoxUneDJParJour[i]->SetCheckedSansNotification(Valeur(c, TLimite::UneDemiJournee) != 0);
  }

  // The guaranteed free slots: a teacher's, the failing one first.
  plagesDe_ = genres_[0] == GenreProfesseur && ressources_[0] != 0 ? 0
              : genres_[1] == GenreProfesseur && ressources_[1] != 0 ? 1
                                                                     : 2;
  // These lists start at 1, so the index is the number itself and 0 is "-". A week of d days has 2
  // x d half-days.
  RemplirNombres(SkinComboBoxPLGj, 1, d);
  RemplirNombres(SkinComboBoxPLGdj, 1, 2 * d);
  if (plagesDe_ == 2) {
    SkinPucePLG->clear();
    SkinComboBoxPLGj->SetItemIndex(-1);
    SkinComboBoxPLGdj->SetItemIndex(-1);
  } else {
    SkinPucePLG->setText(VersQString(Nom(genres_[plagesDe_], ressources_[plagesDe_])));
    SkinComboBoxPLGj->SetItemIndex(std::min(Valeur(0, TLimite::JoursLibres), d));
    SkinComboBoxPLGdj->SetItemIndex(std::min(Valeur(0, TLimite::DemiJoursLibres), 2 * d));
  }
}

// The common end of the limit controls: finds the resource behind the column, turns the index into
// the stored value and calls the setter from ChampsLimites. A missing selection, a column without
// a resource or a limit unknown to the genre changes nothing.
void TFormCoherenceVariable::SkinComboBoxContrainteChange(int colonne, TLimite limite,
                                                          int indice) {
  if (colonne < 0 || colonne > 1 || indice < 0) return;
  const std::size_t r = ColonneDe(colonne, limite);
  if (r > 1) return;
  const TChampLimite* c = Champ(genres_[r], limite);
  if (c == nullptr || ressources_[r] == 0) return;
  std::int32_t v = indice;
  // Worked half-days: "-" is no limit (8), then the counts from 0.
  if (limite == TLimite::Matins || limite == TLimite::ApresMidis) v = indice == 0 ? 8 : indice - 1;
  c->Ecrire(ressources_[r], v);
  // Everything is read again, not just the changed combo: a new day maximum shortens the morning
  // and afternoon lists, may lower their values and alters the week's total.
  AfficherLimites();
}

// ---- The course of a course failure, and the courses of the others

namespace {

// The course list's columns: the duration and frequency (changed in
// place), the subject, then the teachers, the classes with their parts and
// the rooms over the displayed weeks.
constexpr TColonneListe ColonnesCours[] = {
    {"ColDureeCours", 46, "FicCoherenceVariable_RS_Duree", "FicCoherenceVariable_RS_Duree"},
    {"ColFrequenceCours", 34, "FicCoherenceVariable_RS_ColonneFrequenceCours",
     "FicCoherenceVariable_RS_Frequence"},
    {"ColMatiereCours", 70, "FicCoherenceVariable_RS_ColonneMatierePoids",
     "FicCoherenceVariable_RS_ColonneMatierePoids"},
    {"ColProfCours", 70, "FicCoherenceVariable_RS_ColonneProfCours",
     "FicCoherenceVariable_RS_ColonneProfCoursLong"},
    {"ColClasseCours", 70, "FicCoherenceVariable_RS_ColonneClasseCours",
     "FicCoherenceVariable_RS_ColonneClasseCoursLong"},
    {"ColSalleCours", 70, "FicCoherenceVariable_RS_ColonneSalleCours",
     "FicCoherenceVariable_RS_ColonneSalleCoursLong"},
};
// Ranks in ColonnesCours, and the first two cases of TexteCours, whose cases 2 to 5 follow the
// same order. Moving a column in the table means changing these as well.
constexpr int ColonneDureeCours = 0, ColonneFrequenceCours = 1;

// The labels of the course's resources of the genres given over the
// displayed weeks, each once, joined by ", ".
std::string NomsRessourcesCours(std::uint32_t cours, std::initializer_list<std::uint8_t> genres) {
  std::string texte;
  // Genre and number are compared together, because numbers are particular to a table: class 4 and
  // class part 4 are two resources and both must appear.
  std::vector<std::pair<std::uint8_t, std::uint32_t>> vues;
  for (const std::uint8_t genre : genres) {
    TUniteTable* u = WinRelationCoursRessource::UniteDuGenre(genre);
    if (u == nullptr) continue;
    TGardePosition garde(*u);
    WinRelationCoursRessource::ParcourirRessourcesDeGenreDuCours(
        cours, genre,
        [&](TInfosRessourceParcourue& r) {
          if (std::find(vues.begin(), vues.end(), std::pair{genre, r.Numero}) != vues.end())
            return false;
          vues.emplace_back(genre, r.Numero);
          if (!texte.empty()) texte += ", ";
          texte += u->LibelleCourant();
          return false;
        },
        nullptr, false, false, false, WinDomaine::DomainesCourants[0]);
  }
  return texte;
}

// "-" then the durations of `premiere` to `derniere` places.
void RemplirDurees(TXebsSkinComboBox* combo, std::int32_t premiere, std::int32_t derniere) {
  combo->Vider();
  // The first item is `premiere`, so an index is the duration less `premiere`. From 2 to 6 places,
  // index 1 stands for 3 places.
  for (std::int32_t p = premiere; p <= derniere; ++p)
    combo->AjouterElement(WinDuree::DureeEnTexte(static_cast<std::uint32_t>(2 * p), false), p);
}

// The refusal of a course operation shown as its own message.
bool Appliquer(const std::function<void()>& operation) {
  // EZem alone is taken as a refusal, shown, and turned into false; any other exception goes
  // through to the caller. The callers then bring their controls back in line with the base.
  try {
    operation();
    return true;
  } catch (const EZem& e) {
    VclDialogue::AfficherMessage(true, e.what(), "", gmInformation, BoutonsDeValeur(1u << mdbOk));
    return false;
  }
}

}  // namespace

// The duration and the recreation flag of the failing course. The duration list is filled by
// AfficherDureeCours, as its bounds depend on the course.
void TFormCoherenceVariable::ConstruireCours() {
  SkinGroupBoxModifCours =
      Boite(this, "SkinGroupBoxModifCours", "FicCoherenceVariable_RS_Cours", 230);
  LabelDureeCours = ControlesFiches::Label(SkinGroupBoxModifCours, "LabelDureeCours",
                                           Traduire("FicCoherenceVariable_RS_Duree"),
                                           QRect(10, 30, 100, 22));
  SkinComboBoxDureeCours = new TXebsSkinComboBox(SkinGroupBoxModifCours);
  SkinComboBoxDureeCours->setObjectName(QStringLiteral("SkinComboBoxDureeCours"));
  SkinComboBoxDureeCours->setGeometry(115, 30, 100, 22);
  SkinComboBoxDureeCours->OnChange = [this](TXebsSkinComboBox& c) {
    SkinComboBoxDureeCoursChange(c.ItemIndex());
  };
  SkinCheckBoxRecreation = new TXeSkinCheckBox(SkinGroupBoxModifCours);
  SkinCheckBoxRecreation->setObjectName(QStringLiteral("SkinCheckBoxRecreation"));
  SkinCheckBoxRecreation->SetCaption(Traduire("FicCoherenceVariable_RS_RespecterRecres"));
  SkinCheckBoxRecreation->setGeometry(10, 62, 210, 30);
  SkinCheckBoxRecreation->OnClick = [this](TXeCustomCBRB& b) {
    SkinCheckBoxRecreationClick(b.Checked());
  };
}

// Builds the course list with its delete button, and the separate button that opens the same list
// in a dialog when the area is too narrow. As for the other lists, the cells read the base at each
// drawing, so listeCours_ holds course numbers alone.
void TFormCoherenceVariable::ConstruireListeCours() {
  SkinGroupBoxCours = Boite(this, "SkinGroupBoxCours", "FicCoherenceVariable_RS_ListeCours", 400);
  auto* l = new TXeSkinListe(SkinGroupBoxCours);
  SkinListeCours = l;
  l->setObjectName(QStringLiteral("SkinListeCours"));
  for (std::size_t k = 0; k < std::size(ColonnesCours); ++k) {
    const TColonneListe& c = ColonnesCours[k];
    const int colonne = static_cast<int>(k);
    l->AjouterColonne(
        c.Nom, c.Largeur, TitreColonne(c.Titre),
        nullptr,
        [this, colonne](TZemCustomList& liste, int, int ligne, TListZemDrawState etat,
                        const QRect& r) {
          const int rang = ligne - liste.FixedRows() + 1;
          if (rang < 1 || rang > static_cast<int>(listeCours_.size())) return;
          const std::uint32_t cours = listeCours_[static_cast<std::size_t>(rang - 1)];
          TCanevas& canevas = liste.Canvas();
          // What cannot be changed here is set apart.
          const std::uint8_t e = WinCours::Unite().Valeur(cours, &TCours::Etat) & 0x7F;
          const bool modifiable =
              colonne == ColonneDureeCours ||
              (colonne == ColonneFrequenceCours && (e == WinCours::EnEchec || e == WinCours::NonPlace));
          // A selected row keeps the selection's background, otherwise these cells would look
          // unselected.
          if (!modifiable && !etat.Contient(gdSelected))
            canevas.CouleurPinceau = TXeSkinListe::CouleurSecondaireListe(SkinListeCours);
          bool souligne = false;
          // Called for the underline flag it sets; the text itself is obtained by TexteCours like
          // that of the other columns.
          if (colonne == ColonneFrequenceCours) {
            TGardePosition garde(WinCours::Unite());
            if (WinCours::AllerAuCours(cours)) WinCours::TexteSemaineCoursCourant(souligne);
          }
          // Kept and put back after the cell, so that the underline does not carry over to the
          // cells drawn next on the same canvas.
          const QFont police = canevas.Police;
          canevas.Police.setUnderline(souligne);
          canevas.EcrireTexteCellule(r.adjusted(0, colonne == ColonneFrequenceCours ? 1 : 0, 0, 0),
                                     3, 1, TexteCours(colonne, rang), DT_RIGHT | DT_VCENTER);
          canevas.Police = police;
        },
        nullptr, Traduire(c.Bulle));
  }
  XeSkinListeSimple::Preparer(*l, 18, 1, true);
  l->ShowHint = true;
  l->SurAccederHint = [this](TXeSkinListe& liste, int colonne, int ligne) {
    const int k = liste.PositionDansOrdre(colonne) - 1;
    return ligne >= 1 ? TexteCours(k, ligne) : std::string();
  };
  l->SurSelection = [this](TZemCustomList&) {
    // Deletion needs a selected row and a base that is not open for consultation. The same
    // condition is set again when the list moves to its dialog.
    SkinButtonSupprimerCours->setEnabled(SkinListeCours->NombreLignesSelectionnees() > 0 &&
                                         !WinFichier::EnConsultation());
  };
  // A click on a duration or a frequency chooses another.
  l->OnMouseUp = [this](TZemCustomList& liste, Qt::MouseButton, Qt::KeyboardModifiers, int x,
                        int y) {
    int colonne = -1, ligne = -1;
    liste.MouseToCell(x, y, colonne, ligne);
    if (colonne < 0 || ligne < liste.FixedRows()) return;
    const int rang = ligne - liste.FixedRows() + 1;
    if (rang > static_cast<int>(listeCours_.size())) return;
    const std::uint32_t cours = listeCours_[static_cast<std::size_t>(rang - 1)];
    const std::string nom = SkinListeCours->NomColonneAffichee(colonne + 1);
    // A copy of the record, so that the values compared after a chooser closes are those it was
    // opened with, whatever became of the table's current record.
    TCours c{};
    if (!WinCours::Unite().CopierArticle(cours, &c)) return;
    if (nom == ColonnesCours[ColonneDureeCours].Nom) {
      std::int32_t minimum = 1, maximum = c.Duree;
      {
        TGardePosition garde(WinCours::Unite());
        if (WinCours::AllerAuCours(cours)) {
          // The bounds are widened to take in the present duration, so it can be shown as the
          // current choice. A course of 4 places whose limits come out as 1 and 3 is offered 1 to
          // 4.
          minimum = std::min<std::int32_t>(
              c.Duree, static_cast<std::int32_t>(WinCours::DureeLimiteCoursCourant(1, false, false)));
          maximum = std::max<std::int32_t>(
              c.Duree, static_cast<std::int32_t>(WinCours::DureeLimiteCoursCourant(1, true, false)));
        }
      }
      const int choisi = TSaisie::ChoisirValeur(Traduire("FicCoherenceVariable_RS_Duree"),
                                                std::max(1, minimum), maximum, c.Duree, -1);
      if (choisi > 0 && choisi != c.Duree) ModifierDureeLigne(rang, choisi);
    } else if (nom == ColonnesCours[ColonneFrequenceCours].Nom &&
               ((c.Etat & 0x7F) == WinCours::EnEchec || (c.Etat & 0x7F) == WinCours::NonPlace)) {
      // Local copies that the chooser edits; nothing reaches the base unless it returns true.
      std::uint8_t periode = c.Periode, choix = c.ChoixSemaine;
      if (TSaisie::ChoisirFrequence(Traduire("FicCoherenceVariable_RS_Frequence"), periode,
                                    choix))
        ModifierFrequenceLigne(rang, periode, choix);
    }
  };
  SkinButtonSupprimerCours = ControlesFiches::Bouton(
      SkinGroupBoxCours, "SkinButtonSupprimerCours",
      Traduire("FicCoherenceVariable_RS_SupprimerSelection"), 0, QRect(10, 116, 180, 26));
  SkinButtonSupprimerCours->setEnabled(false);
  connect(SkinButtonSupprimerCours, &QPushButton::clicked, this,
          [this] { SkinButtonSupprimerCoursClick(); });
  SkinButtonListeCours = ControlesFiches::Bouton(
      this, "SkinButtonListeCours", Traduire("FicCoherenceVariable_RS_BoutonListeCours"), 0,
      QRect(0, 0, 220, 26));
  SkinButtonListeCours->hide();
  connect(SkinButtonListeCours, &QPushButton::clicked, this,
          [this] { SkinButtonListeCoursClick(); });
  // The box gets its size from the area, in PlacerGroupe or PlacerBoutonListeCours. The filter
  // catches those resizes so that the list and its button follow.
  SkinGroupBoxCours->installEventFilter(this);
  DisposerListeCours();
}

// The text of a cell of the course list, for the drawing and the hint; columns count from 0, rows
// from 1. A row out of range or a course that no longer exists gives an empty text.
std::string TFormCoherenceVariable::TexteCours(int colonne, int ligne) const {
  if (ligne < 1 || ligne > static_cast<int>(listeCours_.size())) return {};
  const std::uint32_t cours = listeCours_[static_cast<std::size_t>(ligne - 1)];
  TGardePosition garde(WinCours::Unite());
  if (!WinCours::AllerAuCours(cours)) return {};
  // Copied, because the branches below search other records, and a reference to the table's buffer
  // would depend on what it holds by then.
  const TCours c = *WinCours::Unite().Tampon();
  namespace R = WinRelationCoursRessource;
  switch (colonne) {
    case ColonneDureeCours:
      return WinDuree::DureeEnTexte(static_cast<std::uint32_t>(2 * std::max(0, c.Duree)), false);
    case ColonneFrequenceCours: {
      bool accord = false;
      return WinCours::TexteSemaineCoursCourant(accord);
    }
    case 2:
      return WinMatiere::Unite().Valeur(c.Matiere, &TMatiere::Libelle);
    case 3:
      return NomsRessourcesCours(cours, {R::Professeur});
    case 4:
      // Classes and class parts share a column, classes first, as the genres are walked in the
      // order given.
      return NomsRessourcesCours(cours, {R::Classe, R::PartieDeClasse});
    case 5:
      return NomsRessourcesCours(cours, {R::Salle});
    default:
      return {};
  }
}

// Changes the duration of a row's course, and returns true only if the operation was not refused
// and reported a change. The same duration is turned away first, before the grids are touched.
bool TFormCoherenceVariable::ModifierDureeLigne(int ligne, std::int32_t duree) {
  if (ligne < 1 || ligne > static_cast<int>(listeCours_.size())) return false;
  const std::uint32_t cours = listeCours_[static_cast<std::size_t>(ligne - 1)];
  if (WinCours::Unite().Valeur(cours, &TCours::Duree) == duree) return false;
  // The course is taken out of the grids before the change and put back after it, outside
  // Appliquer, so a refusal also puts it back.
  WinGrill::ActualiserCoursDansGrilles(cours, false);
  bool change = false;
  const bool fait =
      Appliquer([&] { change = ListeCoursOperations::ModifierDureeCours(cours, duree); }) && change;
  WinGrill::ActualiserCoursDansGrilles(cours, true);
  SkinListeCours->Invalider();
  // If the duration box is showing this very course, its list and its bounds are out of date and
  // are rebuilt.
  if (cours == coursDuree_) AfficherDureeCours();
  return fait;
}

// Changes the frequency of a row's course. True means neither refused nor without effect; the list
// is redrawn in either case.
bool TFormCoherenceVariable::ModifierFrequenceLigne(int ligne, std::uint8_t periode,
                                                    std::uint8_t choixSemaine) {
  if (ligne < 1 || ligne > static_cast<int>(listeCours_.size())) return false;
  const std::uint32_t cours = listeCours_[static_cast<std::size_t>(ligne - 1)];
  bool change = false;
  const bool fait = Appliquer([&] {
    change = ListeCoursOperations::ModifierFrequenceCours(cours, periode, choixSemaine);
  }) && change;
  SkinListeCours->Invalider();
  return fait;
}

void TFormCoherenceVariable::SkinButtonSupprimerCoursClick() {
  if (WinFichier::EnConsultation()) return;
  // The numbers are gathered before anything is deleted, as the selection refers to rows and
  // listeCours_ is reduced further down. Selected rows are numbered from 1.
  std::vector<std::uint32_t> choisis;
  for (int i = 1; i <= SkinListeCours->NombreLignesSelectionnees(); ++i) {
    const int ligne = SkinListeCours->LigneSelectionnee(i);
    if (ligne >= 1 && ligne <= static_cast<int>(listeCours_.size()))
      choisis.push_back(listeCours_[static_cast<std::size_t>(ligne - 1)]);
  }
  WinGrill::ActualiserListeCoursDansGrilles(choisis, false);
  Appliquer([&] { ListeCoursOperations::SupprimerCours(choisis); });
  // The courses still there go back into the grids; those gone leave the list.
  std::vector<std::uint32_t> restants;
  // The outcome is read from the base and not from Appliquer, so a partial deletion is handled as
  // well: of three courses chosen with two deleted, the third returns to the grids and stays in
  // the list.
  for (const std::uint32_t c : choisis)
    if (WinCours::ExisteCours(c)) restants.push_back(c);
  WinGrill::ActualiserListeCoursDansGrilles(restants, true);
  std::erase_if(listeCours_, [](std::uint32_t c) { return !WinCours::ExisteCours(c); });
  // The selection is emptied and the row count reset because the remaining courses have moved up;
  // an old selection would point at other courses.
  SkinListeCours->ViderSelection();
  SkinListeCours->InitialiserLignes(static_cast<int>(listeCours_.size()), 0, 0);
  SkinListeCours->Invalider();
  SkinButtonSupprimerCours->setEnabled(false);
}

// Moves the real list and button into a modal dialog instead of building copies, so clicks,
// selection and deletion work there through the same handlers.
void TFormCoherenceVariable::SkinButtonListeCoursClick() {
  // The list and its deletion lent to a dialog of their own, then given back.
  QDialog d(window());
  d.setObjectName(QStringLiteral("DialogueListeCours"));
  d.setWindowTitle(VersQString(Traduire("FicCoherenceVariable_RS_ListeCours")));
  // One row more than the courses, for the title, held between 200 and 450. With rows of 18, 20
  // courses give 18 x 21 + 8 = 386.
  const int hauteur = std::clamp(SkinListeCours->GetDefaultRowHeight() *
                                         (static_cast<int>(listeCours_.size()) + 1) + 8,
                                     200, 450);
  d.resize(400, hauteur + 44);
  SkinListeCours->setParent(&d);
  SkinListeCours->setGeometry(4, 4, 392, hauteur);
  AjusterColonnesCours();
  // Both widgets are shown again after each setParent, here and on the way back, because changing
  // the parent hides them.
  SkinListeCours->show();
  SkinButtonSupprimerCours->setParent(&d);
  SkinButtonSupprimerCours->setGeometry(4, hauteur + 12, 180, 26);
  SkinButtonSupprimerCours->setEnabled(SkinListeCours->NombreLignesSelectionnees() > 0 &&
                                       !WinFichier::EnConsultation());
  SkinButtonSupprimerCours->show();
  auto* fermer = ControlesFiches::Bouton(&d, "BoutonFermer",
                                         Traduire("FicCoherenceVariable_RS_BoutonFermer"),
                                         mrCancel, QRect(296, hauteur + 12, 100, 26));
  fermer->Cancel = true;
  connect(fermer, &QPushButton::clicked, &d, &QDialog::reject);
  d.exec();
  // Must happen before the function ends: the dialog is a local object and would destroy the list
  // and the button with it.
  SkinListeCours->setParent(SkinGroupBoxCours);
  SkinListeCours->show();
  SkinButtonSupprimerCours->setParent(SkinGroupBoxCours);
  SkinButtonSupprimerCours->show();
  // While the list was away the event filter ignored the box's resizes, and the geometry is still
  // the dialog's, so the layout is done again.
  DisposerListeCours();
}

// Fills the duration combo for the failing course. For a child course it is the parent's duration
// that is shown and changed, with the label and the tooltip saying so.
void TFormCoherenceVariable::AfficherDureeCours() {
  // Set to 0 first, so that on the early returns the emptied combo cannot change the course shown
  // before.
  coursDuree_ = 0;
  SkinComboBoxDureeCours->Vider();
  TGardePosition garde(WinCours::Unite());
  if (coursEchec_ == 0 || !WinCours::AllerAuCours(coursEchec_)) return;
  const bool fils = WinCours::Unite().Tampon()->Parente == WinCours::CoursFils;
  LabelDureeCours->setText(
      VersQString(Traduire(fils ? "FicCoherenceVariable_RS_DureePere" : "FicCoherenceVariable_RS_Duree")));
  SkinComboBoxDureeCours->setToolTip(
      fils ? VersQString(Traduire("FicCoherenceVariable_RS_DureeCoursPereNonDiminuable")) : QString());
  if (fils && !WinCours::AllerAuCours(WinCours::Unite().Tampon()->CoursPere)) return;
  // Read from the table after the possible move to the parent: this is the course that
  // SkinComboBoxDureeCoursChange will modify.
  coursDuree_ = WinCours::Unite().NumeroCourant();
  const std::int32_t duree = WinCours::Unite().Tampon()->Duree;
  // From the shortest to the longest the course may take, its own duration
  // always among them.
  dureeMin_ = std::max<std::int32_t>(
      1, std::min<std::int32_t>(
             duree, static_cast<std::int32_t>(WinCours::DureeLimiteCoursCourant(1, false, false))));
  const std::int32_t dureeMax = std::max<std::int32_t>(
      duree, static_cast<std::int32_t>(WinCours::DureeLimiteCoursCourant(1, true, false)));
  RemplirDurees(SkinComboBoxDureeCours, dureeMin_, dureeMax);
  SkinComboBoxDureeCours->SetItemIndex(duree - dureeMin_);
}

// For a course failure only, and if the course still exists, since it may have been deleted from
// the list in the meantime.
QWidget* TFormCoherenceVariable::AfficherCours(QWidget* zone, QWidget* precedent) {
  if (genres_[0] != GenreCoursVerif || coursEchec_ == 0 || !WinCours::ExisteCours(coursEchec_))
    return nullptr;
  AfficherDureeCours();
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  // The flag is offered only if at least one of the base's two recreations is active.
  SkinCheckBoxRecreation->setVisible(infos.RecreationActive[0] != 0 || infos.RecreationActive[1] != 0);
  SkinCheckBoxRecreation->SetCheckedSansNotification(
      WinCours::Unite().Valeur(coursEchec_, &TCours::AvecInterClasse));
  return PlacerGroupe(zone, precedent, SkinGroupBoxModifCours);
}

// Applies the duration chosen for coursDuree_. The combo is rebuilt afterwards in any case: a
// refused change returns to the real duration, and an accepted one may shift the bounds.
void TFormCoherenceVariable::SkinComboBoxDureeCoursChange(int indice) {
  if (indice < 0 || coursDuree_ == 0) return;
  const std::int32_t duree = indice + dureeMin_;
  if (duree != WinCours::Unite().Valeur(coursDuree_, &TCours::Duree)) {
    WinGrill::ActualiserCoursDansGrilles(coursDuree_, false);
    Appliquer([&] { ListeCoursOperations::ModifierDureeCours(coursDuree_, duree); });
    WinGrill::ActualiserCoursDansGrilles(coursDuree_, true);
  }
  AfficherDureeCours();
}

// When the change is not made, the box is set back to the stored flag, without notification so
// that it does not call this method again.
void TFormCoherenceVariable::SkinCheckBoxRecreationClick(bool respecter) {
  // The failing course's own flag, which the box shows.
  if (coursEchec_ != 0 && !WinCours::ModifierAvecInterClasseCours(coursEchec_, respecter))
    SkinCheckBoxRecreation->SetCheckedSansNotification(
        WinCours::Unite().Valeur(coursEchec_, &TCours::AvecInterClasse));
}

// Shows the course list in the room left, or the button that opens it. `largeur` is the visible
// width, and what counts is the part of it to the right of the previous box. With no course there
// is neither.
QWidget* TFormCoherenceVariable::AfficherListeCours(QWidget* zone, QWidget* precedent, int largeur) {
  if (listeCours_.empty()) return nullptr;
  SkinListeCours->ViderSelection();
  SkinListeCours->InitialiserLignes(static_cast<int>(listeCours_.size()), 0, 0);
  SkinListeCours->Invalider();
  SkinButtonSupprimerCours->setEnabled(false);
  const int gauche = precedent != nullptr ? precedent->x() + precedent->width() + 4 : 0;
  // The box takes the whole remaining width: with 900 visible and the previous box ending at 500,
  // it is 900 - 504 = 396 wide, if that exceeds PlaceListeCours.
  if (largeur - gauche > PlaceListeCours) {
    SkinGroupBoxCours->resize(largeur - gauche, SkinGroupBoxCours->height());
    return PlacerGroupe(zone, precedent, SkinGroupBoxCours);
  }
  // Short of room: the button at the foot, right of the unavailability grid.
  QWidget* grille = indisponibilites_ != nullptr &&
                            indisponibilites_->SkinGroupBoxIndispos->parentWidget() == zone
                        ? indisponibilites_->SkinGroupBoxIndispos
                        : nullptr;
  SkinButtonListeCours->setParent(zone);
  SkinButtonListeCours->move(grille != nullptr ? grille->x() + grille->width() + 4 : 0, 0);
  SkinButtonListeCours->show();
  PlacerBoutonListeCours(zone->height());
  // Null although the button is shown: it stands at the foot, under other boxes, and must not
  // serve as `precedent` for the next one.
  return nullptr;
}

// Lays the list out again when its box changes size, but not while the list is lent to the dialog,
// whose geometry would be overwritten. The event is passed on, so the box still handles its own
// resize.
bool TFormCoherenceVariable::eventFilter(QObject* objet, QEvent* e) {
  if (objet == SkinGroupBoxCours && e->type() == QEvent::Resize &&
      SkinListeCours->parentWidget() == SkinGroupBoxCours)
    DisposerListeCours();
  return QWidget::eventFilter(objet, e);
}

void TFormCoherenceVariable::DisposerListeCours() {
  // The list over the box but for the delete button at its foot.
  const QWidget* g = SkinGroupBoxCours;
  // 24 above for the legend and 36 below for the button. In a box 300 high the list is 240 high
  // and ends at 264, the button being at 268. The lower bound of 40 keeps the sizes positive in a
  // tiny box.
  SkinListeCours->setGeometry(10, 24, std::max(40, g->width() - 20),
                              std::max(40, g->height() - 24 - 36));
  SkinButtonSupprimerCours->move(10, std::max(0, g->height() - 32));
  AjusterColonnesCours();
}

// The columns of names share the width the list has beyond its columns'.
void TFormCoherenceVariable::AjusterColonnesCours() {
  // The columns take 360 together, plus the vertical scroll bar and 4 pixels, so that no
  // horizontal scrolling is needed. With a bar of 16 in a list of 580, the surplus is (580 - 380)
  // / 4 = 50 and each of the four columns of names goes from 70 to 120; duration and frequency
  // keep their width.
  int fixe = TXeSkinListe::LargeurAscenseurVertical() + 4;
  for (const TColonneListe& c : ColonnesCours) fixe += c.Largeur;
  const int surplus = std::max(0, SkinListeCours->width() - fixe) / 4;
  for (std::size_t k = 0; k < std::size(ColonnesCours); ++k)
    SkinListeCours->SetLargeurColonneParNom(ColonnesCours[k].Nom,
                                            ColonnesCours[k].Largeur + (k >= 2 ? surplus : 0));
}

// Puts the button at the foot of the area for the height given and shortens the boxes above it. It
// does nothing while the button is hidden or still belongs to this window, so it can be called
// after any resize.
void TFormCoherenceVariable::PlacerBoutonListeCours(int hauteur) {
  QWidget* zone = SkinButtonListeCours->parentWidget();
  if (zone == this || zone == nullptr || SkinButtonListeCours->isHidden()) return;
  constexpr int HauteurBouton = 26;
  SkinButtonListeCours->setGeometry(SkinButtonListeCours->x(), std::max(0, hauteur - HauteurBouton),
                                    SkinButtonListeCours->width(), HauteurBouton);
  // Only the boxes starting at the button's x or further right give up room; those on its left
  // keep their height. For a height of 300 the button is at 274 and these boxes are 270 high.
  // isVisibleTo is used because it also works while the area itself is not on screen yet.
  for (QWidget* g : zone->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (g != SkinButtonListeCours && g->isVisibleTo(zone) && g->x() >= SkinButtonListeCours->x())
      g->resize(g->width(), std::max(0, hauteur - HauteurBouton - 4));
}

namespace FicCoherenceVariable {
// Registers the texts under their keys. The constructor translates its titles while building the
// boxes, so this belongs before the first window is created.
void Initialiser() {
  Traduction::AjouterTextes(TextesFicCoherenceVariable);
}
}  // namespace FicCoherenceVariable

}  // namespace zem
