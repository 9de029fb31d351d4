/*
 * Shows the part selected in the classes list against the other parts of its class and toggles the
 * link between two of them. Actualiser reads the selection into partieA_ and parties_; the drawing
 * procedures and the click handler then turn a row of the list into a part through PartieDuRang,
 * so these members and the row count must change together. A click reaches
 * ListeLiensSurRequeteEdition, which toggles the link, reports the base modified, has the
 * violations of the class brought up to date and refreshes the rows. Initialiser registers the
 * texts and the factory of the form, and Finaliser deletes the form.
 */
#include "ui/groups/FicAffLiens.h"

#include <QFont>
#include <QLabel>
#include <QResizeEvent>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "framework/Traduction.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinRelationPartiesDeClasse.h"
#include "model/resources/WinPartieDeClasse.h"
#include "solver/base/ViolationsDeLaBase.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/courses/DessinsContraintes.h"
#include "ui/groups/WinAffPartieDeClasse.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/resources/classes/WinAffClasse.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace P = WinAffPartieDeClasse;
namespace L = WinRelationPartiesDeClasse;
using DessinsContraintes::Consultation;
using DessinsContraintes::DessinerImageCentree;
using DessinsContraintes::Ecrire;

// The code asks for these texts by their key, so a key changed here must change at its uses too.
// Initialiser has to add the table before a form is built, since Construire translates its texts
// at once.
const Traduction::TTexte TextesAffLiens[] = {
    {"FicAffLiensPanelTitreLiens", "Liens interdisant des cours simultanés"},
    {"FicAffLiensSelectionnezUnePartie",
     "Sélectionnez une partie de classe dans la liste des classes."},
    {"FicAffLiensPartieA", "Partie"},
    {"FicAffLiensLien", "Lien"},
    {"FicAffLiensPartieB", "Autre partie"},
    {"FicAffLiensHintPartieA", "La partie sélectionnée dans la liste des classes"},
    {"FicAffLiensHintLien",
     "Deux parties liées n'ont jamais cours en même temps : cliquez pour créer ou supprimer le "
     "lien"},
    {"FicAffLiensHintPartieB", "Une autre partie de la même classe"},
};

// Per display width (1 to 7): the parts' and the link's column widths, the
// list's font sizes; per display height, the row heights.
constexpr std::array<int, 7> LargeursPartie = {100, 110, 122, 122, 140, 160, 180};
constexpr std::array<int, 7> LargeursLien = {34, 38, 42, 42, 46, 50, 54};
constexpr std::array<int, 7> Polices = {7, 7, 8, 8, 8, 9, 9};
// Same index as Polices; DefinirEmplacement takes this row of sizes instead when
// WinAffichage::PolicesLarges is set. At width 7 that means 10 points rather than 9.
constexpr std::array<int, 7> PolicesLarges = {8, 8, 8, 9, 9, 9, 10};
constexpr std::array<int, 7> HauteursLignes = {16, 17, 18, 19, 20, 21, 22};

// Turns a display size counted from 1 into an index of the seven-entry tables. The clamp keeps an
// out-of-range size inside them: 0 gives index 0, 4 gives 3 and 9 gives 6.
std::size_t IndiceTaille(std::int32_t indice) {
  return static_cast<std::size_t>(std::clamp(indice, 1, 7) - 1);
}

// The colour mark of a part's partition, as the classes list draws it.
TColor CouleurMarque(std::uint32_t partie) { return TColor{WinAffClasse::CouleurMarquePartie(partie)}; }

// A link may be stored with either part first, so both orders are looked up. The guard is held for
// the length of the two lookups, which use the relation table.
bool Lies(std::uint32_t a, std::uint32_t b) {
  TGardePosition garde(L::Unite());
  return L::ExisteRelationPartiesDeClasse(a, b) || L::ExisteRelationPartiesDeClasse(b, a);
}

}  // namespace

namespace FicAffLiens {

// Kind 3 is a part, kind 2 a class. The kind starts at 2, so a list without a converter is taken
// to hold classes and the result is 0. The converter overwrites both number and kind; the mask
// drops the kind's high bit before the comparison, so 0x83 still counts as 3. The number must also
// exist in the table of parts, which stops a stale selection from being shown.
std::uint32_t PartieSelectionnee() {
  const TypeInfosListe& infos = WinAffichage::InfosListe(3);
  if (infos.Selection.Nombre != 1) return 0;
  std::uint32_t numero = infos.Selection.Valeur(1), genre = 2;
  if (infos.ElementVersRessource && !infos.ElementVersRessource(numero, numero, genre)) return 0;
  return (genre & 0x7F) == 3 && numero != 0 && WinPartieDeClasse::Unite().Existe(numero) ? numero
                                                                                         : 0;
}

}  // namespace FicAffLiens

// Construire has to run before DefinirPanneauPrincipal and resize, because the first is given
// PanelLiens and the resize handler lays out the widgets made there.
TFicheAffLiens::TFicheAffLiens(QWidget* parent) : TFormAffichageZEM(parent) {
  setObjectName(QStringLiteral("FicheAffLiens"));
  setWindowTitle(VersQString(Traduire("FicAffLiensPanelTitreLiens")));
  RemplacerInstance(FicAffLiens::FicheAffLiens);
  Construire();
  DefinirPanneauPrincipal(PanelLiens);
  resize(400, 500);
}

// The shared pointer is cleared only while it still names this form; if a newer form has taken its
// place, that form stays registered.
TFicheAffLiens::~TFicheAffLiens() {
  if (FicAffLiens::FicheAffLiens == this) FicAffLiens::FicheAffLiens = nullptr;
}

void TFicheAffLiens::Construire() {
  PanelLiens = new QWidget(this);
  PanelLiens->setObjectName(QStringLiteral("PanelLiens"));
  PanelMessageLiens = new QLabel(PanelLiens);
  PanelMessageLiens->setObjectName(QStringLiteral("PanelMessageLiens"));
  PanelMessageLiens->setAlignment(Qt::AlignCenter);
  PanelMessageLiens->setWordWrap(true);
  PanelMessageLiens->setText(VersQString(Traduire("FicAffLiensSelectionnezUnePartie")));
  PanelFenetreLiens = new QWidget(PanelLiens);
  PanelFenetreLiens->setObjectName(QStringLiteral("PanelFenetreLiens"));
  PanelTitreLiens = new TXeSkinPanelTitre(PanelFenetreLiens);
  PanelTitreLiens->setObjectName(QStringLiteral("PanelTitreLiens"));
  PanelTitreLiens->SetTypeTitre(TT_Principal);
  PanelTitreLiens->SetBoutonFermer(false);
  DessinsContraintes::TListe description;
  description.Nom = "ListeLiens";
  description.LignesFixes = 1;
  description.HauteurLigne = HauteursLignes[2];
  auto* l = DessinsContraintes::CreerListe(PanelFenetreLiens, description);
  ListeLiens = l;

  // Indexed by column number from 1, hence the empty first entry. The arrays are static so that
  // the drawing procedures can read them long after Construire has returned.
  static const char* const Titres[] = {"", "FicAffLiensPartieA", "FicAffLiensLien",
                                       "FicAffLiensPartieB"};
  static const char* const Bulles[] = {"", "FicAffLiensHintPartieA", "FicAffLiensHintLien",
                                       "FicAffLiensHintPartieB"};
  const auto titre = [](int colonne) -> TProcDessinColonne {
    return [colonne](TZemCustomList& li, int, int, TListZemDrawState, const QRect& r) {
      Ecrire(li, r, Traduire(Titres[colonne]), colonne == 2 ? DT_CENTER : DT_LEFT, true);
    };
  };
  // The parts' columns: the part's label after its partition's mark.
  const auto partie = [this](int colonne) -> TProcDessinColonne {
    return [this, colonne](TZemCustomList& li, int, int ligne, TListZemDrawState,
                           const QRect& r) {
      const int rang = ligne - li.FixedRows() + 1;
      const std::uint32_t b = PartieDuRang(rang);
      if (b == 0) return;
      // Column 1 repeats the selected part on every row; column 3 shows the part of the row
      // itself.
      const std::uint32_t p = colonne == 1 ? partieA_ : b;
      TCanevas& c = li.Canvas();
      if (!Consultation() && !li.EstSelectionnee(rang))
        c.CouleurPinceau = TXeSkinListe::CouleurSecondaire(&li);
      c.RemplirRect(r);
      // The 18 pixels on the left hold the coloured mark, drawn from 10 to 14. A cell 122 wide
      // leaves 104 for the text, and the label is shortened to fit 101 of them.
      const QRect texte(r.left() + 18, r.top(), std::max(r.width() - 18, 0), r.height());
      const std::string libelle = WinAffRessource::LibelleRessourceAjuste(
          3, p, [&c](const std::string& t) { return c.LargeurTexte(t); }, texte.width() - 3, 0,
          false);
      Ecrire(li, texte, libelle, DT_LEFT);
      // The brush colour is put back after the mark, so that whatever the canvas paints next does
      // not take the partition's colour.
      const TColor avant = c.CouleurPinceau;
      c.CouleurPinceau = CouleurMarque(p);
      c.RemplirRect(QRect(r.left() + 10, r.top() + 5, 5, 7));
      c.CouleurPinceau = avant;
    };
  };
  // The link's column: shaded when the link may not be toggled, its
  // picture when there is a link.
  const TProcDessinColonne lien = [this](TZemCustomList& li, int, int ligne, TListZemDrawState,
                                         const QRect& r) {
    const int rang = ligne - li.FixedRows() + 1;
    const std::uint32_t b = PartieDuRang(rang);
    if (b == 0) return;
    const bool selectionnee = li.EstSelectionnee(rang);
    TCanevas& c = li.Canvas();
    if (!selectionnee && !Consultation() && !P::LienModifiable(partieA_, b))
      c.CouleurPinceau = TXeSkinListe::CouleurSecondaire(&li);
    c.RemplirRect(r);
    if (Lies(partieA_, b))
      DessinerImageCentree(li, r, selectionnee ? "LienEntrePartieSelction" : "LienEntrePartie");
  };
  l->AjouterColonne("1", LargeursPartie[2], titre(1), nullptr, partie(1), nullptr,
                    Traduire(Bulles[1]));
  l->AjouterColonne("2", LargeursLien[2], titre(2), nullptr, lien, nullptr, Traduire(Bulles[2]));
  l->AjouterColonne("3", LargeursPartie[2], titre(3), nullptr, partie(3), nullptr,
                    Traduire(Bulles[3]));
  l->OnMouseDown = [this](TZemCustomList& li, Qt::MouseButton bouton, TShiftState, int x, int y) {
    if (bouton != Qt::LeftButton) return;
    int colonne = -1, ligne = -1;
    li.MouseToCell(x, y, colonne, ligne);
    if (colonne < 0 || ligne < li.FixedRows()) return;
    // The column is recognised by its name, not its position. MouseToCell counts columns from 0
    // and NomColonneAffichee is asked from 1, hence the added one.
    if (ListeLiens->NomColonneAffichee(colonne + 1) != "2") return;
    ListeLiensSurRequeteEdition(ligne - li.FixedRows() + 1);
  };
  PanelFenetreLiens->hide();
}

// Gives 0 for a row below 1 or past the end, which callers take as no part. A paint or click that
// comes while the rows are changing is thus ignored.
std::uint32_t TFicheAffLiens::PartieDuRang(int rang) const {
  return rang >= 1 && static_cast<std::size_t>(rang) <= parties_.size()
             ? parties_[static_cast<std::size_t>(rang - 1)]
             : 0;
}

void TFicheAffLiens::ListeLiensSurRequeteEdition(int rang) {
  const std::uint32_t b = PartieDuRang(rang);
  if (b == 0 || partieA_ == 0 || Consultation()) return;
  const P::TBascule r = P::BasculerLien(partieA_, b, true);
  // Any other result means that no link was created or removed, so neither the base nor the
  // violations are touched. The refresh below runs in either case.
  if (r == P::TBascule::Supprime || r == P::TBascule::Cree) {
    WinFichier::SignalerBaseModifiee();
    // The courses of the class are kept apart, or no longer, from now on.
    const std::uint32_t classe =
        WinPartieDeClasse::Unite().Valeur(partieA_, &TPartieDeClasse::Classe);
    ViolationsDeLaBase::ActualiserRessources({{std::uint8_t{2}, classe}});
  }
  Actualiser(1);
}

void TFicheAffLiens::Entrer() {
  entre_ = true;
  Actualiser(0);
}

void TFicheAffLiens::Sortir() {
  parties_.clear();
  partieA_ = 0;
  entre_ = false;
}

// The mode is ignored: each call reads the selection again and rebuilds the rows. The message
// takes the place of the list both when no part is selected and when the part is alone in its
// class.
void TFicheAffLiens::Actualiser(std::int32_t) {
  TXeSkinListe& l = *ListeLiens;
  l.ViderSelection();
  const std::uint32_t a = FicAffLiens::PartieSelectionnee();
  std::vector<std::uint32_t> autres;
  if (a != 0) autres = P::AutresPartiesDeLaClasse(a);
  if (autres.empty()) {
    partieA_ = 0;
    parties_.clear();
    l.SetRowCount(l.GetFixedRows());
    PanelMessageLiens->show();
    PanelFenetreLiens->hide();
    return;
  }
  partieA_ = a;
  parties_ = std::move(autres);
  // "6A G1 - Liens interdisant des cours simultanés".
  PanelTitreLiens->SetCaption(
      TitreAvecRessource(WinAffRessource::LibelleRessource(3, a, 0, false), 1, std::string()));
  // parties_ is filled before the rows are added, so that a row painted from here on finds its
  // part.
  l.SetRowCount(l.GetFixedRows() + static_cast<int>(parties_.size()));
  l.Invalider();
  PanelMessageLiens->hide();
  PanelFenetreLiens->show();
  Disposer();
}

// Two part columns, the link column and 40 pixels to spare: at width 4, 2 * 122 + 42 + 40 = 326.
std::int32_t TFicheAffLiens::GetTailleNecessaire(const TypeTailleAffichage& taille) {
  const std::size_t w = IndiceTaille(taille.IndiceLargeur);
  return 2 * LargeursPartie[w] + LargeursLien[w] + 40;
}

void TFicheAffLiens::DefinirEmplacement(const TypeTailleAffichage& taille,
                                        const TRectAffichage& rect) {
  TXeSkinListe& l = *ListeLiens;
  const std::size_t w = IndiceTaille(taille.IndiceLargeur);
  l.SetLargeurColonneParNom("1", LargeursPartie[w]);
  l.SetLargeurColonneParNom("2", LargeursLien[w]);
  l.SetLargeurColonneParNom("3", LargeursPartie[w]);
  l.SetDefaultRowHeight(HauteursLignes[IndiceTaille(taille.IndiceHauteur)]);
  const int points = (WinAffichage::PolicesLarges ? PolicesLarges : Polices)[w];
  QFont police = l.font();
  police.setPointSize(points);
  l.setFont(police);
  // The size goes to the canvas as well as to the widget, because the cells measure and draw their
  // text with the canvas.
  l.GetCanvas().Police.setPointSize(points);
  TFormAffichageZEM::DefinirEmplacement(taille, rect);
  Disposer();
}

void TFicheAffLiens::resizeEvent(QResizeEvent* e) {
  TFormAffichageZEM::resizeEvent(e);
  // While detached, the panel fills this form; once attached, its size is left alone here.
  if (!EstAttache()) PanelLiens->setGeometry(rect());
  Disposer();
}

void TFicheAffLiens::Disposer() {
  const int hauteur = PanelLiens->height(), largeur = PanelLiens->width();
  PanelMessageLiens->setGeometry(0, 0, largeur, hauteur);
  // As wide as the columns, their lines and the vertical scroll bar need.
  int besoin = 24;
  // Column widths of 122, 42 and 122 need 24 + 123 + 43 + 123 = 313 pixels. A narrower panel wins,
  // and the list is then cut to the panel's width.
  for (int c = 0; c < 3; ++c) besoin += ListeLiens->ListeInterne()->GetColWidths(c) + 1;
  const int w = std::min(besoin, largeur);
  PanelFenetreLiens->setGeometry(0, 0, w, hauteur);
  PanelTitreLiens->setGeometry(0, 0, w, 22);
  ListeLiens->setGeometry(0, 28, w, std::max(hauteur - 28, 0));
}

namespace FicAffLiens {

void Initialiser() {
  Traduction::AjouterTextes(TextesAffLiens);
  WinArborescenceZEM::EnregistrerFiche("ZEM", "CLA", "LIENSENTREPARTIES",
                                       {"TFicheAffLiens", [] { return new TFicheAffLiens; }});
}

// The destructor already clears the pointer when it names the form being deleted, and deleting a
// null pointer does nothing, so a second call is harmless.
void Finaliser() {
  delete FicheAffLiens;
  FicheAffLiens = nullptr;
}

}  // namespace FicAffLiens
}  // namespace zem
