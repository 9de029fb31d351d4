/*
 * Shows what the chosen levels cost in hours: a main list with a row per subject or sub-family and
 * a column per level, and under it a two-row list of totals. Actualiser drives it all: it tidies
 * the chosen levels, refills the criteria, computes Cout, rebuilds the columns, then lays the
 * sheet out. The column painters keep no figures; they ask Cout for each text as they draw. The
 * level and family choices live in WinCoutStructurePRV, and the criteria handlers change them
 * before calling Actualiser again.
 */
#include "forecast/ui/FicCoutStructurePRV.h"

#include <QFont>
#include <QLabel>

#include <algorithm>
#include <string>

#include "app/noyau/WinArborescenceZEM.h"
#include "forecast/ui/FicNiveauxStructurePRV.h"
#include "forecast/ui/FicStructurePRV.h"
#include "forecast/ui/WinCoutStructurePRV.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/relations/WinPreference.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "ui/controls/vclliste.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XeSkinPanel.h"
#include "ui/skin/XebsSkinComboBox.h"

namespace zem {

namespace {

namespace C = WinCoutStructurePRV;
using Traduction::Traduire;

// The captions whose keys start with FicStructurePRV (configuration hint, calculation mode) are
// used by this sheet too but are not added by this table.
const Traduction::TTexte TextesCoutStructurePRV[] = {
    {"FicCoutStructurePRVTitre", "Coûts"},
    {"FicCoutStructurePRVMessageFond",
     "Aucun besoin pour les niveaux choisis : choisissez des niveaux dont les formations ont des "
     "services."},
    {"FicCoutStructurePRVChoixNiveaux", "Niveaux"},
    {"FicCoutStructurePRVChoixFamille", "Regrouper par famille"},
    {"FicCoutStructurePRVBulleNiveaux", "Choisir les niveaux"},
    {"FicCoutStructurePRVNiveau", "Niveau"},
    {"FicCoutStructurePRVNbEleves", "Nombre d'élèves"},
    {"FicCoutStructurePRVNbClasses", "Nombre de classes"},
    {"FicCoutStructurePRVEffMoy", "Effectif moyen"},
    {"FicCoutStructurePRVTotal", "Total"},
    {"FicCoutStructurePRVTotalHeures", "Total des heures"},
    {"FicCoutStructurePRVHPE", "Heures par élève"},
};

// Title rows of the main list: level, students, classes, average size. The painters subtract it to
// find a data row, so it must match the number of titles they draw.
constexpr int LignesTitreCout = 4;
const char* const ColonneTotal = "Total";

// The font is copied, changed and assigned back. The canvas keeps it from one cell to the next, so
// a painter that sets bold has to clear it before returning.
void GrasCout(TCanevas& cv, bool gras) {
  QFont f = cv.Police;
  f.setBold(gras);
  cv.Police = f;
}

// The totals colours: colour 6 of the list's set, white bold text.
void CouleursTotaux(TZemCustomList& l, TCanevas& cv) {
  cv.CouleurPinceau = CouleurDuJeu(TXeSkinListe::JeuxCouleursDeListe(&l), 6);
  cv.CouleurPolice = clWhite;
  GrasCout(cv, true);
}

}  // namespace

TFicheCoutStructurePRV::TFicheCoutStructurePRV(QWidget* parent) : TFormAffichageZEM(parent) {
  // Held true while the widgets are built, so a change of the family combo is not taken for a
  // user's choice.
  remplissage_ = true;
  setWindowTitle(VersQString(Traduire("FicCoutStructurePRVTitre")));
  ParClasse = WinPreference::InfosBaseCourante().PrevisionParClasses != 0;
  // Must exist before the resize handler is set, because Retaillage reads the number of levels
  // from it.
  Cout = std::make_unique<TCoutStructure>();
  PanelCoutStructurePRV = new TXeSkinPanel(this);
  PanelCoutStructurePRV->setObjectName(QStringLiteral("PanelCoutStructurePRV"));
  DefinirPanneauPrincipal(PanelCoutStructurePRV);
  PanelTitre = new TXeSkinPanelTitre(PanelCoutStructurePRV);
  PanelTitre->setObjectName(QStringLiteral("PanelTitre"));
  PanelTitre->SetBoutonFermer(false);
  PanelTitre->SetBoutonConfiguration(true);
  PanelTitre->SetBulleConfiguration(Traduire("FicStructurePRVConfiguration"));
  PanelTitre->OnConfigurationClick = [this] { PanelTitreConfigurationClick(); };

  PanelCriteres = new QWidget(PanelCoutStructurePRV);
  PanelCriteres->setObjectName(QStringLiteral("PanelCriteres"));
  GroupBoxNiveaux = new TXeSkinGroupBox(PanelCriteres);
  GroupBoxNiveaux->setObjectName(QStringLiteral("GroupBoxNiveaux"));
  GroupBoxNiveaux->SetCaption(" " + Traduire("FicCoutStructurePRVChoixNiveaux"));
  LabelNiveaux = new QLabel(GroupBoxNiveaux);
  LabelNiveaux->setObjectName(QStringLiteral("LabelNiveaux"));
  BtnNiveaux = new TXeFlatBoutonImage(GroupBoxNiveaux);
  BtnNiveaux->setObjectName(QStringLiteral("BtnNiveaux"));
  BtnNiveaux->ChargerGlyphe("Btn3Points");
  BtnNiveaux->setToolTip(VersQString(Traduire("FicCoutStructurePRVBulleNiveaux")));
  QObject::connect(BtnNiveaux, &QAbstractButton::clicked, this, [this] { BtnNiveauxClick(); });
  GroupBoxFamilles = new TXeSkinGroupBox(PanelCriteres);
  GroupBoxFamilles->setObjectName(QStringLiteral("GroupBoxFamilles"));
  GroupBoxFamilles->SetCaption(" " + Traduire("FicCoutStructurePRVChoixFamille"));
  ComboFamilles = new TXebsSkinComboBox(GroupBoxFamilles);
  ComboFamilles->setObjectName(QStringLiteral("ComboFamilles"));
  ComboFamilles->OnChange = [this](TXebsSkinComboBox&) { ComboFamillesChange(); };

  PanelListesOuMessage = new QWidget(PanelCoutStructurePRV);
  PanelListesOuMessage->setObjectName(QStringLiteral("PanelListesOuMessage"));
  LabelMessage = new QLabel(PanelListesOuMessage);
  LabelMessage->setObjectName(QStringLiteral("LabelMessage"));
  LabelMessage->setText(VersQString(Traduire("FicCoutStructurePRVMessageFond")));
  LabelMessage->setWordWrap(true);
  LabelMessage->setAlignment(Qt::AlignCenter);
  PanelListes = new QWidget(PanelListesOuMessage);
  PanelListes->setObjectName(QStringLiteral("PanelListes"));
  ListeCoutStructure = new TXeSkinListe(PanelListes);
  ListeCoutStructure->setObjectName(QStringLiteral("ListeCoutStructure"));
  ListeCoutStructure->SetXeSkinData(Habillage(1));
  ListeTotauxVert = new TXeSkinListe(PanelListes);
  ListeTotauxVert->setObjectName(QStringLiteral("ListeTotauxVert"));
  ListeTotauxVert->SetXeSkinData(Habillage(1));
  for (TXeSkinListe* l : {ListeCoutStructure, ListeTotauxVert}) {
    TZemCustomList& interne = *l->ListeInterne();
    interne.SurAccederAuPremier = [](TZemCustomList&, TListCoord) { return true; };
    interne.SurAvancer = [](TZemCustomList&, TListCoord) { return true; };
    l->SetDefaultRowHeight(19);
    // The options are read, completed and set back, so those the list already had are kept.
    TListOptions options = l->GetOptions();
    for (TListOption o : {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine}) options.Inclure(o);
    l->SetOptions(options);
  }
  ListeCoutStructure->SetScrollBars(TScrollStyle::ssBoth);
  // The totals list has no bars of its own: its first visible column is set from the main list.
  ListeTotauxVert->SetScrollBars(TScrollStyle::ssNone);
  ListeCoutStructure->ShowHint = true;
  // The level columns scroll together.
  ListeCoutStructure->OnTopLeftChanged = [this](TZemCustomList&) {
    ListeTotauxVert->SetLeftCol(ListeCoutStructure->GetLeftCol());
  };
  // Only the subject column has a hint. A row with no subject label gives its sub-family's name;
  // another gives the label, a blank and the text of its modality.
  ListeCoutStructure->SurAccederHint = [this](TXeSkinListe& l, int colonne, int ligne) -> std::string {
    if (l.NomColonne(colonne) != "1") return {};
    const auto r = static_cast<std::size_t>(std::max(ligne, 0));
    std::string t = Cout->LibelleMatiereLigne(r);
    if (t.empty()) return Cout->NomSousFamilleLigne(r);
    t += " ";
    t += Cout->TexteModaliteCout(r);
    return t;
  };
  ListeCoutStructure->SurAutoriserHint = [](TXeSkinListe&, int, const std::string& nom) { return nom == "1"; };
  // The panel calls this as it is resized; Actualiser also calls it, since the layout depends on
  // the number of levels and rows.
  PanelCoutStructurePRV->OnPreResize = [this](TZemCustomPanel&) { Retaillage(); };
  RemplacerInstance(FicCoutStructurePRV::FicheCoutStructurePRV);
  remplissage_ = false;
}

// The shared pointer is cleared only if it still designates this sheet; otherwise it would erase
// the one that took its place.
TFicheCoutStructurePRV::~TFicheCoutStructurePRV() {
  if (FicCoutStructurePRV::FicheCoutStructurePRV == this) FicCoutStructurePRV::FicheCoutStructurePRV = nullptr;
}

// The part in brackets tells the mode, by class or by formation, so this is called again wherever
// ParClasse is read anew.
void TFicheCoutStructurePRV::AfficherTitreCout() {
  PanelTitre->SetCaption(Format("%s (%s)", TitreAvecRessource({}, 0, {}),
                                Traduire(ParClasse ? "FicStructurePRVTitreSelonClasse"
                                                   : "FicStructurePRVTitreSelonMef")));
}

void TFicheCoutStructurePRV::Entrer() {
  ParClasse = WinPreference::InfosBaseCourante().PrevisionParClasses != 0;
  AfficherTitreCout();
  Actualiser(0);
}

// Empties the figures on leaving; Entrer computes them again through Actualiser.
void TFicheCoutStructurePRV::Sortir() { Cout->Vider(); }

// The order matters: levels are tidied before being shown and copied into Cout, and the columns
// are defined after Calculer because their number comes from it. With no data the old columns
// stay, hidden behind the message.
void TFicheCoutStructurePRV::Actualiser(std::int32_t) {
  C::NettoyerNiveauxChoisis();
  InitialiserLabelNiveauxChoisis();
  RemplirEtInitialiserComboFamilles();
  Cout->NiveauxCalcules = C::NiveauxChoisis;
  Cout->FamilleCalculee = C::FamilleChoisie;
  Cout->Calculer(ParClasse);
  const bool avec = Cout->AvecDonnees();
  PanelListes->setVisible(avec);
  LabelMessage->setVisible(!avec);
  if (avec) DefinirColonnesCout();
  Retaillage();
}

void TFicheCoutStructurePRV::InitialiserLabelNiveauxChoisis() {
  LabelNiveaux->setText(VersQString(C::TexteNiveauxChoisis()));
}

// The combo is emptied and refilled under remplissage_; without it a notification during the
// filling would come back to Actualiser, which calls this. The previous value is restored rather
// than false, so a caller that had set the flag keeps it.
void TFicheCoutStructurePRV::RemplirEtInitialiserComboFamilles() {
  const bool avant = remplissage_;
  remplissage_ = true;
  ComboFamilles->Vider();
  const std::vector<C::TElementFamille> elements = C::ElementsFamilles();
  for (const C::TElementFamille& e : elements)
    ComboFamilles->AjouterElement(e.Texte, static_cast<std::intptr_t>(e.Famille));
  const std::size_t i = C::IndiceFamilleChoisie(elements);
  // With a single entry there is nothing to choose, so the combo is disabled.
  ComboFamilles->setEnabled(elements.size() >= 2);
  ComboFamilles->SetItemIndex(static_cast<int>(i));
  remplissage_ = avant;
}

void TFicheCoutStructurePRV::ComboFamillesChange() {
  if (remplissage_) return;
  const int i = ComboFamilles->ItemIndex();
  // The first entry, or no entry at all, gives 0, no particular family; from index 1 the entry's
  // own value is the family.
  C::FamilleChoisie = i <= 0 ? 0 : static_cast<std::uint32_t>(ComboFamilles->Valeur(i));
  Actualiser(0);
}

void TFicheCoutStructurePRV::BtnNiveauxClick() {
  // The whole sheet is computed again only when the choice of levels was accepted.
  if (FicNiveauxStructurePRV::ChoisirNiveaux(GroupBoxNiveaux)) Actualiser(0);
}

void TFicheCoutStructurePRV::PanelTitreConfigurationClick() {
  // The test of consultation comes first, so the mode box does not even open there. The new mode
  // is then read back from the base's preferences, as ChoisirModeDeCalcul only tells whether one
  // was chosen.
  if (WinFichier::EnConsultation() || !FicStructurePRV::ChoisirModeDeCalcul()) return;
  ParClasse = WinPreference::InfosBaseCourante().PrevisionParClasses != 0;
  AfficherTitreCout();
  Actualiser(0);
}

// Rebuilds both lists from the levels just computed. A level does not have the same column name in
// each: level k is "k+2" above and "k+1" below, so level 1 is "3" and "2". Retaillage finds the
// columns by these names, which must change in both places together. The positions do agree, which
// lets the two lists share their first visible column.
void TFicheCoutStructurePRV::DefinirColonnesCout() {
  TXeSkinListe& l = *ListeCoutStructure;
  l.SupprimerColonnes();
  l.ViderSelection();
  l.SetFixedRows(LignesTitreCout);
  const std::size_t niveaux = Cout->Niveaux().size();
  // Column "1": the subjects, their titles below the level's captions.
  const TProcDessinColonne matiere =
      [this](TZemCustomList& li, int, int ligne, TListZemDrawState etat, const QRect& rect) {
        TCanevas& cv = li.Canvas();
        if (ligne < LignesTitreCout) {
          static const char* const cles[] = {"FicCoutStructurePRVNiveau", "FicCoutStructurePRVNbEleves",
                                             "FicCoutStructurePRVNbClasses", "FicCoutStructurePRVEffMoy"};
          if (ligne == 0) {
            cv.CouleurPinceau = CouleurDuJeu(TXeSkinListe::JeuxCouleursDeListe(&li), 0);
            cv.CouleurPolice = CouleurDuJeu(TXeSkinListe::JeuxCouleursDeListe(&li), 5);
            GrasCout(cv, true);
          } else {
            CouleursTotaux(li, cv);
          }
          cv.EcrireTexteCellule(rect, 2, 2, Traduire(cles[ligne]), DT_LEFT);
          GrasCout(cv, false);
          return;
        }
        // Data rows count from 1 after the titles: list row 4 gives r = 1 and row 6 gives r = 3,
        // whose line is Lignes()[2]. A row beyond the computed lines draws nothing.
        const auto r = static_cast<std::size_t>(ligne - LignesTitreCout + 1);
        if (r > Cout->Lignes().size()) return;
        const TLigneCout& x = Cout->Lignes()[r - 1];
        const bool selection = etat.Contient(gdSelected);
        cv.CouleurPinceau = selection ? li.CouleurSelection()
                                      : CouleurDuJeu(TXeSkinListe::JeuxCouleursDeListe(&li), 0);
        cv.CouleurPolice = selection ? clHighlightText : clBlack;
        // A sub-family row shows its name alone, in bold, without band or modality.
        if (x.EstSousFamille()) {
          GrasCout(cv, true);
          cv.EcrireTexteCellule(rect, 2, 2, Cout->NomSousFamilleLigne(r), DT_LEFT);
          GrasCout(cv, false);
          return;
        }
        QRect texte = rect;
        if (x.ASousFamille()) {
          // A band at the left ties the subjects of one sub-family together.
          const TColor fond = cv.CouleurPinceau;
          cv.CouleurPinceau = CouleurDuJeu(TXeSkinListe::JeuxCouleursDeListe(&li), 6);
          QRect bande(rect.left(), rect.top() - 2, 15, rect.height() + 2);
          // Lignes()[r] is the next line, r counting from 1. When it belongs to the same
          // sub-family the band goes down one more pixel, to join that of the row below; on the
          // last line the size test avoids reading past the end.
          if (r < Cout->Lignes().size() && Cout->Lignes()[r].Cle.RangSousFamille == x.Cle.RangSousFamille)
            bande.setBottom(bande.bottom() + 1);
          cv.RemplirRect(bande);
          cv.CouleurCrayon = clWhite;
          cv.Ligne(QPoint(bande.left(), bande.top()), QPoint(bande.left(), bande.bottom()));
          // The cell's own background is put back, or the texts that follow would be drawn on the
          // band's colour.
          cv.CouleurPinceau = fond;
          texte.setLeft(rect.left() + 16);
        }
        GrasCout(cv, !x.ASousFamille());
        QRect libelle = texte;
        // The last 20 pixels are kept for the modality. In a cell from 0 to 169 with a band, the
        // label takes 16 to 149 and the modality 150 to 169; max keeps the edge from passing left
        // of the text.
        libelle.setRight(std::max(texte.right() - 20, texte.left()));
        cv.EcrireTexteCellule(libelle, 2, 2, Cout->LibelleMatiereLigne(r), DT_LEFT);
        QRect modalite = texte;
        modalite.setLeft(libelle.right() + 1);
        cv.EcrireTexteCellule(modalite, 0, 2, Cout->TexteModaliteCout(r), DT_LEFT);
        // The separator is drawn after the texts, on the pixel between the band and the label, so
        // their background cannot cover it.
        if (x.ASousFamille()) {
          cv.CouleurCrayon = clSilver;
          cv.Ligne(QPoint(texte.left() - 1, rect.top()), QPoint(texte.left() - 1, rect.bottom()));
        }
        GrasCout(cv, false);
      };
  // The same painter is passed twice: it separates titles from data by the row number itself.
  l.AjouterColonne("1", 170, matiere, {}, matiere, {}, {});
  // A column per level: its caption, students, classes and average size in
  // the titles, its needs below.
  for (std::size_t k = 1; k <= niveaux; ++k) {
    const TProcDessinColonne niveau =
        [this, k](TZemCustomList& li, int, int ligne, TListZemDrawState etat, const QRect& rect) {
          TCanevas& cv = li.Canvas();
          if (ligne < LignesTitreCout) {
            std::string t;
            std::uint32_t format = DT_RIGHT;
            if (ligne == 0) {
              cv.CouleurPinceau = CouleurDuJeu(TXeSkinListe::JeuxCouleursDeListe(&li), 0);
              cv.CouleurPolice = CouleurDuJeu(TXeSkinListe::JeuxCouleursDeListe(&li), 5);
              GrasCout(cv, true);
              t = Cout->LibelleNiveauCout(k);
              format = DT_CENTER;
            } else {
              CouleursTotaux(li, cv);
              t = ligne == 1 ? Cout->TexteNbEleves(k)
                             : ligne == 2 ? Cout->TexteNbClasses(k) : Cout->TexteEffectifMoyen(k);
            }
            cv.EcrireTexteCellule(rect, 2, 2, t, format);
            GrasCout(cv, false);
            return;
          }
          const auto r = static_cast<std::size_t>(ligne - LignesTitreCout + 1);
          if (r > Cout->Lignes().size()) return;
          const TLigneCout& x = Cout->Lignes()[r - 1];
          // In a selected row the canvas colours are left as they are, where the subject column
          // sets them itself.
          if (!etat.Contient(gdSelected)) {
            cv.CouleurPinceau = TXeSkinListe::CouleurSecondaire(&li);
            cv.CouleurPolice = clBlack;
          }
          // Plain text is for subjects inside a sub-family; sub-family rows and subjects outside
          // one are bold, so the rows that add up stand out.
          GrasCout(cv, !(x.ASousFamille() && !x.EstSousFamille()));
          cv.EcrireTexteCellule(rect, 2, 2, Cout->TexteCellule(r, k), DT_RIGHT);
          GrasCout(cv, false);
        };
    l.AjouterColonne(std::to_string(k + 2), 70, niveau, {}, niveau, {}, {});
  }
  // The row totals.
  const TProcDessinColonne total =
      [this](TZemCustomList& li, int, int ligne, TListZemDrawState etat, const QRect& rect) {
        TCanevas& cv = li.Canvas();
        // The totals colours stay even on a selected row; the selection is shown there by a line
        // along the top and the bottom of the cell.
        CouleursTotaux(li, cv);
        if (ligne < LignesTitreCout) {
          std::string t;
          std::uint32_t format = DT_RIGHT;
          if (ligne == 0) {
            t = Traduire("FicCoutStructurePRVTotal");
            format = DT_CENTER;
          } else {
            t = ligne == 1 ? Cout->TexteTotalEleves()
                           : ligne == 2 ? Cout->TexteTotalClasses() : Cout->TexteEffectifMoyenGeneral();
          }
          cv.EcrireTexteCellule(rect, 2, 2, t, format);
          GrasCout(cv, false);
          return;
        }
        const auto r = static_cast<std::size_t>(ligne - LignesTitreCout + 1);
        if (r > Cout->Lignes().size()) return;
        const TLigneCout& x = Cout->Lignes()[r - 1];
        GrasCout(cv, !(x.ASousFamille() && !x.EstSousFamille()));
        cv.EcrireTexteCellule(rect, 2, 2, Cout->TexteTotalLigne(r), DT_RIGHT);
        if (etat.Contient(gdSelected)) {
          cv.CouleurCrayon = li.CouleurSelection();
          cv.Ligne(rect.topLeft(), rect.topRight());
          cv.Ligne(rect.bottomLeft(), rect.bottomRight());
        }
        GrasCout(cv, false);
      };
  l.AjouterColonne(ColonneTotal, 70, total, {}, total, {}, {});
  l.SetFixedCols(1);
  // The count is brought back to the titles before the rows are given, so a refresh does not build
  // on those of the previous computation.
  l.SetRowCount(LignesTitreCout);
  l.InitialiserLignes(static_cast<int>(Cout->Lignes().size()), 0, 0);

  // Below: each level's hours and hours per student, the whole at the right.
  TXeSkinListe& t = *ListeTotauxVert;
  t.SupprimerColonnes();
  t.SetFixedRows(0);
  // k = 0 is the caption column, 1 to niveaux the levels, and niveaux + 1 the general total. With
  // three levels the names are "1", "2", "3", "4" and "Total", against "1", "3", "4", "5" and
  // "Total" in the main list.
  for (std::size_t k = 0; k <= niveaux + 1; ++k) {
    const std::string nom = k == 0 ? std::string("1") : k <= niveaux ? std::to_string(k + 1) : ColonneTotal;
    t.AjouterColonne(
        nom, k == 0 ? 170 : 70, {}, {},
        [this, k, niveaux](TZemCustomList& li, int, int ligne, TListZemDrawState, const QRect& rect) {
          TCanevas& cv = li.Canvas();
          CouleursTotaux(li, cv);
          std::string texte;
          std::uint32_t format = DT_RIGHT;
          if (k == 0) {
            texte = Traduire(ligne == 0 ? "FicCoutStructurePRVTotalHeures" : "FicCoutStructurePRVHPE");
            format = DT_LEFT;
          } else if (k <= niveaux) {
            texte = ligne == 0 ? Cout->TexteTotalNiveau(k) : Cout->TexteHPENiveau(k);
          } else {
            texte = ligne == 0 ? Cout->TexteTotalHeuresGeneral() : Cout->TexteHPEGeneral();
          }
          cv.EcrireTexteCellule(rect, 2, 2, texte, format);
          GrasCout(cv, false);
        },
        {}, {});
  }
  t.SetFixedCols(1);
  t.SetRowCount(0);
  // Two rows, which Retaillage counts on for the list's height.
  t.InitialiserLignes(2, 0, 0);
}

// Places everything by hand from the panel's size. The title and the criteria take a fixed height,
// so the lists or the message start at 22 + 4 + 50 + 4 = 80. The max calls keep widths and heights
// from going negative in a very small window.
void TFicheCoutStructurePRV::Retaillage() {
  const int largeur = PanelCoutStructurePRV->width(), hauteur = PanelCoutStructurePRV->height();
  const int ht = 22, hc = 50;
  PanelTitre->setGeometry(0, 2, std::max(largeur - 4, 300), ht);
  PanelCriteres->setGeometry(0, ht + 4, std::max(largeur, 0), hc);
  GroupBoxNiveaux->setGeometry(8, 2, 220, hc - 4);
  LabelNiveaux->setGeometry(10, 20, 170, 20);
  BtnNiveaux->setGeometry(188, 18, 24, 22);
  GroupBoxFamilles->setGeometry(240, 2, 220, hc - 4);
  ComboFamilles->setGeometry(10, 18, 200, 22);
  const int haut = ht + 4 + hc + 4;
  PanelListesOuMessage->setGeometry(0, haut, std::max(largeur, 0), std::max(hauteur - haut, 0));
  const int lp = PanelListesOuMessage->width(), hp = PanelListesOuMessage->height();
  // isVisibleTo tells whether the message is to be shown in its panel even if the sheet itself is
  // not yet on screen. The message is then centred and the lists, which have nothing to show, are
  // left alone.
  if (!PanelListes->isVisible() && LabelMessage->isVisibleTo(PanelListesOuMessage)) {
    const int w = std::min(LabelMessage->sizeHint().width(), std::max(lp - 20, 0));
    const int h = LabelMessage->heightForWidth(w) > 0 ? LabelMessage->heightForWidth(w) : 20;
    LabelMessage->setGeometry((lp - w) / 2, std::max((hp - h) / 2, 0), w, h);
    return;
  }
  PanelListes->setGeometry(0, 0, lp, hp);
  // The level columns share the room left, between 50 and 100 pixels.
  const std::size_t niveaux = Cout->Niveaux().size();
  const int rangee = ListeCoutStructure->GetDefaultRowHeight();
  const int disponible = lp - 16 - TXeSkinListe::LargeurAscenseurVertical() - 170 - 70;
  // With 528 pixels available, six levels get 87 each; three would get 175 and are held to 100,
  // twelve would get 43 and are raised to 50, the main list then scrolling sideways. The test of
  // zero avoids a division by zero.
  const int w = niveaux == 0 ? 50
                             : std::clamp(disponible / static_cast<int>(niveaux) - 1, 50, 100);
  for (std::size_t k = 1; k <= niveaux; ++k) {
    // Widths are set before the list is asked for the room it needs, since that answer depends on
    // them.
    ListeCoutStructure->SetLargeurColonneParNom(std::to_string(k + 2), w);
    ListeTotauxVert->SetLargeurColonneParNom(std::to_string(k + 1), w);
  }
  // Two rows of 19 and 6 pixels give 44. In a panel 400 high the main list then gets at most 400 -
  // 8 - 44 - 4 = 344, so the totals stay on screen however many subjects there are.
  const int hTotaux = 2 * rangee + 6;
  const int hMax = std::max(hp - 8 - hTotaux - 4, 0);
  const int hListe = std::min(ListeCoutStructure->HauteurNecessaire(), hMax);
  const int lListe = std::min(ListeCoutStructure->LargeurNecessaire(), std::max(lp - 16, 0));
  ListeCoutStructure->setGeometry(8, 8, lListe, hListe);
  // A list cut in height loses the width of its vertical bar. The totals list, which has none, is
  // narrowed by as much so that both show the same columns.
  const bool ascenseur = hListe < ListeCoutStructure->HauteurNecessaire();
  ListeTotauxVert->setGeometry(
      8, 8 + hListe, std::max(lListe - (ascenseur ? TXeSkinListe::LargeurAscenseurVertical() : 0), 0),
      hTotaux);
  // The new widths can move the main list's first visible column, so the totals are aligned on it
  // again.
  ListeTotauxVert->SetLeftCol(ListeCoutStructure->GetLeftCol());
}

namespace FicCoutStructurePRV {

// Adds the texts and registers the sheet with a function that creates it, so no sheet is built
// until that function is called.
void Initialiser() {
  Traduction::AjouterTextes(TextesCoutStructurePRV);
  WinArborescenceZEM::EnregistrerFiche("PREV", "BPREV", "RECAP",
                                       {"TFicheCoutStructurePRV", [] { return new TFicheCoutStructurePRV; }});
}

}  // namespace FicCoutStructurePRV
}  // namespace zem
