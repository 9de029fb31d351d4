/*
 * Lays out and writes class councils inside the blocks of a printed timetable, along with the
 * page's header, footer and time axes. A council's content is first turned into an ordered list of
 * items, which is then broken into lines either as flowing text or with one item a line. The
 * measuring functions choose the layout, the text height and the vertical offset, and the writing
 * functions then break the same items again. Writing therefore has to follow measuring, with the
 * same width and the same `HauteurTexte`. Both work on the toolbox's shared state, mainly the font
 * and the current record of `TableContenusBlocs`.
 */
#include "print/framework/WinPrUt2.h"

#include <algorithm>
#include <vector>

#include "framework/DateHeure.h"
#include "framework/Format.h"
#include "framework/ShortString.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinSessionConseil.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinHoraireSession.h"
#include "model/relations/WinPresidentConseil.h"
#include "model/resources/WinRessource.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/WinPrUtlBlocs.h"
#include "print/framework/WinPrUtlContenus.h"
#include "print/framework/WinPrUtlTextes.h"
#include "print/framework/WinPrUtlTitres.h"
#include "print/framework/vclprint.h"
#include "store/Xi.h"

namespace zem::WinPrUt2 {

namespace {

using namespace WinPrUtl;

const Traduction::TTexte TextesConseils[] = {
    {"WinPrUt2Page", "Page"},
};

// What a council's content writes, in order; a resource's genre, or none.
constexpr std::uint8_t SansGenre = 255;
// `Genre` is what lets `LignesUneParLigne` put neighbouring names on one line; the chairperson and
// the date carry `SansGenre` and so never share one.
struct TElementConseil {
  std::uint8_t Genre = SansGenre;
  std::string Texte;
  bool Entete = false;  // the chairperson's heading, in bold
};

// The width is that of the font as it stands at the call, so size and style must be set before
// measuring.
std::int32_t LargeurConseil(const std::string& texte) {
  return ZemCanvasDestination().TextWidth(texte);
}
void GrasConseil(bool gras) { ZemPrinter().GetCanvas().Font.setBold(gras); }

// The name of the resource at that rank of its genre's name order.
std::string NomAuRang(std::uint8_t genre, std::uint32_t rang) {
  // A genre above `GenreSalle` has no resource table here and gives an empty name, as does a table
  // that is not open.
  TUniteTable* u = genre <= GenreSalle ? WinRessource::UniteRessource(static_cast<TGenreRessource>(genre))
                                       : nullptr;
  std::string nom;
  if (!u || !u->Handle()) return nom;
  TGardePosition garde(*u);
  if (AllerALaRessourceDeRang(genre, static_cast<std::int32_t>(rang))) NomRessourceImprime(genre, nom);
  return nom;
}

// Empty for number 0, for a closed table or for a number not found; `ElementsConseil` then writes
// no chairperson. `PrefixePresident` reads the table's current record, so it may only be called
// once `AllerA` has succeeded.
std::string President(std::uint32_t president) {
  TUniteTable& u = WinPresidentConseil::Unite();
  if (president == 0 || !u.Handle()) return {};
  TGardePosition garde(u);
  if (!u.AllerA(president)) return {};
  std::string prefixe;
  PrefixePresident(prefixe);
  return prefixe + WinPresidentConseil::NomPresidentConseilCourant();
}

// In a council's content `Matiere` holds the chairperson's number and `Ponderation` the council's
// own number. The order built here is the printed order, and both layouts and their measures rely
// on it: chairperson, main resource, other resources by genre, then the closing date of the marks
// in brackets.
std::vector<TElementConseil> ElementsConseil(const TContenuBloc& c) {
  std::vector<TElementConseil> e;
  const std::string president = President(c.Matiere);
  // The chairperson once: in bold before the class, or, when the subjects'
  // place is hidden, as a plain line after it. Written twice, the name
  // would take a line of its own and force the text smaller.
  if (!MasquerMatiere && !president.empty()) e.push_back({SansGenre, president, true});
  if (c.AfficherPrincipale) {
    // A text held by the content takes precedence over the resource's name, which is looked up
    // only when that text is empty.
    const std::string principal =
        !c.Texte.str().empty() ? c.Texte.str() : NomAuRang(c.GenrePrincipal, c.RessourcePrincipale);
    if (!principal.empty()) e.push_back({c.GenrePrincipal, principal, false});
  }
  if (MasquerMatiere && !president.empty()) e.push_back({SansGenre, president, false});
  // `Autres[g]` is counted from 1, and its values are ranks in the name order, not record numbers.
  for (std::uint8_t g = 0; g < 5; ++g)
    for (std::uint32_t i = 1; i <= c.Autres[g].Nombre; ++i)
      e.push_back({g, NomAuRang(g, c.Autres[g].Valeur(i)), false});
  if (c.Ponderation != 0 && WinConseilDeClasse::Unite().Handle()) {
    const TDateTime date =
        WinConseilDeClasse::Unite().Valeur(c.Ponderation, &TConseilDeClasse::ClotureNotes);
    // A date of 0 means none is set, so no brackets are written.
    if (date != 0) e.push_back({SansGenre, "(" + FormatDateTime("d mmm", date) + ")", false});
  }
  return e;
}

// The councils written in place, in index 1 order.
std::vector<std::uint32_t> ConseilsEnPlace() {
  // Record numbers are returned so that callers can make each record current in turn. Contents
  // with a `NumeroRenvoi` are left out, as they are not written in the block; without a table the
  // list is empty and the callers' loops do nothing.
  std::vector<std::uint32_t> r;
  if (!TableContenusBlocs) return r;
  for (std::uint32_t rang = 1; rang <= Xi::NombreArticles(TableContenusBlocs); ++rang) {
    const std::uint32_t n = Xi::NumeroAuRang(TableContenusBlocs, rang, 1);
    const auto* c = static_cast<const TContenuBloc*>(Xi::Article(TableContenusBlocs, n));
    if (c->NumeroRenvoi == 0) r.push_back(n);
  }
  return r;
}

// Having no table of the day's blocks counts as every week. When this is false, the offsets keep
// an extra line of height.
bool ToutesLesSemaines() { return !TableBlocsJour || TableBlocsJour->Alternance == 2; }

// The flowing lines of a council: the heading in bold with a comma, the
// other items joined with blanks while the line stays within the width.
struct TLigneConseil {
  // One printed line cut into runs in the order they are written: the bold heading, the names
  // before any italic, the names found in the rooms' list, and the names after them.
  std::string Entete, Noms, Italique, Reste;
};
// Breaks lines greedily. With a width of 100, a blank of 5 and items of 60, 30 and 40, the first
// two take 95 and stay together, while the third would reach 140 and starts a new line. An item
// wider than the width is kept whole on a line of its own. There is at least one line even for a
// council without items, so it still counts in the height.
std::vector<TLigneConseil> LignesConseil(const TContenuBloc& c, std::int32_t largeur) {
  std::vector<TLigneConseil> lignes(1);
  std::string courante;
  for (const TElementConseil& e : ElementsConseil(c)) {
    const std::string item = e.Entete ? e.Texte + "," : e.Texte;
    const std::string essai = courante.empty() ? item : courante + " " + item;
    if (!courante.empty() && LargeurConseil(essai) > largeur) {
      lignes.emplace_back();
      courante = item;
    } else {
      courante = essai;
    }
    TLigneConseil& l = lignes.back();
    if (e.Entete) {
      l.Entete = item;
      continue;
    }
    // The blank goes in front of each item but the line's first, so the runs carry their own
    // separators and can be written end to end.
    const bool debut = l.Entete.empty() && l.Noms.empty() && l.Italique.empty() && l.Reste.empty();
    // Italics are decided by the text itself, not by the item's genre.
    const bool italique = EstDansNomsSalles(e.Texte);
    std::string& partie = italique ? l.Italique : (l.Italique.empty() ? l.Noms : l.Reste);
    partie += (debut ? "" : " ") + e.Texte;
  }
  return lignes;
}

// The offset that centres the lines counted in the height.
std::int32_t DecalageConseil(std::int32_t hauteur, std::int32_t lignes) {
  // With H = 10, a height of 50 and 2 lines, 30 is free: the offset is 15 when the block is for
  // every week and shows no times, otherwise 15 + 10 = 25. If less than one line is free, the
  // second case gives exactly H. Lines that overflow count as no free height, never as a negative
  // one.
  const std::int32_t H = HauteurTexte;
  const std::int32_t libre = std::max(hauteur - lignes * H, 0);
  if (ToutesLesSemaines() && !BlocAvecHoraire()) return libre / 2;
  return libre < H ? H : libre / 2 + H;
}

// The lines of one item a line: the names of one genre share a line while
// it stays narrower than the width.
std::vector<std::pair<std::string, bool>> LignesUneParLigne(const TContenuBloc& c,
                                                            std::int32_t largeur) {
  // The flag of each pair says whether the line is a bold heading; nothing is joined to such a
  // line. The width test is strict here: a joined line of exactly the width is split, whereas
  // `LignesConseil` would keep it.
  std::vector<std::pair<std::string, bool>> lignes;
  std::uint8_t genre = SansGenre;
  for (const TElementConseil& e : ElementsConseil(c)) {
    if (e.Genre != SansGenre && e.Genre == genre && !lignes.empty() && !lignes.back().second &&
        LargeurConseil(lignes.back().first + " " + e.Texte) < largeur) {
      lignes.back().first += " " + e.Texte;
      continue;
    }
    lignes.emplace_back(e.Texte, e.Entete);
    genre = e.Genre;
  }
  return lignes;
}

}  // namespace

// The text is cleared first, so every failure leaves it empty and callers can test for that. A
// negative place is refused before the conversion to unsigned, which would turn it into a very
// large place number.
void HoraireSession(std::int32_t Place, bool Fin, std::string& Texte) {
  Texte.clear();
  TUniteTable& u = WinHoraireSession::Unite();
  if (!u.Handle() || Place < 0) return;
  TGardePosition garde(u);
  if (WinHoraireSession::AllerAHoraireSession(WinSessionConseil::SessionConseilCourante(),
                                              static_cast<std::uint32_t>(Place), Fin ? 1 : 0))
    Texte = WinHoraireSession::LibelleHoraireSessionCourant();
}

namespace {

// The session's places an hour.
std::int32_t PlacesParHeureSession() {
  // At least 1, even without a session, because `EcrireHeures` divides by it.
  TSessionConseil s{};
  const bool existe =
      WinSessionConseil::CopierSessionConseil(WinSessionConseil::SessionConseilCourante(), s);
  return existe ? std::max(s.PlacesParHeure, 1) : 1;
}
// The flag is inverted on purpose: the axes ask with true for the start, `HoraireSession` takes
// true for the end.
std::string TexteHoraire(bool debut, std::int32_t place) {
  std::string t;
  HoraireSession(place, !debut, t);
  return t;
}

// The toolbox's axes write the session's times for the time of a scope.
struct THorairesDeSession {
  // The destructor empties `HorairesAxe` however the scope is left, so later axes do not pick up
  // the session's times. It does not bring back an earlier value, so these scopes must not be
  // nested. Copies are forbidden because a copy's end would clear the setting too early.
  THorairesDeSession() { HorairesAxe = {&TexteHoraire, PlacesParHeureSession()}; }
  ~THorairesDeSession() { HorairesAxe = {}; }
  THorairesDeSession(const THorairesDeSession&) = delete;
  THorairesDeSession& operator=(const THorairesDeSession&) = delete;
};

std::int32_t HauteurAxeConseil() { return std::min(HauteurTexte, HauteurTitre); }

}  // namespace

void EcrireHorairesPlaces(bool Horizontal, std::int32_t Origine) {
  // The object needs a name to live until the axis is written. The qualified call below is needed
  // too: without `WinPrUtl::` the function would call itself.
  const THorairesDeSession session;
  WinPrUtl::EcrireHorairesPlaces(Horizontal, Origine);
}

// Writes whole hours only, each label centred in the hour that ends at its line. With 2 places an
// hour, place 4 gives the label "2", centred over places 2 and 3, and a line at the start of place
// 4. `FinPlaces` is included so that the closing edge gets its line; place 0 gets a line without a
// label.
void EcrireHeures(bool, bool Horizontal, std::int32_t Origine) {
  const std::int32_t h = PlacesParHeureSession();
  TZemCanvasDestination& d = ZemCanvasDestination();
  for (std::int32_t f = PremierePlace, k = 0; f <= FinPlaces; ++f, ++k) {
    if (f % h != 0) continue;
    const std::string heure = std::to_string(f / h);
    GrasConseil(true);
    // The size is set again for each hour because the label before may have been shrunk.
    DefinirHauteurPolice(HauteurAxeConseil());
    std::int32_t hauteurLibelle = d.TextHeight(heure);
    if (Horizontal) {
      const std::int32_t x = Origine + k * LargeurCase;
      if (f != 0) {
        ReduirePoliceALaLargeur(heure, LargeurCase);
        // Measured again after shrinking, since the vertical line starts at the middle of the
        // label.
        hauteurLibelle = d.TextHeight(heure);
        EcrireTexte(x - h * LargeurCase + (h * LargeurCase - d.TextWidth(heure)) / 2,
                    YLibellesColonnes, heure);
      }
      DeplacerA(x, YLibellesColonnes + hauteurLibelle / 2);
      TracerLigneVers(x, BasGrille);
    } else {
      const std::int32_t y = Origine + k * HauteurCase;
      if (f != 0) {
        LimiterPoliceALaHauteur(heure, HauteurCase);
        ReduirePoliceALaLargeur(heure, GaucheGrille - XLibellesLignes);
        EcrireTexte(XLibellesLignes,
                    y - h * HauteurCase + (h * HauteurCase - d.TextHeight(heure)) / 2, heure);
      }
      DeplacerA(XLibellesLignes, y);
      TracerLigneVers(GaucheGrille, y);
    }
  }
  GrasConseil(false);
  DefinirHauteurPolice(HauteurTexte);
}

// `FinPlaces` is one past the last place. For places 2 to 10, the start time is read from place 2,
// the end time from place 9, and the second edge lies 8 cells after the origin. A bound without a
// time is skipped with its line.
void EcrireBornesJournee(bool Horizontal, std::int32_t Origine) {
  TZemCanvasDestination& d = ZemCanvasDestination();
  TZemPrinterCanvas& toile = ZemPrinter().GetCanvas();
  toile.Font.setBold(true);
  toile.Font.setUnderline(true);
  const std::int32_t n = FinPlaces - PremierePlace;
  std::string debut, fin;
  HoraireSession(PremierePlace, false, debut);
  HoraireSession(FinPlaces - 1, true, fin);
  const std::pair<std::string, std::int32_t> bornes[] = {
      {debut, Origine}, {fin, Origine + n * (Horizontal ? LargeurCase : HauteurCase)}};
  for (const auto& [texte, bord] : bornes) {
    if (texte.empty()) continue;
    DefinirHauteurPolice(HauteurAxeConseil());
    if (Horizontal) {
      ReduirePoliceALaLargeur(texte, LargeurCase);
      const std::int32_t hauteur = d.TextHeight(texte);
      EcrireTexte(bord - d.TextWidth(texte), YLibellesColonnes, texte);
      DeplacerA(bord, YLibellesColonnes + hauteur / 2);
      TracerLigneVers(bord, YLibellesColonnes + hauteur / 2 + hauteur);
    } else {
      ReduirePoliceALaLargeur(texte, GaucheGrille - XLibellesLignes);
      EcrireTexte(XLibellesLignes, bord + HauteurTexte / 8 - d.TextHeight(texte), texte);
    }
  }
  DefinirHauteurPolice(HauteurAxeConseil());
}

// Must run before the first page header, which looks up its word for "Page" by this key.
void Initialiser() { Traduction::AjouterTextes(TextesConseils); }

void EcrireEntetePageConseils(std::int32_t& NumeroPage) {
  TZemPrinterCanvas& toile = ZemPrinter().GetCanvas();
  // Styles are cleared first because earlier writing can leave them on: `EcrireBornesJournee`
  // returns with bold and underline set.
  toile.Font.setFixedPitch(false);
  toile.Font.setBold(false);
  toile.Font.setItalic(false);
  toile.Font.setUnderline(false);
  DefinirHauteurPolice(HauteurTexte * 2 / 3);
  // Counted even when the number is not printed, so the caller's count follows the pages.
  ++NumeroPage;
  const std::string page = Traduction::Traduire("WinPrUt2Page") + " " + IntToStr(NumeroPage);
  const std::string date = FormatDateTime("dd/mm/yyyy hh:nn:ss", Now());
  std::string texte;
  if (AvecDate && AvecNumeroPage)
    texte = date + "    " + page;
  else if (AvecDate)
    texte = date;
  else if (AvecNumeroPage)
    texte = page;
  if (HauteurMaxEntete > 0) LimiterPoliceALaHauteur(texte, HauteurMaxEntete);
  // Right-aligned on the page when it fits within the margins; else where
  // the print form set the header's right-aligned items to start.
  const std::int32_t largeur = LargeurConseil(texte), pageL = ZemPrinter().GetPageWidth();
  // On a page 1000 wide with margins of 50, a text of 200 is put at 700; a text of 900 or more
  // goes to `XDroiteEntete`.
  const std::int32_t x = largeur + MargeGauche + MargeDroite < pageL
                             ? pageL - MargeGauche - MargeDroite - largeur
                             : XDroiteEntete;
  if (!texte.empty()) EcrireTexte(x, YEntete, texte);
  std::string etablissement;
  {
    TGardePosition garde(WinEtablissement::Unite());
    if (WinEtablissement::AllerALEtablissementPrincipal())
      etablissement = WinEtablissement::Unite().Tampon()->Nom.str();
  }
  if (HauteurMaxEntete > 0) LimiterPoliceALaHauteur(etablissement, HauteurMaxEntete);
  if (!etablissement.empty()) EcrireTexte(0, YEntete, etablissement);
  // The footer's lines put a word wider than a line alone on its line, cut
  // to fit, rather than losing it and every word after it; five at most.
  const std::string pied = Services.PiedDePage ? Services.PiedDePage() : std::string();
  // The footer starts under the rows of zones. An annex's height is added only with a single zone
  // on the page, and for a class or part only when the annex is not switched off.
  std::int32_t base = HauteurZone * NombreY;
  if (NombreX == 1 && NombreY == 1 && TypeImpression == 0) {
    if ((GenreImprime == GenreClasse || GenreImprime == GenrePartie) &&
        !(SansAnnexe && SansAnnexeClasse))
      base += HauteurAnnexeClasse;
    else if (GenreImprime == GenreProfesseur)
      base += HauteurAnnexeProfesseur;
  }
  const std::vector<std::string> lignes = LignesPiedDePage(pied, DroiteGrille - RetraitCommentaire);
  // An empty line is not written but still takes its height, since the position comes from the
  // index.
  for (std::size_t s = 0; s < lignes.size(); ++s)
    if (!lignes[s].empty())
      EcrireTexte(RetraitCommentaire, static_cast<std::int32_t>(s + 1) * HauteurTexte + base,
                  lignes[s]);
  DefinirHauteurPolice(HauteurTexte);
}

// Works on the chairperson's current record and ends with a blank, so the name can be appended
// directly; empty when there is no record or no title.
void PrefixePresident(std::string& Texte) {
  Texte.clear();
  if (!WinPresidentConseil::Unite().Handle() || WinPresidentConseil::Unite().NumeroCourant() == 0)
    return;
  const std::string civilite = WinPresidentConseil::LibelleCivilitePresidentConseilCourant();
  if (!civilite.empty()) Texte = civilite + " ";
}

void RenvoyerBlocsSuivants() { AttribuerRenvoi(); }

// Does not change the text height itself: `ReduireEncore` asks the caller to measure again with a
// smaller one. With H = 10 and a height of 35, two councils of 2 lines need 40, so this is
// requested while H is above `HauteurTexteMin`; at that minimum, contents are sent to the notes
// instead.
void MesurerBlocsEnchaines(std::int32_t x1, std::int32_t x2, std::int32_t y1, bool& ReduireEncore,
                           std::int32_t& Decalage, std::int32_t y2) {
  ReduireEncore = false;
  const std::int32_t H = HauteurTexte, W = x2 - x1;
  const std::int32_t hauteur = HauteurDisponible(y1, y2);
  std::int32_t lignes = 0;
  for (std::uint32_t numero : ConseilsEnPlace()) {
    // Dereferencing the table reads its current record, so this move must come before each council
    // is laid out.
    Xi::AllerA(TableContenusBlocs, numero);
    lignes += static_cast<std::int32_t>(LignesConseil(*TableContenusBlocs, W).size());
    if (hauteur < lignes * H) {
      if (H > HauteurTexteMin)
        ReduireEncore = true;
      else
        RenvoyerBlocsSuivants();
      break;
    }
  }
  Decalage = DecalageConseil(hauteur, lignes);
}

// Has three outcomes. `UnParLigne` true means that the one-item layout fits; false means that the
// flowing layout was measured instead, with its own `ReduireEncore` and `Decalage`, or that
// contents were sent to the notes.
void MesurerBlocsUnParLigne(std::int32_t x1, std::int32_t x2, std::int32_t y1, bool& ReduireEncore,
                            bool& UnParLigne, std::int32_t& Decalage, std::int32_t y2) {
  ReduireEncore = false;
  UnParLigne = false;
  Decalage = 0;
  const std::int32_t W = x2 - x1;
  const std::int32_t hauteur = HauteurDisponible(y1, y2);
  std::int32_t lignes = 0;
  const auto renvoyer = [&] {
    RenvoyerBlocsSuivants();
    ReduireEncore = UnParLigne = false;
  };
  for (std::uint32_t numero : ConseilsEnPlace()) {
    Xi::AllerA(TableContenusBlocs, numero);
    // The block's length runs along its height or its width depending on the layout; layouts above
    // 3 count as length 0. It only matters once the text is at its minimum height.
    const std::int32_t longueur = Disposition == 1 || Disposition == 3 ? hauteur
                                  : Disposition > 3                    ? 0
                                                                       : W;
    if (longueur < TailleMinBloc && HauteurTexte == HauteurTexteMin) return renvoyer();
    const std::vector<TElementConseil> elements = ElementsConseil(*TableContenusBlocs);
    for (const TElementConseil& e : elements) {
      if (!e.Entete) continue;
      // Bold is on while the heading is measured because it is written in bold, and turned off
      // again before the names are measured.
      GrasConseil(true);
      const bool tient = ReduireHauteurTexte(W, e.Texte);
      GrasConseil(false);
      if (!tient) return renvoyer();
    }
    if (!SeulementRessourcePrincipale) {
      bool tient = true;
      // Reads the council made current above, not an argument.
      MesurerNomsConseil(W, tient);
      if (!tient) return renvoyer();
    }
    // One spare line is counted for each council: 3 lines count as 4, or as 3 if one is a heading
    // and only the main resource is shown.
    lignes += static_cast<std::int32_t>(LignesUneParLigne(*TableContenusBlocs, W).size()) + 1;
    if (SeulementRessourcePrincipale)
      lignes -= static_cast<std::int32_t>(std::count_if(
          elements.begin(), elements.end(), [](const TElementConseil& e) { return e.Entete; }));
    if (hauteur < lignes * HauteurTexte) {
      // Starts again from the first council, so nothing counted here carries over, and
      // `UnParLigne` stays false.
      MesurerBlocsEnchaines(x1, x2, y1, ReduireEncore, Decalage, y2);
      return;
    }
  }
  UnParLigne = true;
  const std::int32_t libre = std::max(hauteur - lignes * HauteurTexte, 0);
  Decalage = ToutesLesSemaines() ? libre / 2 : libre / 2 + HauteurTexte;
}

void EcrireBlocsUnParLigne(std::int32_t x1, std::int32_t x2, std::int32_t y1,
                           std::int32_t& Decalage, std::int32_t y2) {
  // Not reset between councils, so that they follow one another down the block.
  std::int32_t ligne = 0;
  for (std::uint32_t numero : ConseilsEnPlace()) {
    Xi::AllerA(TableContenusBlocs, numero);
    for (const auto& [texte, entete] : LignesUneParLigne(*TableContenusBlocs, x2 - x1)) {
      bool gras = entete;
      EcrireLigneBloc(texte, gras, x1, x2, y1, y2, ligne, Decalage);
    }
  }
}

void EcrireBlocsEnchaines(std::int32_t x1, std::int32_t x2, std::int32_t y1,
                          std::int32_t& Decalage, std::int32_t y2) {
  const std::int32_t H = HauteurTexte;
  std::int32_t ligne = 0;
  for (std::uint32_t numero : ConseilsEnPlace()) {
    Xi::AllerA(TableContenusBlocs, numero);
    for (const TLigneConseil& l : LignesConseil(*TableContenusBlocs, x2 - x1))
      EcrirePartiesLigne(l.Entete, l.Noms, l.Italique, l.Reste, x1, x2,
                         y1 + Decalage + H / 8 + ligne * H, ligne);
  }
  if (SansEtiquettes || !TableContenusBlocs) return;
  for (std::uint32_t rang = 1; rang <= Xi::NombreArticles(TableContenusBlocs); ++rang) {
    const auto* c = static_cast<const TContenuBloc*>(
        Xi::Article(TableContenusBlocs, Xi::NumeroAuRang(TableContenusBlocs, rang, 1)));
    if (c->NumeroRenvoi == 0) continue;
    // A number such as "(3)" is written only where a list of notes goes with a single full block;
    // otherwise the mark is "...". The loop returns after the first content sent to the notes, so
    // a block gets one mark at most.
    const bool points = NombreX > 1 || NombreY > 1 || TypeImpression == 3 || !AvecListeRenvois;
    const std::string marque = points ? "..." : "(" + std::to_string(c->NumeroRenvoi) + ")";
    if (!ToutesLesSemaines()) Decalage += H;
    EcrireMarqueBas(marque, x1, y1, ligne, Decalage, y2, x2);
    return;
  }
}

void EcrireMarqueBas(const std::string& Texte, std::int32_t x1, std::int32_t Haut,
                     std::int32_t& Lignes, std::int32_t Decalage, std::int32_t y2,
                     std::int32_t x2) {
  // The top is that of the line after the last one written, provided `Lignes` holds the number of
  // lines already in the block.
  EcrireMarqueDansBloc(Texte, x1, x2, Haut + Decalage + Lignes * HauteurTexte, y2, false);
}

}  // namespace zem::WinPrUt2

namespace zem::WinPrUtl {

// Defined here because it shares `ElementsConseil`, which is visible only within this file, so the
// names measured are exactly those laid out. It needs a current record; without one it answers
// that the names fit. It stops at the first name that cannot be made to fit.
void MesurerNomsConseil(std::int32_t Largeur, bool& Tient) {
  Tient = true;
  if (!TableContenusBlocs || Xi::NumeroCourant(TableContenusBlocs) == 0) return;
  // The bold heading is the chairperson's line the caller measures first.
  for (const WinPrUt2::TElementConseil& e : WinPrUt2::ElementsConseil(*TableContenusBlocs))
    if (!e.Entete && !ReduireHauteurTexte(Largeur, e.Texte)) {
      Tient = false;
      return;
    }
}

}  // namespace zem::WinPrUtl
