/*
 * Draws a grid from a TInfosAffichagePreparationRecapitulatifServiceClasse, which holds the rows,
 * columns and cells, through callbacks that look the data up again at paint time. Entering,
 * refreshing, choosing a level and switching a cell all lead to
 * ConstruireListeRecapitulatifServiceClasse, which drops the columns and makes them again. The
 * level lives outside the form, in R::NiveauCourant(), so it outlasts the form; infos_ holds it as
 * its filter, and the two are brought together on entry and when the combo changes. infos_ must
 * exist before the combo or the list is filled. Initialiser hands over the texts and registers the
 * factory of the form.
 */
#include "forecast/ui/FicAffPreparationRecapitulatifServiceClasse.h"

#include <QLabel>

#include <algorithm>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "forecast/ui/FicAffPreparationService.h"
#include "forecast/ui/WinAffPreparationRecapitulatifServiceClasse.h"
#include "framework/Format.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/vclliste.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XeSkinPanel.h"
#include "ui/skin/XebsSkinComboBox.h"

namespace zem {

namespace {

namespace R = WinAffPreparationRecapitulatifServiceClasse;
using Traduction::Traduire;

// The keys must match letter for letter the strings given to Traduire below. The column titles are
// looked up at paint time, so a mistyped key would not show when the form is made.
const Traduction::TTexte TextesRecapitulatif[] = {
    {"FicAffPreparationRecapitulatifServiceClasseTableauRecapitulatif",
     "Tableau récapitulatif des services par classe pour le niveau :"},
    {"FicAffPreparationRecapitulatifServiceClasseTitreListe", "Matières"},
    {"FicAffPreparationRecapitulatifServiceClasseClasse", "Classe"},
    {"FicAffPreparationRecapitulatifServiceClasseReduit", "Réduit"},
    {"FicAffPreparationRecapitulatifServiceClasseDed", "Dédoub."},
    {"FicAffPreparationRecapitulatifServiceAucuneClasse", "Aucune classe n'a de niveau."},
};

// Pixel widths shared by the column width, the header and the cells: first the strip of the
// activity mark, then one slot per kind of duration the column shows. Using the same two numbers
// in the three places keeps the minutes under their sub-titles.
constexpr int MarqueRecapitulatif = 17, CaseRecapitulatif = 50;

TFicheAffPreparationRecapitulatifServiceClasse* ficheRecapitulatif = nullptr;

// Gives an empty text when the record cannot be copied, so such a row is painted with a blank
// subject and keeps its minutes.
std::string LibelleMatiereRecapitulatif(std::uint32_t matiere) {
  TMatiere m{};
  return WinMatiere::Unite().CopierArticle(matiere, &m) ? std::string(m.Libelle.vue()) : std::string();
}

std::string DureeRecapitulatif(std::uint32_t minutes) {
  return TCustomTime::DureeEnChaine(static_cast<std::int32_t>(minutes), false, false);
}

}  // namespace

// The widgets are Qt children of the panel or of its title, so Qt deletes them with the form. The
// list gets no column here, since the columns depend on the level; infos_ stays null until Entrer
// or Actualiser.
TFicheAffPreparationRecapitulatifServiceClasse::TFicheAffPreparationRecapitulatifServiceClasse(
    QWidget* parent)
    : TFormAffichageZEM(parent) {
  setObjectName(QStringLiteral("FicheAffPreparationRecapitulatifServiceClasse"));
  PanelRecapitulatifServiceClasse = new TXeSkinPanel(this);
  PanelRecapitulatifServiceClasse->setObjectName(QStringLiteral("PanelRecapitulatifServiceClasse"));
  DefinirPanneauPrincipal(PanelRecapitulatifServiceClasse);
  // The children have no Qt layout. Disposer places them by hand and must run again when the panel
  // changes size.
  PanelRecapitulatifServiceClasse->OnPreResize = [this](TZemCustomPanel&) { Disposer(); };
  PanelTitreRecapitulatifSericeClasse = new TXeSkinPanelTitre(PanelRecapitulatifServiceClasse);
  PanelTitreRecapitulatifSericeClasse->setObjectName(QStringLiteral("PanelTitreRecapitulatifSericeClasse"));
  ComboNiveau = new TXebsSkinComboBox(PanelTitreRecapitulatifSericeClasse);
  ComboNiveau->setObjectName(QStringLiteral("ComboNiveau"));
  ComboNiveau->OnChange = [this](TXebsSkinComboBox&) { ComboNiveauChange(); };
  ListeRecapitulatifServiceClasse = new TXeSkinListe(PanelRecapitulatifServiceClasse);
  ListeRecapitulatifServiceClasse->setObjectName(QStringLiteral("ListeRecapitulatifServiceClasse"));
  ListeRecapitulatifServiceClasse->SetXeSkinData(Habillage(1));
  // No operation of this form works on selected rows, so the selection is emptied as soon as it is
  // made; a click acts on its one cell through BasculerCellule.
  ListeRecapitulatifServiceClasse->SurSelection = [](TZemCustomList& l) { l.ViderSelection(); };
  ListeRecapitulatifServiceClasse->SurRequeteModification = [](TZemCustomList&, TListCoord) {
    return !WinFichier::EnConsultation();
  };
  PanelDroitGris = new QLabel(PanelRecapitulatifServiceClasse);
  PanelDroitGris->setObjectName(QStringLiteral("PanelDroitGris"));
  PanelDroitGris->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
  PanelDroitGris->hide();
  ficheRecapitulatif = this;
}

TFicheAffPreparationRecapitulatifServiceClasse::~TFicheAffPreparationRecapitulatifServiceClasse() {
  if (ficheRecapitulatif == this) ficheRecapitulatif = nullptr;
}

// The order counts. infos_ must hold the current level before RemplirComboNiveau reads its filter,
// and the combo may still change that filter before Actualiser rereads the data and draws it.
void TFicheAffPreparationRecapitulatifServiceClasse::Entrer() {
  // The menus read which display is current (nothing is extracted from it).
  WinAffichage::EtatAffichages.RecapitulatifServicesClasse = true;
  std::string titre = TitreAvecRessource(std::string(), 1, std::string());
  titre += " - ";
  titre += Traduire("FicAffPreparationRecapitulatifServiceClasseTableauRecapitulatif");
  // Disposer measures this caption to place the combo after it, so the caption is set before
  // Actualiser, which ends in Disposer.
  PanelTitreRecapitulatifSericeClasse->SetCaption(titre);
  // The level chosen last, here or by showing one formation.
  if (!infos_)
    infos_ = std::make_unique<TInfosAffichagePreparationRecapitulatifServiceClasse>(R::NiveauCourant());
  else if (infos_->Filtre() != R::NiveauCourant())
    infos_->ChangerFiltre(R::NiveauCourant());
  RemplirComboNiveau();
  Actualiser(0);
}

void TFicheAffPreparationRecapitulatifServiceClasse::Sortir() {
  WinAffichage::EtatAffichages.RecapitulatifServicesClasse = false;
}

// Ignores the mode. Without an earlier Entrer, infos_ starts on level 0. Reconstruire comes first
// because the columns are made from its result, and Disposer last because the list's width follows
// from the new columns.
void TFicheAffPreparationRecapitulatifServiceClasse::Actualiser(std::int32_t) {
  if (!infos_) infos_ = std::make_unique<TInfosAffichagePreparationRecapitulatifServiceClasse>(0);
  infos_->Reconstruire();
  ConstruireListeRecapitulatifServiceClasse();
  Disposer();
}

std::int32_t TFicheAffPreparationRecapitulatifServiceClasse::GetTailleNecessaire(
    const TypeTailleAffichage& taille) {
  QFont police = ListeRecapitulatifServiceClasse->font();
  // Qt refuses a point size of zero or less, hence the floor of 1.
  police.setPointSize(std::max(taille.TaillePolice, 1));
  ListeRecapitulatifServiceClasse->setFont(police);
  // The canvas has a Police of its own beside the widget's font, so the size goes to both.
  ListeRecapitulatifServiceClasse->GetCanvas().Police.setPointSize(std::max(taille.TaillePolice, 1));
  return 0;
}

// Reads infos_ without a test, so the caller must have made it. If the filter is no longer among
// the levels offered, the first one replaces it: filter 7 with levels 3 and 5 becomes 3. With no
// level at all the filter is left as it is and a message takes the place of the list.
void TFicheAffPreparationRecapitulatifServiceClasse::RemplirComboNiveau() {
  ComboNiveau->Vider();
  const auto entrees = R::EntreesNiveaux();
  std::uint32_t filtre = infos_->Filtre();
  const bool present = std::any_of(entrees.begin(), entrees.end(),
                                   [&](const auto& e) { return e.first == filtre; });
  if (!present && !entrees.empty()) {
    // No class without level is shown any more: the first level.
    filtre = entrees.front().first;
    infos_->ChangerFiltre(filtre);
  }
  // Written back after the replacement above, so that the next Entrer compares its filter with the
  // level really shown.
  R::NiveauCourant() = filtre;
  for (const auto& [niveau, libelle] : entrees) {
    // The level travels in the value of the item and not in its position: ComboNiveauChange reads
    // it back with Valeur.
    const int i = ComboNiveau->AjouterElement(libelle, static_cast<std::intptr_t>(niveau));
    if (niveau == filtre) ComboNiveau->SetItemIndex(i);
  }
  const bool vide = entrees.empty();
  PanelDroitGris->setText(vide ? VersQString(Traduire("FicAffPreparationRecapitulatifServiceAucuneClasse"))
                               : QString());
  PanelDroitGris->setVisible(vide);
  ListeRecapitulatifServiceClasse->setVisible(!vide);
}

// A negative index means that nothing is chosen. Choosing the same level again leaves the filter
// alone but still makes the list again.
void TFicheAffPreparationRecapitulatifServiceClasse::ComboNiveauChange() {
  const int i = ComboNiveau->ItemIndex();
  if (i < 0 || !infos_) return;
  const auto niveau = static_cast<std::uint32_t>(ComboNiveau->Valeur(i));
  if (niveau != infos_->Filtre()) infos_->ChangerFiltre(niveau);
  R::NiveauCourant() = niveau;
  ConstruireListeRecapitulatifServiceClasse();
  Disposer();
}

void TFicheAffPreparationRecapitulatifServiceClasse::ConstruireListeRecapitulatifServiceClasse() {
  TXeSkinListe* l = ListeRecapitulatifServiceClasse;
  // The paint callbacks keep this raw pointer after the method has returned. It stays good because
  // infos_ is created once and then changed in place by ChangerFiltre and Reconstruire. If the
  // object were ever replaced, the columns would have to be made again before the next paint.
  const auto* infos = infos_.get();
  l->SupprimerColonnes();
  l->AjouterColonne(
      "1", 200,
      [](TZemCustomList& liste, int, int, TListZemDrawState, const QRect& r) {
        TCanevas& cv = liste.Canvas();
        cv.Police.setBold(true);
        cv.EcrireTexteCellule(r, 3, 2, Traduire("FicAffPreparationRecapitulatifServiceClasseTitreListe"),
                              DT_CENTER);
      },
      {},
      [infos](TZemCustomList& liste, int, int ligne, TListZemDrawState, const QRect& r) {
        // The list counts its header row, the data does not: with one fixed row, list row 3 is
        // data row 2.
        const int k = ligne - liste.FixedRows();
        if (!infos || k < 0 || k >= static_cast<int>(infos->Lignes().size())) return;
        const TLigneRecapitulatifServices& x = infos->Lignes()[static_cast<std::size_t>(k)];
        TCanevas& cv = liste.Canvas();
        // The right end of the cell is kept for the election mode: of the 200 pixels of the
        // column, the subject gets 180.
        cv.EcrireTexteCellule(QRect(r.left(), r.top(), r.width() - 20, r.height()), 3, 2,
                              LibelleMatiereRecapitulatif(x.Matiere), DT_LEFT);
        cv.EcrireTexteCellule(QRect(r.right() - 20, r.top(), 20, r.height()), 1, 2,
                              R::TexteModalite(x.ModaliteDElection), DT_LEFT);
      },
      {}, "");
  for (std::size_t c = 0; c < infos->Colonnes().size(); ++c) {
    // A copy, because the callbacks below outlive this loop and must not refer to an element of a
    // vector that infos_ may fill again.
    const TColonneRecapitulatif colonne = infos->Colonnes()[c];
    int drapeaux = 0;
    for (const std::uint8_t d : {RecapClasse, RecapReduite, RecapDedoublee})
      if (colonne.Drapeaux & d) ++drapeaux;
    // All three flags give 17 + 3 * 50 = 167, one flag gives 67. A column without a flag would be
    // 17 wide and is raised to 67, which leaves room for the class name.
    const int largeur = std::max(MarqueRecapitulatif + CaseRecapitulatif * drapeaux, 67);
    // The names of the columns are numbers. The subjects have "1", so the class of index 0 is "2".
    l->AjouterColonne(
        Format("%d", static_cast<std::int64_t>(c + 2)), largeur,
        [colonne](TZemCustomList& liste, int, int, TListZemDrawState, const QRect& r) {
          TCanevas& cv = liste.Canvas();
          // The header is two lines high, as set at the end of this method: the class name fills
          // the upper half, the sub-titles the lower one.
          const int demi = r.height() / 2;
          cv.Police.setBold(true);
          cv.EcrireTexteCellule(QRect(r.left(), r.top(), r.width(), demi), 1, 2,
                                WinClasse::NomClasse(colonne.Classe), DT_CENTER);
          cv.Police.setBold(false);
          int x = r.left() + MarqueRecapitulatif;
          // A flag that is not set takes no slot. With the whole class and the halved one but no
          // reduced, "Classe" starts at 17 and "Dédoub." at 67. The cell callback goes through the
          // flags in the same order, so a change here must be made there too.
          for (const auto& [d, cle] : {std::pair{RecapClasse, "FicAffPreparationRecapitulatifServiceClasseClasse"},
                                       std::pair{RecapReduite, "FicAffPreparationRecapitulatifServiceClasseReduit"},
                                       std::pair{RecapDedoublee, "FicAffPreparationRecapitulatifServiceClasseDed"}})
            if (colonne.Drapeaux & d) {
              cv.EcrireTexteCellule(QRect(x, r.top() + demi, CaseRecapitulatif, r.height() - demi), 1, 2,
                                    Traduire(cle), DT_RIGHT);
              x += CaseRecapitulatif;
            }
        },
        {},
        [infos, c, colonne](TZemCustomList& liste, int, int ligne, TListZemDrawState, const QRect& r) {
          const int k = ligne - liste.FixedRows();
          TCanevas& cv = liste.Canvas();
          // Stays null for the header row, without infos_, or when Cellule has nothing for this
          // row and class. Such a cell is filled with the secondary colour and gets neither mark
          // nor minutes.
          const TCelluleRecapitulatif* cell = k >= 0 && infos ? infos->Cellule(static_cast<std::size_t>(k), c) : nullptr;
          if (!cell) {
            cv.CouleurPinceau = TXeSkinListe::CouleurSecondaire(&liste);
            cv.RemplirRect(r);
            return;
          }
          // A mark of the state, then the minutes under their sub-titles.
          FicAffPreparationService::DessinerMarqueActivation(
              cv, QRect(r.left(), r.top(), MarqueRecapitulatif, r.height()), cell->Actif, 2);
          if (!cell->Actif) cv.CouleurPolice = clGray;
          int x = r.left() + MarqueRecapitulatif;
          for (const auto& [d, minutes] : {std::pair{RecapClasse, cell->DureeClasse},
                                           std::pair{RecapReduite, cell->DureeReduite},
                                           std::pair{RecapDedoublee, cell->DureeDedoublee}}) {
            if (!(colonne.Drapeaux & d)) continue;
            cv.Police.setBold(d == RecapClasse);
            // A zero duration is left blank but its slot is still passed over. With 0 for the
            // class and 60 for the reduced one, the hour is written at 67, under its own
            // sub-title, and not at 17.
            if (minutes != 0)
              cv.EcrireTexteCellule(QRect(x, r.top(), CaseRecapitulatif, r.height()), 3, 2, DureeRecapitulatif(minutes), DT_RIGHT);
            x += CaseRecapitulatif;
          }
        },
        [this, c](TZemCustomList& liste, int, int ligne, bool& chainer, TypeToucheDeValidation&) {
          chainer = false;
          // A click on the header row gives 0 - 1 = -1, which BasculerCellule refuses.
          BasculerCellule(ligne - liste.FixedRows(), static_cast<int>(c));
        },
        "");
  }
  TListOptions options = l->GetOptions();
  for (TListOption x : {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine}) options.Inclure(x);
  l->SetOptions(options);
  TZemOptions o = l->GetZemOptions();
  // Read again whenever the list is built, so a change to or from consultation takes effect at the
  // next refresh.
  WinFichier::EnConsultation() ? o.Exclure(AvecModification) : o.Inclure(AvecModification);
  l->SetZemOptions(o);
  l->SetDefaultRowHeight(WinAffichage::TailleCourante.HauteurLigne);
  l->SetFixedRows(1);
  // Without classes the subjects are the sole column, and it is left unfixed so that the list is
  // never made of fixed columns alone.
  l->SetFixedCols(infos->Colonnes().empty() ? 0 : 1);
  l->InitialiserLignes(static_cast<int>(infos->Lignes().size()), 1, 0);
  l->SetRowHeights(0, 2 * WinAffichage::TailleCourante.HauteurLigne);
  l->Invalider();
}

// Negative indexes are refused before the casts, since -1 turned into a std::size_t would become a
// huge index. When infos_ reports no change, nothing is redrawn.
void TFicheAffPreparationRecapitulatifServiceClasse::BasculerCellule(int ligne, int colonne) {
  if (!infos_ || ligne < 0 || colonne < 0 || WinFichier::EnConsultation()) return;
  TXeSkinListe* l = ListeRecapitulatifServiceClasse;
  // Kept because the list is about to be made again; put back at the end, so the user stays where
  // he clicked.
  const int haut = l->GetTopRow(), gauche = l->GetLeftCol();
  if (!infos_->BasculerCellule(static_cast<std::size_t>(ligne), static_cast<std::size_t>(colonne)))
    return;
  WinAffichage::ActualiserAffichage(false, 0, 0, 0);
  ConstruireListeRecapitulatifServiceClasse();
  l->SetTopRow(haut);
  l->SetLeftCol(gauche);
}

void TFicheAffPreparationRecapitulatifServiceClasse::Disposer() {
  QWidget* p = PanelRecapitulatifServiceClasse;
  const int titre = std::max(PanelTitreRecapitulatifSericeClasse->sizeHint().height(), 26);
  PanelTitreRecapitulatifSericeClasse->setGeometry(0, 0, p->width(), titre);
  const QFontMetrics fm(PanelTitreRecapitulatifSericeClasse->font());
  // The combo follows the caption by 30 pixels but stays 160 from the right edge. With a caption
  // of 500, a panel of 800 puts it at 530 and one of 600 at 440; a panel narrower than 160 puts it
  // at 0.
  const int x = std::min(fm.horizontalAdvance(VersQString(PanelTitreRecapitulatifSericeClasse->GetCaption())) + 30,
                         std::max(p->width() - 160, 0));
  ComboNiveau->setGeometry(x, (titre - 22) / 2, 150, 22);
  const int haut = titre + 5;
  // The list is no wider than its columns need. The message is placed from this width too, 10
  // pixels to the right of the list.
  const int largeur = std::min(ListeRecapitulatifServiceClasse->LargeurNecessaire(), p->width());
  ListeRecapitulatifServiceClasse->setGeometry(0, haut, largeur, std::max(p->height() - haut, 0));
  PanelDroitGris->setGeometry(largeur + 10, haut + 10, std::max(p->width() - largeur - 20, 300), 24);
}

namespace FicAffPreparationRecapitulatifServiceClasse {

// The texts are added before the factory is registered, so they are known by the time a form can
// be made. The form shares "PREP" and "SPC" with the services display, which is registered under
// "SERV".
void Initialiser() {
  Traduction::AjouterTextes(TextesRecapitulatif);
  WinArborescenceZEM::EnregistrerFiche("PREP", "SPC", "RECAP",
                                       {"TFicheAffPreparationRecapitulatifServiceClasse",
                                        [] { return new TFicheAffPreparationRecapitulatifServiceClasse; }});
}

}  // namespace FicAffPreparationRecapitulatifServiceClasse
}  // namespace zem
