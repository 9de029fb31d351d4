/*
 * Shows formations against planned classes in a grid where formations are ticked and head counts
 * typed, then applies the whole on validation. The frame's Initialiser builds a TMefsClassesPrev
 * as working table; the drawing and editing callbacks find it through the list's ObjetAssocie and
 * change that table, and ChoisirMefsClasses calls Appliquer once, after OK. Column 0 is the
 * formation, column 1 its own head count, and the columns from 2 follow the order of the table's
 * classes. The frame owns the table while the list holds a bare pointer to it, so the list must be
 * detached before the table goes.
 */
#include "forecast/ui/FicSelectionMefClassePrev.h"

#include <QPixmap>

#include <algorithm>

#include "model/forecast/WinClassePrev.h"
#include "forecast/ui/WinMefsClassesPrev.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/resources/WinMEF.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "ui/controls/SaisiesChamps.h"
#include "ui/skin/XeBoiteDeDialogue.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {

namespace DSelectionMefClassePrev {

using Traduction::Traduire;

const Traduction::TTexte TextesSelectionMefClassePrev[] = {
    {"FicSelectionMefClassePrevChoixMef", "Formations et effectifs des classes prévisionnelles"},
    {"FicSelectionMefClassePrevTitreMEF", "Formation"},
    {"FicSelectionMefClassePrevTitreColEff", "Eff. MEF"},
    {"FicSelectionMefClassePrevHintColEff", "Effectif prévu de la formation"},
    {"FicSelectionMefClassePrevTitreColClasse", "%s"},
    {"FicSelectionMefClassePrevHintColClasse", "Effectif de la classe %s dans la formation"},
};

// Null once the frame has detached the list, which the callers test for.
TMefsClassesPrev* Table(const TZemCustomList& l) {
  return static_cast<TMefsClassesPrev*>(l.ObjetAssocie);
}

// Turns a grid row into a row of the table, null for the title row or past the end. The pointer
// allows changes and goes into the table's own vector.
TLigneMefClassePrev* Ligne(const TZemCustomList& l, int ligne) {
  TMefsClassesPrev* t = Table(l);
  const int r = ligne - l.FixedRows();
  if (!t || r < 0 || r >= static_cast<int>(t->Lignes.size())) return nullptr;
  return &t->Lignes[static_cast<std::size_t>(r)];
}

// The class of a column (from 2); 0 for another column.
std::uint32_t ClasseDeColonne(const TZemCustomList& l, int col) {
  TMefsClassesPrev* t = Table(l);
  // Column 2 is Classes()[0]: with three classes, columns 2 to 4 each have one and column 5 gives
  // 0, which callers read as no class.
  if (!t || col < 2 || col - 2 >= static_cast<int>(t->Classes().size())) return 0;
  return t->Classes()[static_cast<std::size_t>(col - 2)];
}

// Loaded at the first drawing, when Qt's application object exists, then shared by later ones.
// DessinerCoche tests for an image that did not load.
const QPixmap& Coche() {
  static const QPixmap image = QPixmap::fromImage(
      Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, "CocheVerte"));
  return image;
}

void DessinerCoche(TCanevas& cv, const QRect& carre) {
  const QPixmap& image = Coche();
  if (image.isNull()) return;
  // Centres the image: one 16 pixels wide in a square of 20 starts 2 pixels in.
  cv.DessinerImage(QPoint(carre.left() + (carre.width() - image.width()) / 2,
                          carre.top() + (carre.height() - image.height()) / 2),
                   image);
}

void DessinerTitre(TZemCustomList& l, int col, int ligne, TListZemDrawState, const QRect& r) {
  if (ligne != 0) return;
  TCanevas& cv = l.Canvas();
  const QFont avant = cv.Police;
  cv.Police.setBold(true);
  QRect texte = r;
  std::string titre;
  if (col == 0) {
    // The same square as in DessinerMef, as wide as the row is high, so the title's tick stands
    // above those of the rows.
    const QRect carre(r.left(), r.top(), r.height(), r.height());
    cv.CouleurPinceau = clWhite;
    cv.RemplirRect(r);
    DessinerCoche(cv, carre);
    // QRect::right() is the last pixel inside the rectangle, so the text starts one further.
    texte.setLeft(carre.right() + 1);
    titre = Traduire("FicSelectionMefClassePrevTitreMEF");
    cv.EcrireTexteCelluleSansFond(texte, 3, 2, titre, DT_CENTER);
  } else {
    if (col == 1)
      titre = Traduire("FicSelectionMefClassePrevTitreColEff");
    else if (const std::uint32_t c = ClasseDeColonne(l, col))
      titre = Traduction::TraduireFormat("FicSelectionMefClassePrevTitreColClasse",
                                         WinClassePrev::NomClassePrev(c));
    cv.EcrireTexteCellule(r, 3, 2, titre, DT_CENTER);
  }
  cv.Police = avant;
}

// Draws a tick square, then the code and label. A row 19 high and 200 wide splits into a square of
// 19, a code of 50 and a label of 131. Each width is held at 0 or more, since a narrow column may
// leave no room after the square.
void DessinerMef(TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
  TLigneMefClassePrev* m = Ligne(l, ligne);
  TCanevas& cv = l.Canvas();
  const QRect carre(r.left(), r.top(), r.height(), r.height());
  cv.CouleurPinceau = clWhite;
  cv.RemplirRect(carre);
  if (m && m->Coche == TCocheMef::Oui) DessinerCoche(cv, carre);
  if (m && m->Coche == TCocheMef::Mixte) {
    // Mixed: some of the classes follow the formation.
    cv.CouleurPinceau = clSilver;
    // The grey mark is inset by a quarter of the height, at least 2: a row 19 high gives 4 on each
    // side and a mark of 11.
    const int c = std::max(r.height() / 4, 2);
    cv.RemplirRect(carre.adjusted(c, c, -c, -c));
  }
  cv.CouleurPinceau = TXeSkinListe::CouleurSecondaire(&l);
  const QRect reste(carre.right() + 1, r.top(), std::max(r.right() - carre.right(), 0), r.height());
  cv.RemplirRect(reste);
  if (!m) return;
  // The formation is looked up at each drawing; if it is not found, the cell keeps its background
  // and no text.
  const TMEF* mef = WinMEF::Unite().Vue().Si(m->NumeroMEF);
  if (!mef) return;
  const QRect code(reste.left(), r.top(), std::min(50, reste.width()), r.height());
  cv.EcrireTexteCelluleSansFond(code, 5, 2, mef->Code.str(), DT_LEFT);
  const QRect libelle(code.right() + 1, r.top(), std::max(reste.right() - code.right(), 0),
                      r.height());
  cv.EcrireTexteCelluleSansFond(
      libelle, 2, 2, mef->LibelleLong.empty() ? mef->Libelle.str() : mef->LibelleLong.str(), DT_LEFT);
}

// This count is read from the formation itself, not from the working table, so typing in the class
// columns does not change it.
void DessinerEffectifMef(TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
  TLigneMefClassePrev* m = Ligne(l, ligne);
  TCanevas& cv = l.Canvas();
  cv.CouleurPinceau = TXeSkinListe::CouleurSecondaire(&l);
  const TMEF* mef = m ? WinMEF::Unite().Vue().Si(m->NumeroMEF) : nullptr;
  cv.EcrireTexteCellule(r, 2, 2, mef ? IntToStr(mef->EffectifMEF) : std::string(), DT_LEFT);
}

// A class's cell can be typed in when the row is ticked, or mixed and the
// class follows the formation.
bool Saisissable(const TLigneMefClassePrev& m, std::uint32_t classe) {
  // A negative count means that the class does not follow the formation, whereas 0 means it
  // follows with no pupil yet; hence the test on >= 0.
  return m.Coche == TCocheMef::Oui || (m.Coche == TCocheMef::Mixte && m.EffectifDe(classe) >= 0);
}

void DessinerEffectifClasse(TZemCustomList& l, int col, int ligne, TListZemDrawState,
                            const QRect& r) {
  TLigneMefClassePrev* m = Ligne(l, ligne);
  const std::uint32_t classe = ClasseDeColonne(l, col);
  TCanevas& cv = l.Canvas();
  // The test is the one EditerEffectifClasse makes, so the white cells are those that accept
  // typing. In a ticked row a class without a count shows 0 rather than its negative value.
  if (m && classe && Saisissable(*m, classe)) {
    cv.CouleurPinceau = clWhite;
    cv.EcrireTexteCellule(r, 2, 2, IntToStr(std::max(m->EffectifDe(classe), 0)), DT_LEFT);
    return;
  }
  cv.CouleurPinceau = TXeSkinListe::CouleurSecondaire(&l);
  cv.RemplirRect(r);
}

void BasculerMef(TZemCustomList& l, int, int ligne, bool& chainer, TypeToucheDeValidation&) {
  chainer = false;
  if (TLigneMefClassePrev* m = Ligne(l, ligne)) {
    TMefsClassesPrev::Basculer(*m);
    // The whole list is redrawn, because a tick also decides which class cells of the row are open
    // to typing.
    l.Invalider();
  }
}

void EditerEffectifClasse(TZemCustomList& l, int col, int ligne, bool& chainer,
                          TypeToucheDeValidation& touche) {
  chainer = false;
  TLigneMefClassePrev* m = Ligne(l, ligne);
  const std::uint32_t classe = ClasseDeColonne(l, col);
  if (!m || !classe || !Saisissable(*m, classe)) return;
  std::string texte = IntToStr(std::max(m->EffectifDe(classe), 0));
  // An entry given up leaves the table as it was.
  if (!Saisies::SaisirTexteCelluleListe(l, Saisies::stEntier, col, ligne, 5, true, false, nullptr,
                                        touche, texte))
    return;
  // Whatever key ended the entry, the caller is told it was Return.
  touche = tvRetour;
  // An emptied cell counts as 0, and so does text that cannot be read as a number.
  TMefsClassesPrev::DefinirEffectif(*m, classe, texte.empty() ? 0 : StrToIntDef(texte, 0));
  l.Invalider();
}

}  // namespace DSelectionMefClassePrev

namespace DSM = DSelectionMefClassePrev;

TFrameSelectionMefClassePrev::TFrameSelectionMefClassePrev(QWidget* parent)
    : TXeSkinFrame(parent) {}

// The table, a member, is destroyed before the base class deletes the child widgets. Detaching it
// here keeps a late drawing of the list from following a dangling pointer.
TFrameSelectionMefClassePrev::~TFrameSelectionMefClassePrev() {
  if (ListeMef) ListeMef->SetObjetAssocie(nullptr);
}

bool TFrameSelectionMefClassePrev::ChargerRessource() {
  ListeMef = new TXeSkinListe(Contenu());
  ListeMef->setObjectName(QStringLiteral("ListeMef"));
  ListeMef->SetXeSkinData(Habillage(1));
  resize(400, 300);
  return true;
}

// DefinirColonnes must follow at once: a new table destroys the previous one, to which the list
// points until it is given the new address.
void TFrameSelectionMefClassePrev::Initialiser(const std::vector<std::uint32_t>& classes) {
  MefsClassesPrev = std::make_unique<TMefsClassesPrev>(classes, 0);
  DefinirColonnes();
}

void TFrameSelectionMefClassePrev::DefinirColonnes() {
  TXeSkinListe& l = *ListeMef;
  l.SetObjetAssocie(MefsClassesPrev.get());
  l.SupprimerColonnes();
  const bool consultation = WinFichier::EnConsultation();
  // In consultation the columns get an empty editing procedure, so neither ticks nor counts can be
  // changed; the list's option below follows the same state.
  const auto edition = [consultation](TProcEditionColonne p) {
    return consultation ? TProcEditionColonne() : p;
  };
  l.AjouterColonne("ColMef", 200, &DSM::DessinerTitre, {}, &DSM::DessinerMef, edition(&DSM::BasculerMef), "");
  l.AjouterColonne("ColEffectif", 70, &DSM::DessinerTitre, {}, &DSM::DessinerEffectifMef, {},
                   Traduction::Traduire("FicSelectionMefClassePrevHintColEff"));
  // Without a table the list keeps its first two columns and no rows.
  const std::vector<std::uint32_t> classes = MefsClassesPrev ? MefsClassesPrev->Classes()
                                                             : std::vector<std::uint32_t>{};
  // Names count from 1: ColEffectifClasse1 stands in grid column 2 and shows classes[0].
  for (std::size_t k = 1; k <= classes.size(); ++k)
    l.AjouterColonne(Format("ColEffectifClasse%d", static_cast<std::int64_t>(k)), 70, &DSM::DessinerTitre,
                     {}, &DSM::DessinerEffectifClasse, edition(&DSM::EditerEffectifClasse),
                     Traduction::TraduireFormat("FicSelectionMefClassePrevHintColClasse",
                                                WinClassePrev::NomClassePrev(classes[k - 1])));
  TZemOptions o = l.GetZemOptions();
  consultation ? o.Exclure(AvecModification) : o.Inclure(AvecModification);
  l.SetZemOptions(o);
  TListOptions options = l.GetOptions();
  for (TListOption x : {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine}) options.Inclure(x);
  l.SetOptions(options);
  l.SetScrollBars(TScrollStyle::ssBoth);
  l.SetFixedRows(1);
  l.ShowHint = true;
  // The list never keeps a selection: a click ticks or types.
  l.SurSelection = [](TZemCustomList& li) { li.ViderSelection(); };
  l.InitialiserLignes(MefsClassesPrev ? static_cast<int>(MefsClassesPrev->Lignes.size()) : 0, 2, 0);
  // Five classes ask for 200 + 70 + 5 × 70 = 620 pixels of columns, over the limit of 600, so the
  // horizontal bar takes over.
  const int largeur = std::clamp(l.LargeurNecessaire(), 200, 600);
  const int hauteur = std::clamp(l.HauteurNecessaire(), 200, 600);
  l.setGeometry(0, 0, largeur, hauteur);
  Contenu()->resize(largeur, hauteur);
  resize(largeur, hauteur);
}

namespace FicSelectionMefClassePrev {

// Returns true only after the table has been applied. The frame is filled before the dialog is
// fitted to it, as its size depends on the classes and rows. Consultation is tested after the
// dialog closes, so the grid can be looked at in that state while OK writes nothing.
bool ChoisirMefsClasses(const std::vector<std::uint32_t>& classes) {
  TXeSkinBoiteDeDialogue d(nullptr, {XeBCancel, XeBOK}, Traduction::Traduire("FicSelectionMefClassePrevChoixMef"),
                           TXeSkinBoiteDeDialogue::FabriqueDe<TFrameSelectionMefClassePrev>(),
                           Habillage(1));
  d.setObjectName(QStringLiteral("FicheSelectionMefClassePrev"));
  auto* cadre = dynamic_cast<TFrameSelectionMefClassePrev*>(d.Cadre());
  if (!cadre) return false;
  cadre->Initialiser(classes);
  d.AjusterTailleAuCadre();
  if (d.Executer() != 1 || WinFichier::EnConsultation()) return false;
  cadre->MefsClassesPrev->Appliquer();
  return true;
}

bool ChoisirMefsClasse(std::uint32_t classe) { return ChoisirMefsClasses({classe}); }

// Must run before the dialog is first opened, since its title and column titles are looked up by
// these keys.
void Initialiser() { Traduction::AjouterTextes(DSM::TextesSelectionMefClassePrev); }

}  // namespace FicSelectionMefClassePrev
}  // namespace zem
