/*
 * Shows the partitions of the selected class and the parts of the chosen partition in two lists,
 * where both can be created, renamed and deleted, with the students of a selected part below.
 * Actualiser sets classe_ and calls RemplirPartitions, which calls RemplirParties; a selection in
 * the first list enters halfway, through ChoisirPartition. Rows are turned into numbers by
 * position in partitions_ and parties_, so the vectors and the row counts change together. Classes
 * dropped on the parts list become parts, and parts dropped on the classes list become classes.
 */
#include "ui/groups/FicAffParties.h"

#include <QLabel>
#include <QResizeEvent>

#include <algorithm>
#include <array>
#include <utility>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "framework/Traduction.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinPartieDeClasse.h"
#include "store/Traces.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/SaisiesChamps.h"
#include "ui/courses/DessinsContraintes.h"
#include "ui/groups/FicAffEleves.h"
#include "ui/groups/WinAffPartition.h"
#include "ui/lists/WinCustomFicheListe.h"
#include "ui/lists/WinResso.h"
#include "ui/resources/classes/WinAffClasse.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace AP = WinAffPartition;
using DessinsContraintes::Consultation;
using DessinsContraintes::Ecrire;

const Traduction::TTexte TextesAffParties[] = {
    {"FicAffPartiesTitre", "Parties de classe"},
    {"FicAffPartiesMessageParties", "Sélectionnez une classe dans la liste des classes."},
    {"FicAffPartiesPartitions", "Partitions"},
    {"WinConstParties", "Parties"},
    {"FicAffPartiesCreationCourt", "Nouveau"},
    {"FicAffPartiesCreationLongPartition", "Nouvelle partition"},
    {"FicAffPartiesCreationLongPartie", "Nouvelle partie"},
    {"FicAffPartiesNom", "Nom"},
    {"FicAffPartiesEff", "Effectif"},
    {"FicAffPartiesEffSaisi", "Eff. saisi"},
    {"FicAffPartiesEffEleve", "Élèves"},
    {"FicAffPartiesNomPartition", "Le nom de la partition"},
    {"FicAffPartiesNomPartiesDivision", "Le nom de la partie"},
    {"FicAffPartiesEffSaisiPartiesDivision", "L'effectif saisi de la partie"},
    {"FicAffPartiesEffElevePartiesDivision", "Le nombre d'élèves de la partie"},
};

constexpr int LargeurPartition = 184, LargeurNomPartie = 150, LargeurEffectif = 90,
              LargeurEleves = 50, HauteurTitre = 20, Marge = 6;
// Indexed by display width from 1 to 7, less one. From the fourth width on, the display asks for
// markedly more room: 470 against 320.
constexpr std::array<std::int32_t, 7> TaillesNecessaires = {310, 310, 320, 470, 550, 550, 550};

// The list of one of the two windows: a creation row outside consultation.
TXeSkinListe* Liste(QWidget* parent, const char* nom, const char* creationLong) {
  DessinsContraintes::TListe d;
  d.Nom = nom;
  d.Creation = true;
  d.CreationCourt = Traduire("FicAffPartiesCreationCourt");
  d.CreationLong = Traduire(creationLong);
  // The title row is fixed, and so is the creation row below it. In consultation there is no
  // creation row, and data starts one line higher.
  d.LignesFixes = Consultation() ? 1 : 2;
  TXeSkinListe* l = DessinsContraintes::CreerListe(parent, d);
  // A double click types over a cell.
  if (!Consultation()) {
    TZemOptions o = l->GetZemOptions();
    o.Inclure(AvecModification);
    l->SetZemOptions(o);
  }
  return l;
}

TXeSkinPanelTitre* Titre(QWidget* parent, const char* nom, TypeTitre type) {
  auto* t = new TXeSkinPanelTitre(parent);
  t->setObjectName(QLatin1String(nom));
  t->SetTypeTitre(type);
  t->SetBoutonFermer(false);
  return t;
}

// The row (from 1) of a data cell, 0 for the creation row.
int RangDeLigne(const TZemCustomList& l, int ligne) {
  return ligne == l.FixedRows() - 1 && !Consultation() ? 0 : ligne - l.FixedRows() + 1;
}

}  // namespace

namespace FicAffParties {

// Several items may be selected: the first one counts. Kind 2 is a class and is also the starting
// value, so a list without a converter is read as holding class numbers. A selected part has kind
// 3 and gives 0, as does a number that is no longer in the table of classes.
std::uint32_t ClasseSelectionnee() {
  const TypeInfosListe& infos = WinAffichage::InfosListe(3);
  if (infos.Selection.Nombre == 0) return 0;
  std::uint32_t numero = infos.Selection.Valeur(1), genre = 2;
  if (infos.ElementVersRessource && !infos.ElementVersRessource(numero, numero, genre)) return 0;
  return (genre & 0x7F) == 2 && numero != 0 && WinClasse::Unite().Existe(numero) ? numero : 0;
}

}  // namespace FicAffParties

// The panels must be built before the form is resized, because the resize handler lays them out.
TFicheAffParties::TFicheAffParties(QWidget* parent) : TFormAffichageZEM(parent) {
  setObjectName(QStringLiteral("FicheAffParties"));
  setWindowTitle(VersQString(Traduire("FicAffPartiesTitre")));
  RemplacerInstance(FicAffParties::FicheAffParties);
  Construire();
  DefinirPanneauPrincipal(PanelParties);
  resize(550, 500);
}

TFicheAffParties::~TFicheAffParties() {
  FermerEleves();
  // Another form may have taken this one's place in the shared pointer; it must then keep it.
  if (FicAffParties::FicheAffParties == this) FicAffParties::FicheAffParties = nullptr;
}

void TFicheAffParties::FermerEleves() { FicAffEleves::Fermer(eleves_); }

// The first selected row decides, and no row, or a row without a part, closes the students.
// Disposer must follow in both cases, since the lists take half the height with students below and
// the full height without.
void TFicheAffParties::ChoisirParties() {
  TXeSkinListe& l = *ListePartiesDivision;
  const std::uint32_t p =
      l.NombreLignesSelectionnees() > 0 ? PartieDuRang(l.LigneSelectionnee(1)) : 0;
  // The students of the part, with students managed, below the lists.
  if (p == 0 || !ElevesGeres()) {
    FermerEleves();
  } else {
    FicAffEleves::MontrerDans(eleves_, 3, PanelParties, 3, p);
  }
  Disposer();
}

// Read from the base's preferences at each call, so the titles, the students' column and the
// students' display follow the setting without a copy to keep in step.
bool TFicheAffParties::ElevesGeres() const {
  return WinPreference::InfosBaseCourante().GererEleves != 0;
}

void TFicheAffParties::Construire() {
  PanelParties = new QWidget(this);
  PanelParties->setObjectName(QStringLiteral("PanelParties"));
  PanelMessageParties = new QLabel(PanelParties);
  PanelMessageParties->setObjectName(QStringLiteral("PanelMessageParties"));
  PanelMessageParties->setAlignment(Qt::AlignCenter);
  PanelMessageParties->setWordWrap(true);
  PanelMessageParties->setText(VersQString(Traduire("FicAffPartiesMessageParties")));
  PanelTitreParties = Titre(PanelParties, "PanelTitreParties", TT_Principal);

  PanelFenetrePartitions = new QWidget(PanelParties);
  PanelFenetrePartitions->setObjectName(QStringLiteral("PanelFenetrePartitions"));
  PanelTitrePartitions = Titre(PanelFenetrePartitions, "PanelTitrePartitions", TT_Secondaire);
  PanelTitrePartitions->SetCaption(Traduire("FicAffPartiesPartitions"));
  ListePartitions = Liste(PanelFenetrePartitions, "ListePartitions",
                          "FicAffPartiesCreationLongPartition");

  PanelFenetreParties = new QWidget(PanelParties);
  PanelFenetreParties->setObjectName(QStringLiteral("PanelFenetreParties"));
  PanelTitrePartiesDivision =
      Titre(PanelFenetreParties, "PanelTitrePartiesDivision", TT_Secondaire);
  ListePartiesDivision = Liste(PanelFenetreParties, "ListePartiesDivision",
                               "FicAffPartiesCreationLongPartie");

  const auto titre = [this](const char* cle, std::uint32_t format) -> TProcDessinColonne {
    return [this, cle, format](TZemCustomList& li, int, int, TListZemDrawState, const QRect& r) {
      const char* k = cle;
      // The typed head count is told apart from the students' count.
      if (std::string(cle) == "FicAffPartiesEff" && ElevesGeres()) k = "FicAffPartiesEffSaisi";
      Ecrire(li, r, Traduire(k), format, true);
    };
  };
  // An entry over a cell, then the edit given the text typed.
  const auto edition = [](int longueur, Saisies::TTypeSaisie type,
                          std::function<std::string(int rang)> initial,
                          std::function<void(int rang, const std::string&)> valider)
      -> TProcEditionColonne {
    // Everything is captured by copy: the two functions given are arguments of a call that has
    // returned long before a cell is edited.
    return [=](TZemCustomList& l, int col, int ligne, bool& continuer,
               TypeToucheDeValidation& touche) {
      continuer = false;
      if (Consultation()) return;
      const int rang = RangDeLigne(l, ligne);
      std::string texte = initial(rang);
      // False means that no text was entered, and the cell is then left as it was. Otherwise the
      // text goes to the edit function with the row found before the entry opened.
      if (!Saisies::SaisirTexteCelluleListe(l, type, col, ligne, longueur, true, false, nullptr,
                                            touche, texte))
        return;
      valider(rang, texte);
    };
  };

  ListePartitions->AjouterColonne(
      "1", LargeurPartition, titre("FicAffPartiesNom", DT_LEFT), nullptr,
      [this](TZemCustomList& li, int, int ligne, TListZemDrawState, const QRect& r) {
        li.Canvas().RemplirRect(r);
        Ecrire(li, r, TextePartition(ligne - li.FixedRows() + 1), DT_LEFT);
      },
      edition(12, Saisies::stChaine,
              [this](int rang) { return rang == 0 ? std::string() : TextePartition(rang); },
              [this](int rang, const std::string& t) { SaisirNomPartition(rang, t); }),
      Traduire("FicAffPartiesNomPartition"));
  ListePartitions->SetOrdreSaisie(1, 1);
  ListePartitions->SurSelection = [this](TZemCustomList& li) {
    // Without a selected row the rank is 0, which PartitionDuRang turns into no partition, and the
    // parts' window is hidden.
    ChoisirPartition(li.NombreLignesSelectionnees() > 0 ? li.LigneSelectionnee(1) : 0);
  };
  ListePartitions->SurSuppression = [this](TZemCustomList&) { SupprimerPartitionSelectionnee(); };

  const auto cellulePartie = [this](int colonne) -> TProcDessinColonne {
    return [this, colonne](TZemCustomList& li, int, int ligne, TListZemDrawState,
                           const QRect& r) {
      const int rang = ligne - li.FixedRows() + 1;
      // The students' count is worked out, not typed: shaded.
      if (colonne == 3 && !li.EstSelectionnee(rang))
        li.Canvas().CouleurPinceau = TXeSkinListe::CouleurSecondaire(&li);
      li.Canvas().RemplirRect(r);
      Ecrire(li, r, TextePartie(rang, colonne), colonne == 1 ? DT_LEFT : DT_RIGHT);
    };
  };
  ListePartiesDivision->AjouterColonne(
      "1", LargeurNomPartie, titre("FicAffPartiesNom", DT_LEFT), nullptr, cellulePartie(1),
      edition(16, Saisies::stChaine,
              [this](int rang) { return rang == 0 ? std::string() : TextePartie(rang, 1); },
              [this](int rang, const std::string& t) { SaisirNomPartie(rang, t); }),
      Traduire("FicAffPartiesNomPartiesDivision"));
  ListePartiesDivision->AjouterColonne(
      "2", LargeurEffectif, titre("FicAffPartiesEff", DT_RIGHT), nullptr, cellulePartie(2),
      edition(3, Saisies::stEntier,
              [this](int rang) {
                // TextePartie draws a head count of 0 as a dash, which is no number: the entry
                // opens empty instead.
                const std::string t = TextePartie(rang, 2);
                return t == "-" ? std::string() : t;
              },
              [this](int rang, const std::string& t) { SaisirEffectifPartie(rang, t); }),
      Traduire("FicAffPartiesEffSaisiPartiesDivision"));
  // No edit procedure is given, so the students' count cannot be typed over, and the entry order
  // below leaves this column out.
  ListePartiesDivision->AjouterColonne("3", LargeurEleves, titre("FicAffPartiesEffEleve", DT_RIGHT),
                                       nullptr, cellulePartie(3), nullptr,
                                       Traduire("FicAffPartiesEffElevePartiesDivision"));
  ListePartiesDivision->SetOrdreSaisie(1, 1);
  ListePartiesDivision->SetOrdreSaisie(2, 2);
  ListePartiesDivision->SurSuppression = [this](TZemCustomList&) { SupprimerPartieSelectionnee(); };
  ListePartiesDivision->SurSelection = [this](TZemCustomList&) { ChoisirParties(); };
  // A part dragged (Ctrl+Alt) onto the classes list becomes a class.
  if (!Consultation()) {
    TZemOptions o = ListePartiesDivision->GetZemOptions();
    o.Inclure(AvecDeplacement);
    ListePartiesDivision->SetZemOptions(o);
  }
  // Remembers the part under the pointer when the drag is asked for, because the selection or the
  // rows may differ by the time of the drop. The creation row has rank 0, hence no part, and
  // refuses the drag.
  ListePartiesDivision->SurRequeteDeplacement = [this](TZemCustomList& l, TListCoord cellule) {
    partieDeplacee_ = Consultation() ? 0 : PartieDuRang(cellule.Y - l.FixedRows() + 1);
    return partieDeplacee_ != 0;
  };
  ListePartiesDivision->SurDeplacement = [this](TZemCustomList& l, Qt::MouseButton, TShiftState,
                                                int x, int y) {
    // Taking the part and clearing the member in one step means that a drop is handled once and a
    // later drag starts with nothing left over.
    const std::uint32_t partie = std::exchange(partieDeplacee_, 0);
    // The drop point is relative to this list, but the target is another one: screen coordinates
    // are what the two have in common.
    const QPoint ecran = l.viewport()->mapToGlobal(QPoint(x, y));
    if (partie != 0) DeposerPartie(partie, ecran.x(), ecran.y());
  };

  PanelTitreParties->hide();
  PanelFenetrePartitions->hide();
  PanelFenetreParties->hide();
}

// Ranks count from 1. The creation row and a rank past the end give 0, which is the number for no
// partition throughout this form.
std::uint32_t TFicheAffParties::PartitionDuRang(int rang) const {
  return rang >= 1 && static_cast<std::size_t>(rang) <= partitions_.size()
             ? partitions_[static_cast<std::size_t>(rang - 1)]
             : 0;
}

std::uint32_t TFicheAffParties::PartieDuRang(int rang) const {
  return rang >= 1 && static_cast<std::size_t>(rang) <= parties_.size()
             ? parties_[static_cast<std::size_t>(rang - 1)]
             : 0;
}

std::string TFicheAffParties::TextePartition(int rang) const {
  const std::uint32_t p = PartitionDuRang(rang);
  return p ? WinPartition::Unite().Valeur(p, &TPartition::Nom) : std::string();
}

// An empty text stands for a row without a part, a dash for a head count that was not typed. The
// students are counted from the relations at each call, so the column needs no refresh of a stored
// figure.
std::string TFicheAffParties::TextePartie(int rang, int colonne) const {
  const std::uint32_t p = PartieDuRang(rang);
  if (p == 0) return {};
  if (colonne == 1) return WinPartieDeClasse::Unite().Valeur(p, &TPartieDeClasse::Nom);
  if (colonne == 2) {
    const std::int32_t e = WinPartieDeClasse::Unite().Valeur(p, &TPartieDeClasse::Effectif);
    return e == 0 ? "-" : std::to_string(e);
  }
  return std::to_string(WinRelationRessourceEleve::ElevesDeLaRessource(3, p).size());
}

void TFicheAffParties::Entrer() { Actualiser(0); }

// Moving classes is forbidden again first, because the option is set on the classes list, which
// outlives this display. Zeroing classe_ and partition_ makes the next entry start without a
// chosen partition.
void TFicheAffParties::Sortir() {
  PermettreDeplacementClasses(false);
  FermerEleves();
  partitions_.clear();
  parties_.clear();
  classe_ = partition_ = 0;
}

void TFicheAffParties::Actualiser(std::int32_t) {
  const std::uint32_t classe = FicAffParties::ClasseSelectionnee();
  // A refresh on the same class keeps the chosen partition; another class drops it, as the number
  // belongs to the former class.
  if (classe != classe_) partition_ = 0;
  classe_ = classe;
  if (classe == 0) {
    partitions_.clear();
    parties_.clear();
    PanelMessageParties->show();
    PanelTitreParties->hide();
    PanelFenetrePartitions->hide();
    PanelFenetreParties->hide();
    return;
  }
  PanelTitreParties->SetCaption(TitreAvecRessource(
      WinClasse::Unite().Valeur(classe, &TClasse::Nom), 1, std::string()));
  PanelMessageParties->hide();
  PanelTitreParties->show();
  PanelFenetrePartitions->show();
  RemplirPartitions();
  Disposer();
}

// Reads the partitions again and keeps the chosen one if it is still among them. One deleted
// meanwhile is no longer found, and partition_ falls back to 0, which hides the parts.
void TFicheAffParties::RemplirPartitions() {
  TXeSkinListe& l = *ListePartitions;
  partitions_ = AP::PartitionsDeLaClasse(classe_);
  if (std::find(partitions_.begin(), partitions_.end(), partition_) == partitions_.end())
    partition_ = 0;
  // The list's selection event is the user's: not raised while refilling.
  auto surSelection = std::move(l.SurSelection);
  // A moved-from std::function may still hold something callable, so it is emptied explicitly
  // before the selection is touched.
  l.SurSelection = nullptr;
  l.ViderSelection();
  l.SetRowCount(l.GetFixedRows() + static_cast<int>(partitions_.size()));
  // Positions count from 0 and rows from 1: the partition at position 2 is selected on row 3.
  for (std::size_t i = 0; i < partitions_.size(); ++i)
    if (partitions_[i] == partition_) l.SelectionnerLigne(static_cast<int>(i) + 1);
  l.SurSelection = std::move(surSelection);
  l.Invalider();
  // With the selection event silenced, nothing else would bring the parts in line with partition_,
  // so they are refilled directly.
  RemplirParties();
}

// Unlike RemplirPartitions, this leaves the first list alone: it is called from that list's own
// selection event. Disposer follows because the parts' window may have appeared or gone.
void TFicheAffParties::ChoisirPartition(int rang) {
  partition_ = PartitionDuRang(rang);
  RemplirParties();
  Disposer();
}

void TFicheAffParties::RemplirParties() {
  TXeSkinListe& l = *ListePartiesDivision;
  // A class can only be dropped into a partition, so the classes list lets its rows be dragged
  // while one is chosen and not otherwise.
  PermettreDeplacementClasses(partition_ != 0);
  // No part selected once the rows are made again.
  FermerEleves();
  if (partition_ == 0) {
    parties_.clear();
    l.SetRowCount(l.GetFixedRows());
    PanelFenetreParties->hide();
    return;
  }
  WinPartition::Unite().AllerA(partition_);
  // A partition named "LV2" gives the title "LV2 - Parties".
  std::string titre = WinPartition::Unite().Valeur(partition_, &TPartition::Nom);
  titre += " - ";
  titre += Traduire("WinConstParties");
  PanelTitrePartiesDivision->SetCaption(titre);
  parties_ = AP::PartiesDeLaPartition(partition_);
  l.ViderSelection();
  l.SetRowCount(l.GetFixedRows() + static_cast<int>(parties_.size()));
  // The column is hidden rather than left out, so its name and procedures stay valid if students
  // are managed later.
  l.AfficherColonneParNom("3", ElevesGeres());
  l.Invalider();
  PanelFenetreParties->show();
}

// Rank 0 creates a partition, another rank renames its own. A refused name returns before anything
// is refilled, so the list stays as it was.
void TFicheAffParties::SaisirNomPartition(int rang, const std::string& nom) {
  if (rang == 0) {
    std::uint32_t p = 0;
    if (AP::CreerPartitionDeLaClasse(classe_, nom, p) != AP::TRefusNom::Aucun) return;
    // Chosen before the refill, so that RemplirPartitions finds the new partition, selects its row
    // and opens its parts.
    partition_ = p;
  } else if (const std::uint32_t p = PartitionDuRang(rang); p != 0) {
    if (AP::RenommerPartition(p, nom) != AP::TRefusNom::Aucun) return;
  }
  RemplirPartitions();
  Disposer();
}

// Needs a chosen partition, as a new part is created in it. A refused name leaves both lists
// untouched.
void TFicheAffParties::SaisirNomPartie(int rang, const std::string& nom) {
  if (partition_ == 0) return;
  if (rang == 0) {
    std::uint32_t p = 0;
    if (AP::CreerPartieDeLaPartition(partition_, nom, p) != AP::TRefusNom::Aucun) return;
  } else if (const std::uint32_t p = PartieDuRang(rang); p != 0) {
    if (AP::RenommerPartie(p, nom) != AP::TRefusNom::Aucun) return;
  }
  // The classes list shows the parts under their class.
  WinAffichage::ActualiserAffichage(true, 0, 0, 0);
  RemplirParties();
}

// The creation row is ignored here: a part comes into being by its name, not by its head count.
void TFicheAffParties::SaisirEffectifPartie(int rang, const std::string& texte) {
  const std::uint32_t p = PartieDuRang(rang);
  if (p == 0) return;
  const std::uint32_t classe = WinPartieDeClasse::Unite().Valeur(p, &TPartieDeClasse::Classe);
  // An element of the classes list packs the class in the low 16 bits and the part above them:
  // class 5 and part 3 give 3 * 65536 + 5 = 196613. The base is reported modified only if the call
  // says that the count changed.
  if (WinAffClasse::ModifierEffectifElement(classe | (p << 16), texte))
    WinFichier::SignalerBaseModifiee();
  // Refilled even when the text was not accepted, so that the cell shows what the table holds.
  RemplirParties();
}

void TFicheAffParties::SupprimerPartitionSelectionnee() {
  if (Consultation()) return;
  TXeSkinListe& l = *ListePartitions;
  const std::uint32_t p =
      l.NombreLignesSelectionnees() > 0 ? PartitionDuRang(l.LigneSelectionnee(1)) : 0;
  // If the deletion does not take place, the choice and both lists stay as they are.
  if (p == 0 || !AP::SupprimerPartition(p)) return;
  // Cleared before the refresh and the refill, so that neither looks for the deleted partition.
  partition_ = 0;
  WinAffichage::ActualiserAffichage(true, 0, 0, 0);
  RemplirPartitions();
  Disposer();
}

void TFicheAffParties::SupprimerPartieSelectionnee() {
  if (Consultation()) return;
  TXeSkinListe& l = *ListePartiesDivision;
  const std::uint32_t p =
      l.NombreLignesSelectionnees() > 0 ? PartieDuRang(l.LigneSelectionnee(1)) : 0;
  if (p == 0) return;
  // The class must be read before the deletion, while the part still has its record.
  const std::uint32_t classe = WinPartieDeClasse::Unite().Valeur(p, &TPartieDeClasse::Classe);
  TListeNumeros elements{};
  Traces::InitialiserListe(elements);
  // The deletion takes a list of elements in the classes list's packed form, so the single part is
  // put into one. The list is initialised before the insertion and released once the call is over.
  Traces::InsererTrie(classe | (p << 16), elements);
  WinAffClasse::SupprimerElementsClasses(elements);
  Traces::LibererListe(elements);
  RemplirParties();
}

// Works on the options of the classes list, not on a list of this form. That list may not exist,
// in which case nothing is done. Consultation mode removes the option even when the caller allows
// the move.
void TFicheAffParties::PermettreDeplacementClasses(bool permis) {
  const auto liste = WinAffichage::InfosListe(3).Liste;
  TXeSkinListe* l = liste ? liste->RecupereListe() : nullptr;
  if (!l) return;
  TZemOptions o = l->GetZemOptions();
  if (permis && !Consultation())
    o.Inclure(AvecDeplacement);
  else
    o.Exclure(AvecDeplacement);
  l->SetZemOptions(o);
}

namespace {

// Whether a point of the screen lies over a list shown.
bool PointSurListe(const TXeSkinListe* l, int xEcran, int yEcran) {
  // A null or hidden list never contains the point. The point is converted to the list's own
  // coordinates, in which its rectangle starts at 0, 0.
  return l && l->isVisible() && l->rect().contains(l->mapFromGlobal(QPoint(xEcran, yEcran)));
}

}  // namespace

// Called through the hook set in Initialiser with a class and a screen point. False means that the
// drop does not concern this form: consultation, no class or partition chosen, the parts' window
// hidden, or a point outside the parts list. True means that the drop was taken here.
bool TFicheAffParties::DeposerClasse(std::uint32_t classe, int xEcran, int yEcran) {
  if (Consultation() || classe_ == 0 || partition_ == 0 || !PanelFenetreParties->isVisible() ||
      !PointSurListe(ListePartiesDivision, xEcran, yEcran))
    return false;
  const std::uint32_t cible = classe_, partition = partition_;
  WinResso::TransformerClasseEnPartie(classe, cible, partition);
  // The class shown keeps its partition chosen, with the new part in it.
  Actualiser(0);
  return true;
}

// The counterpart of DeposerClasse. The target is whichever list is current at the moment of the
// drop, so its kind is asked for rather than fixed. The refresh afterwards reads the parts again,
// the dropped one included in the change.
bool TFicheAffParties::DeposerPartie(std::uint32_t partie, int xEcran, int yEcran) {
  const auto liste = WinAffichage::InfosListe(WinAffichage::GenreListeCourante()).Liste;
  if (Consultation() || !liste || !PointSurListe(liste->RecupereListe(), xEcran, yEcran))
    return false;
  WinResso::TransformerPartieEnClasse(partie);
  Actualiser(0);
  return true;
}

std::int32_t TFicheAffParties::GetTailleNecessaire(const TypeTailleAffichage& taille) {
  // A width outside 1 to 7 is brought to the nearest end: 0 gives 310, 4 gives 470 and 9 gives
  // 550.
  return TaillesNecessaires[static_cast<std::size_t>(std::clamp(taille.IndiceLargeur, 1, 7) - 1)];
}

void TFicheAffParties::DefinirEmplacement(const TypeTailleAffichage& taille,
                                          const TRectAffichage& rect) {
  TFormAffichageZEM::DefinirEmplacement(taille, rect);
  // Placed after the base class's own placement, because the layout is worked out from the size
  // the panel has by then.
  Disposer();
}

void TFicheAffParties::resizeEvent(QResizeEvent* e) {
  TFormAffichageZEM::resizeEvent(e);
  // Only a detached panel follows this form's size; an attached one is not resized from here.
  if (!EstAttache()) PanelParties->setGeometry(rect());
  Disposer();
}

// Places everything from the panel's present size. It has to run again whenever the columns shown,
// the windows shown or the students' display change, since the widths and heights are derived from
// them.
void TFicheAffParties::Disposer() {
  const int hauteur = PanelParties->height(), largeur = PanelParties->width();
  PanelMessageParties->setGeometry(0, 0, largeur, hauteur);
  PanelTitreParties->setGeometry(0, 0, largeur, HauteurTitre);
  const int haut = HauteurTitre + Marge;
  const int h = std::max(hauteur - haut, 0);
  // Each window as wide as its columns, their lines and the scroll bar.
  const auto largeurListe = [](TXeSkinListe* l, int colonnes) {
    int w = 24;
    for (int c = 0; c < colonnes; ++c) w += l->ListeInterne()->GetColWidths(c) + 1;
    return w;
  };
  // A partition column of 184 gives 24 + 185 = 209. A narrower panel limits it to its own width.
  const int w1 = std::min(largeurListe(ListePartitions, 1), largeur);
  // With the students below, the lists down to half the panel's height.
  const int hListes = eleves_ ? std::max(hauteur / 2 - haut, 0) : h;
  PanelFenetrePartitions->setGeometry(0, haut, w1, hListes);
  PanelTitrePartitions->setGeometry(0, 0, w1, HauteurTitre);
  ListePartitions->setGeometry(0, HauteurTitre + 2, w1, std::max(hListes - HauteurTitre - 2, 0));
  const int x2 = w1 + Marge;
  // What is left beside the first window limits the second. In a panel 200 wide the first takes
  // 200, the second would start at 206 with -6 left, and its width becomes 0.
  const int w2 = std::max(
      std::min(largeurListe(ListePartiesDivision, ListePartiesDivision->GetColCount()),
               largeur - x2),
      0);
  PanelFenetreParties->setGeometry(x2, haut, w2, hListes);
  PanelTitrePartiesDivision->setGeometry(0, 0, w2, HauteurTitre);
  ListePartiesDivision->setGeometry(0, HauteurTitre + 2, w2, std::max(hListes - HauteurTitre - 2, 0));
  if (eleves_) {
    // With the 500 high panel above, the students start at 26 + 224 + 6 = 256 and get the
    // remaining 244.
    const int y = haut + hListes + Marge;
    eleves_->PanelEleves->setGeometry(0, y, largeur, std::max(hauteur - y, 0));
    eleves_->Disposer();
  }
}

namespace FicAffParties {

void Initialiser() {
  Traduction::AjouterTextes(TextesAffParties);
  // The hook looks at the shared pointer at each drop, so it may be set before a form exists;
  // without one it answers false.
  WinCustomFicheListe::Services.DeposerClasseDansParties = [](std::uint32_t classe, int x, int y) {
    return FicheAffParties && FicheAffParties->DeposerClasse(classe, x, y);
  };
  WinArborescenceZEM::EnregistrerFiche("ZEM", "CLA", "LISTE",
                                       {"TFicheAffParties", [] { return new TFicheAffParties; }});
}

void Finaliser() {
  // The hook is removed before the form is deleted, so that no drop can reach a form being
  // destroyed.
  WinCustomFicheListe::Services.DeposerClasseDansParties = nullptr;
  delete FicheAffParties;
  FicheAffParties = nullptr;
}

}  // namespace FicAffParties
}  // namespace zem
