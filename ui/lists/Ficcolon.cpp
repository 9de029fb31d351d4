/*
 * Lets the user choose which columns of the current list are shown, in which order, and reset
 * their widths. The constructor copies the column table, then fills the transfer panel from it;
 * the panel's callbacks write each change at once to the column records and to the list on screen.
 * Terminer then drops the copy or gives it back, and after a cancel also sets the list on screen
 * right again. The copy must therefore be taken before the first edit, and Terminer must run once
 * whichever way the window ends. The current list is looked up again at each action, so it must
 * stay the same while the window is open.
 */
#include "ui/lists/Ficcolon.h"

#include <QPointer>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "framework/Traduction.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/VclForme.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/controls/vclliste.h"
#include "ui/lists/WinColon.h"
#include "ui/lists/WinTri.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XeSkinTransfert.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

using Traduction::Traduire;

// The keys are spelled with both FicColon and Ficcolon, and the constructor and CleTitreDeListe
// use these same spellings: a key changed here must be changed there too.
const Traduction::TTexte TextesFiccolon[] = {
    {"FicColonFicheEditionDesListes", "Personnalisation de la liste"},
    {"FiccolonLargeursParDefaut", "Largeurs par défaut"},
    {"FicColonAnnuler", "Annuler"},
    {"FicColonBtnFermer", "Fermer"},
    {"FicColonBtnTousCaption", "Tous"},
    {"FicColonBtnAucunCaption", "Aucun"},
    {"FiccolonDisponibles", "Colonnes disponibles"},
    {"FiccolonAffiches", "Colonnes affichées"},
    {"FiccolonListeDesMatieres", "Liste des matières"},
    {"FiccolonListeDesProfs", "Liste des professeurs (statistiques)"},
    {"FiccolonListeDesProfsCaracteristiques", "Liste des professeurs (caractéristiques)"},
    {"FicColonListeDesClassesStat", "Liste des classes (statistiques)"},
    {"FiccolonListeDesClassesCaracteristique", "Liste des classes (caractéristiques)"},
    {"FicColonListeDesEleves", "Liste des élèves"},
    {"FiccolonListeDesGroupes", "Liste des groupes"},
    {"FiccolonListeDesSalles", "Liste des salles"},
    {"FiccolonListeDesCours", "Liste des cours"},
    {"FicColonListeDesMEF", "Liste des MEF"},
};

// The array's size must equal the number of names. A larger size would leave null pointers at the
// end, which ColonneObligatoire would compare with a std::string.
constexpr std::array<const char*, 15> Obligatoires{
    "ColMatiereLibelle", "ColMatiereCode", "ColLibelleMEF",   "ColCode1MEF",  "ColProfNom",
    "ColProfPrenom",     "ColClasseNom",   "ColGroupeNom",    "ColSalleNom",  "ColCoursProf",
    "ColCoursMatiere",   "ColEleveNom",    "ColElevePrenom",  "ColEleveNaissance",
    "ColEleveSexe"};

// The list kinds of the display framework and their list types.
bool TypeDeListe(std::uint8_t genreListe, WinColon::TTypeListe& type) {
  using T = WinColon::TTypeListe;
  static constexpr std::array<std::pair<std::uint8_t, T>, 8> Types{
      std::pair{std::uint8_t{1}, T::Matieres}, std::pair{std::uint8_t{2}, T::Professeurs},
      std::pair{std::uint8_t{3}, T::Classes},  std::pair{std::uint8_t{4}, T::Eleves},
      std::pair{std::uint8_t{5}, T::Groupes},  std::pair{std::uint8_t{6}, T::Salles},
      std::pair{std::uint8_t{7}, T::Cours},    std::pair{std::uint8_t{8}, T::MEF}};
  // For a kind outside 1 to 8 the output is left as it was, so callers test the result before they
  // use the type.
  for (const auto& [g, t] : Types)
    if (g == genreListe) {
      type = t;
      return true;
    }
  return false;
}

// Null while no column table exists.
const TColonneListe* Colonne(std::uint32_t numero) {
  return WinColon::Table() ? WinColon::Table()->Article(numero) : nullptr;
}

// Gives an empty name for a number without a record. Such a name is in no catalogue and is not
// mandatory, so ReplierTri ignores it and ColonneObligatoire answers false.
std::string NomDe(std::uint32_t numero) {
  const TColonneListe* c = Colonne(numero);
  return c ? c->Nom.str() : std::string();
}

// Null when the current kind has no list window. The edits then go to the column records alone,
// which is why callers test the result.
TXeSkinListe* ListeCourante() {
  const auto l = WinAffichage::InfosListe(WinAffichage::GenreListeCourante()).Liste;
  return l ? l->RecupereListe() : nullptr;
}

// The layout is reached through a hook of WinColon; while nothing has been set there, the call
// does nothing.
void Redisposer() {
  if (WinColon::Services.RedisposerAffichageCourant)
    WinColon::Services.RedisposerAffichageCourant();
}

// The sort of the current list falls back when it was by that column: the
// setting changes and the list's cursor moves to the fallback column.
void ReplierTri(std::uint8_t genreListe, const std::string& nom) {
  // A reference, not a copy: the assignments below change the sort settings in use.
  WinTri::TReglagesTri& r = WinTri::Etat().Reglages;
  WinColon::TTypeListe type{};
  if (!TypeDeListe(genreListe, type)) return;
  const std::span<const char* const> noms = WinColon::Catalogue(type);
  // Sort settings hold positions in the kind's catalogue, so the name is turned into its position
  // first. 0 stands for a name not found, and the catalogue's first entry is treated the same way:
  // no sort falls back from it.
  const auto indice = [&](std::string_view n) -> std::uint8_t {
    for (std::size_t i = 0; i < noms.size(); ++i)
      if (n == noms[i]) return static_cast<std::uint8_t>(i);
    return 0;
  };
  const std::uint8_t colonne = indice(nom);
  if (colonne == 0) return;
  int curseur = 0;
  std::uint8_t repli = 0;
  // Acts only if this sort key is the column being hidden. It then notes the fallback and the
  // cursor place to give the list; a cursor still at 0 after the switch means that no key was
  // concerned.
  const auto choisir = [&](std::uint8_t& reglage, std::uint8_t valeur, int c) {
    if (reglage != colonne) return;
    reglage = valeur;
    repli = valeur;
    curseur = c;
  };
  switch (genreListe) {
    case 1: {
      choisir(r.Matieres[0], 3, 1);
      // The subjects keep their criterion in a second place, which has to follow the setting.
      if (curseur) WinTri::Etat().CritereMatieres = 3;
      break;
    }
    case 2:
      choisir(r.Professeurs[0], 2, 1);
      break;
    case 3:
      choisir(r.Classes[0], 1, 1);
      break;
    case 5:
      choisir(r.Groupes[0], 1, 1);
      break;
    case 6:
      choisir(r.Salles[0], 1, 1);
      break;
    case 8:
      choisir(r.MEF[0], 1, 1);
      break;
    case 7: {
      // Courses sort by two keys, and the fallback avoids the column held by the other key. With
      // the keys 5 and 11, hiding column 5 gives 12 and 11, cursor 1; with 11 and 5, hiding 5
      // gives 11 and 12, cursor 2.
      constexpr std::uint8_t Prof = 11, Matiere = 12;
      const std::uint8_t premier = r.CoursPrincipal[0], second = r.CoursPrincipal[1];
      if (premier == colonne)
        choisir(r.CoursPrincipal[0], second == Prof ? Matiere : Prof, 1);
      else
        choisir(r.CoursPrincipal[1], premier == Prof ? Matiere : Prof, 2);
      break;
    }
    case 4: {
      constexpr std::uint8_t Nom = 1, Prenom = 2, Classe = 5;
      const std::uint8_t premier = r.Eleves[0], second = r.Eleves[1];
      if (premier == colonne)
        choisir(r.Eleves[0], second == Prenom ? Classe : Nom, 1);
      else
        choisir(r.Eleves[1], premier == Nom ? Classe : Nom, 2);
      break;
    }
    default:
      break;
  }
  // Leaves the list alone when the hidden column was not a sort key. Otherwise the fallback is a
  // catalogue position, so it gives the column's name directly.
  if (curseur == 0) return;
  if (TXeSkinListe* liste = ListeCourante()) liste->SetColonneTri(curseur, noms[repli]);
}

}  // namespace

TFicheEditionDesListes::TFicheEditionDesListes(QWidget* owner) : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("FicheEditionDesListes"));
  SetXeSkinData(Habillage(1));
  SetCaption(Traduire("FicColonFicheEditionDesListes"));
  QWidget* client = Client();
  PanelTitreListe = new TXeSkinPanelTitre(client);
  PanelTitreListe->setObjectName(QStringLiteral("PanelTitreListe"));
  ZemSelectionColonnes = new TXeSkinTransfert(client);
  ZemSelectionColonnes->setObjectName(QStringLiteral("ZemSelectionColonnes"));
  ZemSelectionColonnes->SetCaptionBoutonTous(Traduire("FicColonBtnTousCaption"));
  ZemSelectionColonnes->SetCaptionBoutonAucun(Traduire("FicColonBtnAucunCaption"));
  const auto bouton = [client](const char* nom, const char* cle) {
    auto* b = new TXebsSkinButton(client);
    b->setObjectName(QLatin1String(nom));
    b->SetCaption(Traduire(cle));
    return b;
  };
  LargeursParDefaut = bouton("LargeursParDefaut", "FiccolonLargeursParDefaut");
  BtnAnnuler = bouton("BtnAnnuler", "FicColonAnnuler");
  BtnFermer = bouton("BtnFermer", "FicColonBtnFermer");
  connect(LargeursParDefaut, &QPushButton::clicked, this, [this] { LargeursParDefautClick(); });
  connect(BtnAnnuler, &QPushButton::clicked, this, [this] { BtnAnnulerClick(); });
  connect(BtnFermer, &QPushButton::clicked, this, [this] { BtnFermerClick(); });

  TXeSkinTransfert& t = *ZemSelectionColonnes;
  // The panel only reports what the user does. These handlers carry it over to the records and the
  // list, then fill the panel again from the records.
  t.OnListeChange = [this](TXeSkinTransfert&) { ZemSelectionColonnesListeChange(); };
  t.ClicUp = [this](TXeSkinTransfert&, std::uint32_t inf, std::uint32_t sup) {
    ZemSelectionColonnesClicUp(inf, sup);
  };
  t.ClicDown = [this](TXeSkinTransfert&, std::uint32_t inf, std::uint32_t sup) {
    ZemSelectionColonnesClicDown(inf, sup);
  };
  t.SurRequetePassage = [this](TXeSkinTransfert&, std::uint32_t e) {
    return ZemSelectionColonnesSurRequetePassage(e);
  };
  // The mandatory columns in red among those shown.
  t.DeclarerListesDeTitres(
      Traduire("FiccolonDisponibles"), Traduire("FiccolonAffiches"), DT_LEFT, 45, 137,
      [](std::uint32_t e, bool destination, TXeSkinTransfert::TTitresElement& titres) {
        // Called for an element of either side. The third value marks a mandatory column, and only
        // on the destination side; an element without a record gets no titles.
        const TColonneListe* c = Colonne(e);
        if (!c) return false;
        titres = {c->TitreCourt.str(), c->TitreLong.str(),
                  destination && Ficcolon::ColonneObligatoire(c->Nom.str())};
        return true;
      });

  // The list edited and its title.
  const std::uint8_t genreListe = WinAffichage::GenreListeCourante();
  // Must be set before RemplirListes, which selects the records by this code.
  GenreColonnesEdite = Ficcolon::GenreColonnesDeListe(genreListe);
  PanelTitreListe->SetCaption(Traduire(Ficcolon::CleTitreDeListe(genreListe)));
  // Taken before any handler can change a record, since this copy is what a cancel goes back to.
  WinColon::CopierTableColonnes();
  RemplirListes();
  EditionAnnulee = false;
  // Nothing to cancel yet: Modifie enables the button at the first change.
  BtnAnnuler->setEnabled(false);
}

TFicheEditionDesListes::~TFicheEditionDesListes() { Terminer(); }

void TFicheEditionDesListes::Terminer() {
  // OuvrirEditionDesListes calls this and the destructor calls it again; the flag keeps the copy
  // from being restored or dropped twice.
  if (termine_) return;
  termine_ = true;
  WinColon::RestaurerCopieTableColonnes(EditionAnnulee);
  // The records have to be restored first, because the list on screen is set again from them.
  if (EditionAnnulee) ReappliquerColonnes();
}

void TFicheEditionDesListes::RemplirListes() {
  TXeSkinTransfert& t = *ZemSelectionColonnes;
  // Rebuilds both sides from the records, so a handler must write its changes to the records
  // before calling this.
  t.Vider();
  int nombre = 0;
  if (const TTableColonnes* table = WinColon::Table())
    // From rank 1 on: the placeholder (rank 0) is never listed.
    for (const std::uint32_t n :
         table->ParRang(WinAffichage::GroupeDeTravailCourant, GenreColonnesEdite)) {
      const TColonneListe& c = *table->Article(n);
      // A column that may not be shown is left out of both sides. The shown flag picks the side:
      // set for the destination, clear for the origin.
      if (c.Rang == 0 || !(c.Options & WinColon::OptionAffichable)) continue;
      t.AjouterElement(n, (c.Options & WinColon::OptionAffichee) != 0);
      ++nombre;
    }
  // The panel's height for the columns listed; 20 and more keep the layout.
  constexpr int Marge = 8;
  const int largeur = 420;
  // Fewer than 10 columns give 170. From 10 to 19 the height follows the rows: 12 columns take 13
  // row heights, 12 line widths, both frame edges and 20 more.
  int hauteur = t.height() > 0 && nombre >= 20 ? t.height() : 170;
  if (nombre >= 10 && nombre <= 19) {
    const TXeSkinListe& o = *t.ListeOrigine();
    hauteur = (nombre + 1) * o.GetDefaultRowHeight() + nombre * o.GetListLineWidth() +
              2 * o.LargeurCadre() + 20;
  }
  PanelTitreListe->setGeometry(Marge, Marge, largeur - 2 * Marge, 22);
  t.setGeometry(Marge, Marge + 26, largeur - 2 * Marge, hauteur);
  // QRect::bottom() is the last row inside the rectangle, hence the 1 added before the gap of 6.
  // With a height of 170 the panel runs from 34 to 203, the buttons start at 210 and the client
  // area is 238 high.
  const int y = t.geometry().bottom() + 1 + 6;
  LargeursParDefaut->setGeometry(Marge, y, 130, 25);
  // Places the two buttons against the right margin, 6 apart: with a width of 420, one covers 226
  // to 316 and the other 322 to 412.
  BtnAnnuler->setGeometry(largeur - Marge - 2 * 90 - 6, y, 90, 25);
  BtnFermer->setGeometry(largeur - Marge - 90, y, 90, 25);
  SetClientSize(largeur, y + 25 + 3);
}

void TFicheEditionDesListes::Modifie() { BtnAnnuler->setEnabled(true); }

void TFicheEditionDesListes::ZemSelectionColonnesListeChange() {
  TTableColonnes* table = WinColon::Table();
  if (!table) return;
  TXeSkinListe* liste = ListeCourante();
  const bool visible = liste && liste->isVisible();
  // The list is hidden while its columns change one by one, then gets back the visibility it had.
  if (liste) liste->setVisible(false);
  const auto appliquer = [&](const TListeNumeros& elements, bool affiche) {
    for (std::uint32_t i = 1; i <= elements.Nombre; ++i) {
      // Element numbers start at 1, and one without a record is skipped.
      TColonneListe* c = table->Article(elements.Valeur(i));
      if (!c) continue;
      c->Options = static_cast<std::uint8_t>(affiche ? c->Options | WinColon::OptionAffichee
                                                     : c->Options & ~WinColon::OptionAffichee);
      if (liste) liste->AfficherColonneParNom(c->Nom.str(), affiche);
    }
  };
  // Copies: the panel is filled again below.
  const TListeNumeros& o = ZemSelectionColonnes->ElementsOrigine();
  const TListeNumeros& d = ZemSelectionColonnes->ElementsDestination();
  // Both sides are applied in full, not just the columns that moved, so the shown flag of each
  // listed record matches its side whatever the user did.
  appliquer(o, false);
  appliquer(d, true);
  if (liste) liste->setVisible(visible);
  RemplirListes();
  Modifie();
  Redisposer();
}

void TFicheEditionDesListes::RangsDepuisLaListe() {
  TTableColonnes* table = WinColon::Table();
  if (!table) return;
  TXeSkinListe* liste = ListeCourante();
  const TListeNumeros& d = ZemSelectionColonnes->ElementsDestination();
  // The hidden columns are included as well: moving one column in the list can shift the position
  // of others, shown or not.
  std::vector<std::uint32_t> tous;
  for (std::uint32_t i = 1; i <= ZemSelectionColonnes->ElementsOrigine().Nombre; ++i)
    tous.push_back(ZemSelectionColonnes->ElementsOrigine().Valeur(i));
  for (std::uint32_t i = 1; i <= d.Nombre; ++i) tous.push_back(d.Valeur(i));
  for (std::uint32_t e : tous) {
    TColonneListe* c = table->Article(e);
    if (!c) continue;
    std::int32_t rang = c->Rang;
    if (liste) {
      // A column the list doesn't know keeps its former rank.
      const int p = liste->PositionDansOrdreParNom(c->Nom.str());
      if (p > 0) rang = p;
    } else {
      // Without a list on screen the order is the panel's.
      std::uint32_t position = 0;
      if (Traces::ChercherNonTrie(e, d, position)) rang = static_cast<std::int32_t>(position);
    }
    c->Rang = rang;
  }
}

void TFicheEditionDesListes::ZemSelectionColonnesClicUp(std::uint32_t inf, std::uint32_t sup) {
  if (TXeSkinListe* liste = ListeCourante()) {
    const bool visible = liste->isVisible();
    liste->setVisible(false);
    // Moves the first column to the place held by the second. The list is changed before
    // RangsDepuisLaListe, which reads the new ranks back from it.
    liste->DeplacerColonne(NomDe(inf), liste->PositionDansOrdreParNom(NomDe(sup)));
    liste->setVisible(visible);
  }
  RangsDepuisLaListe();
  RemplirListes();
  Modifie();
}

void TFicheEditionDesListes::ZemSelectionColonnesClicDown(std::uint32_t inf, std::uint32_t sup) {
  if (TXeSkinListe* liste = ListeCourante()) {
    const bool visible = liste->isVisible();
    liste->setVisible(false);
    // The mirror of ClicUp: here it is the second column that takes the place of the first.
    liste->DeplacerColonne(NomDe(sup), liste->PositionDansOrdreParNom(NomDe(inf)));
    liste->setVisible(visible);
  }
  RangsDepuisLaListe();
  RemplirListes();
  Modifie();
}

bool TFicheEditionDesListes::ZemSelectionColonnesSurRequetePassage(std::uint32_t element) {
  const std::string nom = NomDe(element);
  // Whatever the answer, a list sorted by that column sorts by its fallback.
  ReplierTri(WinAffichage::GenreListeCourante(), nom);
  return !Ficcolon::ColonneObligatoire(nom);
}

void TFicheEditionDesListes::LargeursParDefautClick() {
  WinColon::TTypeListe type{};
  const std::uint8_t genreListe = WinAffichage::GenreListeCourante();
  if (!TypeDeListe(genreListe, type)) return;
  const auto fenetre = WinAffichage::InfosListe(genreListe).Liste;
  TXeSkinListe* liste = fenetre ? fenetre->RecupereListe() : nullptr;
  const std::span<const char* const> noms = WinColon::Catalogue(type);
  for (std::size_t j = 0; j < noms.size(); ++j) {
    TColonneListe* c = WinColon::ChercherColonne(WinAffichage::GroupeDeTravailCourant,
                                                 WinColon::GenreDuType(type), noms[j]);
    if (!c) continue;
    const auto l = WinColon::LargeursParDefaut(type, j);
    // The default widths of every size are put in the record, while the list on screen takes just
    // the one for the current size. The index is capped at 9, so a size index of 12 would read
    // entry 9.
    std::copy(l.begin(), l.end(), c->Largeurs);
    if (liste)
      liste->SetLargeurColonneParNom(noms[j],
                                     l[std::min<std::size_t>(WinAffichage::IndiceTailleCourante, 9)]);
  }
  Modifie();
  WinAffichage::TerminerSaisieEtActualiserBarre();
}

void TFicheEditionDesListes::BtnFermerClick() { SetModalResult(mrOk); }

void TFicheEditionDesListes::BtnAnnulerClick() {
  // Set before the modal loop ends, since Terminer reads it to choose between restoring and
  // dropping the copy. A close that doesn't pass here keeps the changes.
  EditionAnnulee = true;
  SetModalResult(mrCancel);
}

void TFicheEditionDesListes::ReappliquerColonnes() {
  const std::uint8_t genreListe = WinAffichage::GenreListeCourante();
  const auto fenetre = WinAffichage::InfosListe(genreListe).Liste;
  if (genreListe == 8) {
    // The formations' list is given its columns' order and shown state.
    if (TXeSkinListe* liste = fenetre ? fenetre->RecupereListe() : nullptr) {
      const std::span<const char* const> noms = WinColon::Catalogue(WinColon::TTypeListe::MEF);
      for (const char* nom : noms)
        if (const TColonneListe* c = WinColon::ChercherColonne(
                WinAffichage::GroupeDeTravailCourant, WinColon::GenreMEF, nom)) {
          // A rank below 1 is no position in the list, so such a column stays where it is.
          if (c->Rang >= 1) liste->DeplacerColonne(nom, c->Rang);
          liste->AfficherColonneParNom(nom, (c->Options & WinColon::OptionAffichee) != 0);
        }
    }
  } else if (fenetre) {
    fenetre->RestaurerColonnes();
  }
  Redisposer();
}

namespace Ficcolon {

namespace {

// A QPointer turns null by itself when the window is destroyed, so neither a test nor a delete
// here meets a dangling pointer.
QPointer<TFicheEditionDesListes> fiche;

}  // namespace

bool ColonneObligatoire(const std::string& nom) {
  return std::find(Obligatoires.begin(), Obligatoires.end(), nom) != Obligatoires.end();
}

std::uint8_t GenreColonnesDeListe(std::uint8_t genreListe) {
  WinColon::TTypeListe type{};
  return TypeDeListe(genreListe, type) ? WinColon::GenreDuType(type) : 0;
}

std::string CleTitreDeListe(std::uint8_t genreListe) {
  switch (genreListe) {
    case 1:
      return "FiccolonListeDesMatieres";
    case 2:
      // The argument of ModeStatistiques is not the list kind: teachers, kind 2, use 0 and
      // classes, kind 3, use 2.
      return WinColon::ModeStatistiques(0) ? "FiccolonListeDesProfs"
                                           : "FiccolonListeDesProfsCaracteristiques";
    case 3:
      return WinColon::ModeStatistiques(2) ? "FicColonListeDesClassesStat"
                                           : "FiccolonListeDesClassesCaracteristique";
    case 4:
      return "FicColonListeDesEleves";
    case 5:
      return "FiccolonListeDesGroupes";
    case 6:
      return "FiccolonListeDesSalles";
    case 7:
      return "FiccolonListeDesCours";
    case 8:
      return "FicColonListeDesMEF";
    default:
      return {};
  }
}

void OuvrirEditionDesListes() {
  delete fiche.data();
  fiche = new TFicheEditionDesListes(FenetreDeRattachement());
  fiche->ShowModal();
  // The window may have been destroyed during the modal loop. If it still exists, Terminer is
  // called now so that the column table is settled when this function returns, not only at the
  // delayed deletion.
  if (fiche) {
    fiche->Terminer();
    fiche->deleteLater();
  }
}

void Initialiser() { Traduction::AjouterTextes(TextesFiccolon); }

void Finaliser() {
  delete fiche.data();
  fiche = nullptr;
}

}  // namespace Ficcolon
}  // namespace zem
