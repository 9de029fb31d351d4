/*
 * Shows the formations of one structure in a small dialog, with their headcounts and their sizes
 * per class and per group. The frame keeps the records in Infos and the list's drawing callbacks
 * read them back through the associated object, so nothing is copied into the cells. The dialog
 * creates the frame, has it filled and sized, fits itself around it, and only then is placed and
 * run.
 */
#include "forecast/ui/FicAffInfosMEFStructurePRV.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <string>

#include "forecast/ui/FicNiveauxStructurePRV.h"
#include "framework/Traduction.h"
#include "ui/controls/Canevas.h"
#include "ui/skin/XeBoiteDeDialogue.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

using Traduction::Traduire;

const Traduction::TTexte TextesInfosMEFStructure[] = {
    {"FicAffInfosMEFStructurePRVTitre", "Detail des MEFs de la structure"},
    {"FicAffInfosMEFStructurePRVFermer", "Fermer"},
    {"FicAffInfosMEFStructurePRVMEF", "MEF"},
    {"FicAffInfosMEFStructurePRVEffectif", "Effectif"},
    {"FicAffInfosMEFStructurePRVParClasse", "Elè. / Cl."},
    {"FicAffInfosMEFStructurePRVParGroupe", "Elè. / Gr."},
};

// Indexed by column, in the same order as the names and widths in Initialiser.
const char* const TitresInfosMEF[] = {"FicAffInfosMEFStructurePRVMEF", "FicAffInfosMEFStructurePRVEffectif",
                                      "FicAffInfosMEFStructurePRVParClasse",
                                      "FicAffInfosMEFStructurePRVParGroupe"};

// Finds the record behind a list row, or null for a fixed row or one past the end. With one fixed
// row, row 1 is Infos[0] and row 0 gives -1, hence null. The cast is unchecked: the associated
// object must be this frame.
const TInfoMEFStructure* InfoDeLigne(const TZemCustomList& l, int ligne) {
  const auto* c = static_cast<const TFrameInfosMEFStructurePRV*>(l.ObjetAssocie);
  const int r = ligne - l.FixedRows();
  if (!c || r < 0 || r >= static_cast<int>(c->Infos.size())) return nullptr;
  return &c->Infos[static_cast<std::size_t>(r)];
}

}  // namespace

TFrameInfosMEFStructurePRV::TFrameInfosMEFStructurePRV(QWidget* parent) : TXeSkinFrame(parent) {}

// Creates the list that Initialiser dereferences, so it has to run first.
bool TFrameInfosMEFStructurePRV::ChargerRessource() {
  ListeInfos = new TXeSkinListe(Contenu());
  ListeInfos->setObjectName(QStringLiteral("ListeInfos"));
  ListeInfos->SetXeSkinData(Habillage(1));
  return true;
}

void TFrameInfosMEFStructurePRV::Initialiser(std::uint32_t structure) {
  Infos = WinAffInfosMEFStructurePRV::InfosMEF(structure);
  TXeSkinListe& l = *ListeInfos;
  l.SetObjetAssocie(this);
  // Columns are rebuilt from nothing, so a second call does not double them.
  l.SupprimerColonnes();
  static const char* const noms[] = {"ColMef", "ColEffectif", "ColEffectifparClasse", "ColEffectifparGroupe"};
  static const int largeurs[] = {200, 75, 75, 75};
  for (int c = 0; c < 4; ++c) {
    // The column number is captured by value because the callbacks are called after the loop has
    // ended.
    const TProcDessinColonne titre = [c](TZemCustomList& li, int, int ligne, TListZemDrawState, const QRect& r) {
      if (ligne != 0) return;
      TCanevas& cv = li.Canvas();
      QFont f = cv.Police;
      f.setBold(true);
      cv.Police = f;
      cv.EcrireTexteCellule(r, 2, 2, Traduire(TitresInfosMEF[c]), DT_CENTER);
      // Bold is taken off again on the shared canvas, or the texts drawn next would inherit it.
      f.setBold(false);
      cv.Police = f;
    };
    const TProcDessinColonne cellule = [c](TZemCustomList& li, int, int ligne, TListZemDrawState, const QRect& r) {
      const TInfoMEFStructure* i = InfoDeLigne(li, ligne);
      if (!i) return;
      TCanevas& cv = li.Canvas();
      // For column 0 this number is computed but not used; the label is drawn instead.
      const std::int32_t n = c == 1 ? i->Effectif : c == 2 ? i->EffectifParClasse : i->EffectifParGroupe;
      cv.EcrireTexteCellule(r, 2, 2, c == 0 ? i->Libelle : std::to_string(n), c == 0 ? DT_LEFT : DT_RIGHT);
    };
    l.AjouterColonne(noms[c], largeurs[c], titre, {}, cellule, {}, "");
  }
  FicNiveauxStructurePRV::PreparerListe(l, static_cast<int>(Infos.size()));
  // The list is only for reading, so a selection is cleared as soon as it is made.
  l.SurSelection = [](TZemCustomList& li) { li.ViderSelection(); };
  // The sizes' columns only where the formations differ.
  l.AfficherColonneParNom("ColEffectifparClasse", !WinAffInfosMEFStructurePRV::MemeEffectifParClasse(Infos));
  l.AfficherColonneParNom("ColEffectifparGroupe", !WinAffInfosMEFStructurePRV::MemeEffectifParGroupe(Infos));
  // Above nine formations the height stops at 11 * 20 = 220; up to nine it follows the rows. Both
  // measures come after the columns are shown or hidden, since the width depends on them.
  const int hauteur = Infos.size() > 9 ? 11 * (19 + 1) : l.HauteurNecessaire();
  const int largeur = l.LargeurNecessaire() + 2;
  l.setGeometry(0, 0, largeur, hauteur);
  Contenu()->resize(largeur, hauteur);
  resize(largeur, hauteur);
}

namespace FicAffInfosMEFStructurePRV {

// The point (0, 0) means no position was asked for, and the dialog is then not moved.
void AfficherInfosMEFStructure(std::uint32_t structure, int x, int y) {
  TXeSkinBoiteDeDialogue d(nullptr, {XeBCancel}, Traduire("FicAffInfosMEFStructurePRVTitre"),
                           TXeSkinBoiteDeDialogue::FabriqueDe<TFrameInfosMEFStructurePRV>(), Habillage(1));
  d.setObjectName(QStringLiteral("FicheListeInfosMEFStructurePRV"));
  auto* cadre = dynamic_cast<TFrameInfosMEFStructurePRV*>(d.Cadre());
  if (!cadre) return;
  // Must precede the fitting of the dialog, which takes the size set here.
  cadre->Initialiser(structure);
  d.AjusterTailleAuCadre();
  if (auto* b = d.Bouton(XeBCancel)) b->SetCaption(Traduire("FicAffInfosMEFStructurePRVFermer"));
  if (x != 0 || y != 0) {
    // At the point, kept on the screen.
    if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
      const QRect g = ecran->availableGeometry();
      // On a screen starting at 0 and 1040 high, a dialog of 300 asked for at 900 goes to min(900,
      // 700) = 700, leaving 40 below it.
      const int haut = g.top() + std::min(y - g.top(), g.height() - d.height() - 40);
      const int gauche = g.left() + std::min(x - g.left(), g.width() - d.width() - 20);
      // A dialog larger than the screen would get a negative offset; the maximum keeps its top
      // left corner visible.
      d.move(std::max(gauche, g.left()), std::max(haut, g.top()));
    }
  }
  d.Executer();
}

void Initialiser() { Traduction::AjouterTextes(TextesInfosMEFStructure); }

}  // namespace FicAffInfosMEFStructurePRV
}  // namespace zem
