/*
 * Builds and runs the modal window that moves a student into another class. ChangerDeClasse is the
 * way in, reached through the service Initialiser sets in WinAffEleve: it reads the student's
 * present class, constructs the window, and shows it only when the new class gives at least one
 * line. The constructor creates the widgets and also loads the data, so Parties is filled before
 * ShowModal. Clicks alter Parties alone; the move is made by ChangementClasse::Appliquer once the
 * window has closed with mrOk.
 */
#include "ui/lists/FicAffChangementClasse.h"

#include <QLabel>

#include <string>

#include "framework/Traduction.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinPartieDeClasse.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "ui/controls/VclForme.h"
#include "ui/controls/graphpan.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/groups/WinAffEleve.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace FicAffChangementClasse {
namespace {

// The keys must stay identical to the literals passed to Traduire in the constructor and in the
// title cell.
const Traduction::TTexte Textes[] = {
    {"FicAffChangementClasseEleve", "Élève"},
    {"FicAffChangementClasseAncienneClasse", "Ancienne classe"},
    {"FicAffChangementClasseNvleClasse", "Nouvelle classe"},
    {"FicAffChangementClasseGroupesAffectes", "Parties de classe où affecter l'élève"},
    {"FicAffChangementClassePartieDeLaClasse", "Parties de la classe"},
    {"FicAffChangementClasseChangerEleveDeClasse", "Changer un élève de classe"},
    {"FicAffChangementClasseAffecterUnEleveAUneClasse", "Affecter un élève à une classe"},
    {"WinConstAnnuler", "Annuler"},
    {"WinConstOK", "OK"},
};

}  // namespace

// Must run before a window is built: the constructor translates its labels and buttons once and
// does not read them again.
void Initialiser() {
  Traduction::AjouterTextes(Textes);
  // The lambda captures nothing, so it stays valid as long as the slot holds it.
  WinAffEleve::Services.ChangerDeClasse = [](std::uint32_t eleve, std::uint32_t classe) {
    return TFicheAffChangementClasse::ChangerDeClasse(eleve, classe);
  };
}

// Empties the slot only; the texts added by Initialiser stay.
void Finaliser() { WinAffEleve::Services.ChangerDeClasse = nullptr; }

}  // namespace FicAffChangementClasse

namespace {
constexpr int HauteurLigne = 18;
}

// A class number of 0 stands for none: its panel stays empty, and without an old class the caption
// speaks of assigning the student instead of moving him.
TFicheAffChangementClasse::TFicheAffChangementClasse(std::uint32_t eleve,
                                                     std::uint32_t ancienneClasse,
                                                     std::uint32_t nouvelleClasse, QWidget* owner)
    : TXeSkinFormArrondie(owner),
      eleve_(eleve),
      ancienneClasse_(ancienneClasse),
      nouvelleClasse_(nouvelleClasse) {
  setObjectName(QStringLiteral("FicheAffChangementClasse"));
  SetXeSkinData(Habillage(0));
  QWidget* c = Client();
  const auto label = [c](const char* nom, bool gras) {
    auto* l = new QLabel(c);
    l->setObjectName(VersQString(nom));
    if (gras) l->setStyleSheet(QStringLiteral("font-weight: bold"));
    return l;
  };
  LabelEleve = label("LabelEleve", false);
  LabelAncienneClasse = label("LabelAncienneClasse", false);
  LabelNouvelleClasse = label("LabelNouvelleClasse", false);
  PanelNomEleve = label("PanelNomEleve", true);
  PanelAncienneClasse = label("PanelAncienneClasse", true);
  PanelNouvelleClasse = label("PanelNouvelleClasse", true);
  LabelPartiesAffectees = label("LabelPartiesAffectees", false);
  ListePartiesAffectees = new TXeSkinListe(c);
  ListePartiesAffectees->setObjectName(QStringLiteral("ListePartiesAffectees"));
  // A click ticks a line; no line stays selected.
  TZemOptions options = ListePartiesAffectees->GetZemOptions();
  // The options are read, extended and written back, so the others the list already had are kept.
  options.Inclure(SansSelection);
  ListePartiesAffectees->SetZemOptions(options);
  ListePartiesAffectees->SetFixedRows(1);
  ListePartiesAffectees->SetFixedCols(0);
  ListePartiesAffectees->SetDefaultRowHeight(HauteurLigne);
  BtnCreerValider = new TXebsSkinButton(c);
  BtnCreerValider->setObjectName(QStringLiteral("BtnCreerValider"));
  BtnAnnulerFermer = new TXebsSkinButton(c);
  BtnAnnulerFermer->setObjectName(QStringLiteral("BtnAnnulerFermer"));

  // Texts (FormCreate).
  LabelEleve->setText(VersQString(Traduction::Traduire("FicAffChangementClasseEleve")));
  LabelNouvelleClasse->setText(VersQString(Traduction::Traduire("FicAffChangementClasseNvleClasse")));
  LabelPartiesAffectees->setText(
      VersQString(Traduction::Traduire("FicAffChangementClasseGroupesAffectes")));
  BtnAnnulerFermer->SetCaption(Traduction::Traduire("WinConstAnnuler"));
  BtnCreerValider->SetCaption(Traduction::Traduire("WinConstOK"));
  // One column, with a title procedure and a cell procedure. The cells read Parties through this
  // at each painting, so a changed tick needs no more than a repaint.
  ListePartiesAffectees->AjouterColonne(
      "1", 200,
      [](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
        l.Canvas().Police.setBold(true);
        l.Canvas().EcrireTexteCellule(
            r, 3, 2, Traduction::Traduire("FicAffChangementClassePartieDeLaClasse"), DT_CENTER);
      },
      nullptr,
      [this](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
        const std::size_t i = static_cast<std::size_t>(ligne - l.FixedRows());
        if (i >= Parties.Lignes().size()) return;
        const ChangementClasse::TLignePartieAffectee& p = Parties.Lignes()[i];
        TCanevas& cv = l.Canvas();
        // A partition line is a grey heading over its parts: it shows a name and has neither tick
        // nor greyed state.
        if (p.EstPartition()) {
          cv.CouleurPinceau = 0xE2E2E2;  // a light grey
          cv.Police.setBold(true);
          cv.EcrireTexteCellule(r, 3, 2, WinPartition::Unite().Vue()[p.Partition].Nom.str(), DT_LEFT);
          return;
        }
        // The empty text paints the whole cell white first; done after the tick, it would cover
        // it.
        cv.CouleurPinceau = clWhite;
        cv.EcrireTexteCellule(r, 3, 2, std::string(), DT_LEFT);
        if (p.Cochee)
          cv.DessinerImage(QPoint(r.left() + 2, r.top() + (r.height() - 16) / 2),
                           QPixmap::fromImage(Patienc2::ChargerGraphiqueRessource(
                               Patienc2::TClasseGraphique::Png, "CocheVerte")));
        // Set both ways on every part line, because the canvas font is shared and would otherwise
        // keep the style of the line drawn before.
        cv.Police.setItalic(p.Grisee);
        cv.Police.setBold(!p.Grisee);
        if (p.Grisee) cv.CouleurPolice = clGray;
        QRect texte = r;
        // The text starts one cell height in, clear of the tick: in a cell 18 high the picture
        // covers 2 to 17 and the text begins at 18.
        texte.setLeft(r.left() + r.height());
        cv.EcrireTexteCellule(texte, 3, 2, WinPartieDeClasse::LibellePartieDeClasse(p.Partie, 0),
                              DT_LEFT);
      },
      TProcEditionColonne(), std::string());
  ListePartiesAffectees->OnMouseUp = [this](TZemCustomList&, Qt::MouseButton, TShiftState, int x,
                                            int y) {
    TInfosDessinListe infos;
    ListePartiesAffectees->CalculerInfosDessin(infos);
    TListCoord cellule{-1, -1};
    ListePartiesAffectees->CelluleEnPoint(x, y, cellule, infos);
    if (cellule.Y >= 1) ListePartiesAffecteesSurSelection(static_cast<std::size_t>(cellule.Y - 1));
  };
  QObject::connect(BtnCreerValider, &QAbstractButton::clicked, this, [this] { BtnCreerValiderClick(); });
  QObject::connect(BtnAnnulerFermer, &QAbstractButton::clicked, this,
                   [this] { SetModalResult(mrCancel); });

  // Layout.
  SetClientSize(330, 400);
  const int g = 10, l = 110;
  // Everything ends at 320, 10 pixels from the right edge: 120 + 200 for the panels, 10 + 310 for
  // the list, 230 + 90 for the last button.
  LabelEleve->setGeometry(g, 10, l, 20);
  PanelNomEleve->setGeometry(g + l, 10, 200, 20);
  LabelAncienneClasse->setGeometry(g, 34, l, 20);
  PanelAncienneClasse->setGeometry(g + l, 34, 200, 20);
  LabelNouvelleClasse->setGeometry(g, 58, l, 20);
  PanelNouvelleClasse->setGeometry(g + l, 58, 200, 20);
  LabelPartiesAffectees->setGeometry(g, 90, 310, 20);
  ListePartiesAffectees->setGeometry(g, 112, 310, 240);
  BtnAnnulerFermer->setGeometry(130, 362, 90, 26);
  BtnCreerValider->setGeometry(230, 362, 90, 26);

  // What it shows (FormShow).
  Parties.Construire(nouvelleClasse_);
  PanelNomEleve->setText(VersQString(WinAffEleve::NomPrenomUsuel(eleve_)));
  PanelAncienneClasse->setText(
      VersQString(ancienneClasse_ != 0 ? WinClasse::NomClasse(ancienneClasse_) : std::string()));
  SetCaption(Traduction::Traduire(ancienneClasse_ != 0
                                      ? "FicAffChangementClasseChangerEleveDeClasse"
                                      : "FicAffChangementClasseAffecterUnEleveAUneClasse"));
  LabelAncienneClasse->setText(
      VersQString(Traduction::Traduire("FicAffChangementClasseAncienneClasse")));
  PanelNouvelleClasse->setText(
      VersQString(nouvelleClasse_ != 0 ? WinClasse::NomClasse(nouvelleClasse_) : std::string()));
  // Has to follow Construire, which decides how many lines there are.
  ListePartiesAffectees->InitialiserLignes(static_cast<int>(Parties.Lignes().size()), 0);
  BtnCreerValider->setFocus();
}

// Repaints the whole list, not just the clicked line, since ticking one part can grey others.
void TFicheAffChangementClasse::ListePartiesAffecteesSurSelection(std::size_t ligne) {
  if (Parties.Basculer(ligne)) ListePartiesAffectees->Invalider();
}

// Does not move the student: it signals the change and closes, and ChangerDeClasse applies the
// ticks when ShowModal returns mrOk.
void TFicheAffChangementClasse::BtnCreerValiderClick() {
  WinFichier::SignalerBaseModifiee();
  SetModalResult(mrOk);
}

// Returns false only when the window was shown and left without mrOk. A new class of 0 applies
// nothing.
bool TFicheAffChangementClasse::ChangerDeClasse(std::uint32_t eleve, std::uint32_t nouvelleClasse) {
  const std::uint32_t ancienne = WinRelationRessourceEleve::ClasseDeLEleve(eleve);
  // Built even when it will not be shown, because its constructor fills Parties, which both
  // decides whether to show it and feeds Appliquer.
  TFicheAffChangementClasse fiche(eleve, ancienne, nouvelleClasse, FenetreDeRattachement());
  // A class without partition: nothing to choose, the student moves at once.
  const bool valide = fiche.Parties.Lignes().empty() || fiche.ShowModal() == mrOk;
  // The window is a local object, so its Parties can still be read after it has closed.
  if (valide && nouvelleClasse != 0) ChangementClasse::Appliquer(eleve, nouvelleClasse, fiche.Parties);
  return valide;
}

}  // namespace zem
