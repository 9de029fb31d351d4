/*
 * Prints the planning of classes without courses: a block per printed day side by side, a numbered
 * row per class or part, a yellow bar per range and, if asked, a last row of head count totals.
 * Imprimer gets the ranges from ICL::Calculer, has Contenu turn them into rows, lays the page out
 * twice around the footer, and DessinerPages cuts the rows into pages that DessinerBloc draws day
 * by day. The row numbers set by Contenu tie this together: they choose the page and the band, and
 * they are shared by all the blocks. The settings are read in the column K() gives, and the canvas
 * and U:: variables are shared state that has to be set before drawing.
 */
#include "print/plannings/WinPrSpe.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "framework/Registre.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinRessource.h"
#include "print/framework/ParametresPlanningsParticuliers.h"
#include "print/framework/PatieImp.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/vclprint.h"
#include "store/NetBase.h"

namespace zem::WinPrSpe {
namespace {

namespace U = WinPrUtl;
namespace ICL = ImpressionsClassesLibres;
namespace W = WinPermanenceClasse;
namespace SP = ParametresPlanningsParticuliers;

// Two keys, "WinPrspeAucuneDonnee" and "WinPrspeCLASSESNAYANTPASCOURS", have a small s after Pr;
// the calls that use them spell them the same way.
const Traduction::TTexte Textes[] = {
    {"WinPrspeAucuneDonnee", "Aucune classe n'est extraite : il n'y a rien à imprimer."},
    {"WinPrSpeSaisieParametresIncorrecte",
     "Les paramètres d'impression sont incorrects : la dernière heure imprimée précède la première."},
    {"WinPrSpeImpressionEnCours", "Impression des plannings des classes sans cours en cours..."},
    {"WinPrSpeVeuillezPatienter", "Veuillez patienter..."},
    {"WinPrSpeImpressiondesplannings", "Impression des plannings des classes sans cours"},
    {"WinPrspeCLASSESNAYANTPASCOURS", "CLASSES N'AYANT PAS COURS"},
    {"WinPrSpeTotaux", "Totaux"},
};

// TitreLigne casts these to TGenreRessource, so they have to stay equal to that enum's values for
// a class and a part of class.
constexpr std::uint8_t KClasse = 2, KPartie = 3;
// Red is the low byte, so 0x00FFFF is red plus green, yellow.
constexpr std::uint32_t Blanc = 0xFFFFFF, Noir = 0, Jaune = 0x00FFFF;

TZemCanvasDestination& Dest() { return ZemCanvasDestination(); }
TZemPrinterCanvas& Toile() { return ZemPrinter().GetCanvas(); }
// The settings hold three columns and the remainder keeps the index inside them: 4 reads column 1.
std::size_t K() { return SP::IndiceParametres % 3; }


// Two ways to stop: the wait window, which may not exist, was interrupted, or the output is a
// preview that is no longer to continue. ContinuerApercu is not looked at when printing on paper.
bool Interrompu() {
  TFenetrePatience* p = PatieImp::PatienceCourante();
  return (p && p->EstInterrompu()) || (!Dest().SurImprimante() && !U::ContinuerApercu);
}

using TCle = std::tuple<std::uint32_t, std::uint32_t>;  // class rank, part rank

// A class takes 0 as its second rank and a part its own rank plus 1, so that even the part of rank
// 0 sorts after its class: (4, 0) for the class of rank 4, then (4, 1) for that part.
TCle CleDe(std::uint8_t genre, std::uint32_t n) {
  if (genre == KClasse) return {WinRessource::RangRessource(TGenreRessource::Classe, n), 0};
  const std::uint32_t classe = WinPartieDeClasse::Unite().Valeur(n, &TPartieDeClasse::Classe);
  return {WinRessource::RangRessource(TGenreRessource::Classe, classe),
          WinRessource::RangRessource(TGenreRessource::PartieDeClasse, n) + 1};
}

// Jours holds ranks among the worked days, one block per entry, and HD and HF are both printed. S
// points at the shared settings and owns nothing.
struct TRun {
  const TypeParametresPlanningsParticuliers* S = nullptr;
  TMiseEnPageSpe M;
  std::vector<int> Jours;
  std::int32_t HD = 0, HF = 0;
  std::int32_t LargeurTitres = 0;
  int Semaine = 1;
  std::int32_t NumeroPage = 0;
};

// The box of places [premiere, derniere] of a day in band b of the block.
QRect Bande(const TRun& r, std::int32_t x0, std::int32_t b, std::int32_t premiere,
            std::int32_t derniere) {
  // The last place is included, hence the + 1: with HD = 8, places 10 to 11 start 2 columns into
  // the block's grid and end at 4.
  const TMiseEnPageSpe& m = r.M;
  const std::int32_t gauche = x0 + m.GaucheGrille;
  return QRect(QPoint(gauche + (premiere - r.HD) * m.LargeurColonne, m.HautGrille + b * m.HauteurLigne),
               QPoint(gauche + (derniere + 1 - r.HD) * m.LargeurColonne,
                      m.HautGrille + (b + 1) * m.HauteurLigne));
}

void DessinerBloc(const TRun& r, std::size_t bloc, const TContenuSpe& c, std::int32_t premiereLigne,
                  std::int32_t dernierLigne) {
  const TMiseEnPageSpe& m = r.M;
  const std::size_t k = K();
  const int jour = r.Jours[bloc];
  const std::int32_t ppj = W::PlacesParJour();
  // x = 0 is the left of the first block, not of the paper: Imprimer has set U::DecalageHorizontal
  // to the width of the row titles, which are therefore drawn at negative x.
  const std::int32_t x0 = static_cast<std::int32_t>(bloc) * m.W;
  const std::int32_t places = r.HF - r.HD + 1;
  const std::int32_t gauche = x0 + m.GaucheGrille, droite = gauche + places * m.LargeurColonne;
  // The grid stops at the page's last row: with 45 rows and 20 a page, the third page has rows 41
  // to 45 and its grid is 5 rows high.
  const std::int32_t lignes = dernierLigne - premiereLigne + 1;
  const std::int32_t bas = m.HautGrille + lignes * m.HauteurLigne;
  // The day's title over the block.
  std::string titre = ICL::TexteJour(r.Semaine, jour);
  Toile().Font.setBold(true);
  ICL::AjusterTitre(titre, m.T, m.T - 1, m.W, 5, 4);
  U::EcrireTexte(x0 + (m.W - Dest().TextWidth(titre)) / 2, m.YEntete - m.T, titre);
  Toile().Font.setBold(false);
  // The places' numbers, the block's grid.
  U::DefinirHauteurPolice(std::min(U::HauteurTexte, std::max(m.HautGrille - m.YEntete, 1)));
  for (std::int32_t p = 0; p < places; ++p) {
    // Places are counted from 0 but labelled from 1.
    const std::string n = std::to_string(r.HD + p + 1);
    U::EcrireTexte(gauche + p * m.LargeurColonne + (m.LargeurColonne - Dest().TextWidth(n)) / 2,
                   m.YEntete, n);
  }
  Toile().BrushClear = false;
  Toile().BrushColor = Blanc;
  U::TracerRectangle(gauche, m.HautGrille, droite, bas);
  Toile().BrushClear = true;
  for (std::int32_t p = 1; p < places; ++p) {
    U::DeplacerA(gauche + p * m.LargeurColonne, m.HautGrille);
    U::TracerLigneVers(gauche + p * m.LargeurColonne, bas);
  }
  for (std::int32_t b = 1; b <= lignes; ++b) {
    // In the first block the lines start at the left of the titles, so they underline these too.
    U::DeplacerA(bloc == 0 ? -r.LargeurTitres : gauche, m.HautGrille + b * m.HauteurLigne);
    U::TracerLigneVers(droite, m.HautGrille + b * m.HauteurLigne);
  }
  // The rows: titles in the first block, bars, the totals.
  std::set<std::int32_t> titres;
  bool boites = false;
  for (const TLigneSpe& l : c.Lignes) {
    if (l.Ligne < premiereLigne || l.Ligne > dernierLigne) continue;
    const std::int32_t b = l.Ligne - premiereLigne;
    const std::int32_t y = m.HautGrille + b * m.HauteurLigne;
    // A resource has one entry per range, all with the same row number, and the set lets its title
    // be written once. This comes before the test on the day, so that a row whose bars fall on
    // other days, or that has none, still gets its title.
    if (bloc == 0 && titres.insert(l.Ligne).second) {
      std::string t = TitreLigne(l, r.S->ImprimerNomComplet[k] != 0);
      Toile().Font.setBold(true);
      // The height is lowered until the title fits the row; the width is then handled by
      // truncation, with 6 pixels kept on the left.
      std::int32_t h = std::max(U::HauteurNoms, 1);
      U::DefinirHauteurPolice(h);
      while (h > 1 && Dest().TextHeight(t) > m.HauteurLigne) U::DefinirHauteurPolice(--h);
      U::TronquerALaLargeur(t, r.LargeurTitres - 6);
      U::EcrireTexte(6 - r.LargeurTitres, y + (m.HauteurLigne - Dest().TextHeight(t)) / 2, t);
      Toile().Font.setBold(false);
    }
    // Entries without a range have no day set by Contenu, so the flag is tested as well as the
    // day.
    if (l.Jour != jour || l.SansPlage || l.Totaux) continue;
    const QRect g = Bande(r, x0, b, std::max(l.Premiere - jour * ppj, r.HD),
                          std::min(l.Derniere - jour * ppj, r.HF));
    Toile().BrushClear = false;
    Toile().BrushColor = Jaune;
    U::TracerRectangle(g.left(), g.top(), g.right(), g.bottom());
    Toile().BrushClear = true;
  }
  // The totals take the highest row number, so they appear on the page whose rows include
  // NombreLignes, the last one.
  if (r.S->ImprimerTotaux[k] != 0 && c.NombreLignes >= premiereLigne &&
      c.NombreLignes <= dernierLigne) {
    const std::int32_t b = c.NombreLignes - premiereLigne;
    for (const TTotalSpe& t : c.Totaux) {
      if (t.Jour != jour) continue;
      const QRect g = Bande(r, x0, b, t.Premiere - jour * ppj, t.Derniere - jour * ppj);
      Toile().BrushClear = false;
      Toile().BrushColor = Blanc;
      U::TracerRectangle(g.left(), g.top(), g.right(), g.bottom());
      Toile().BrushClear = true;
      const std::string n = std::to_string(t.Effectif);
      std::int32_t h = U::HauteurTexte;
      U::DefinirHauteurPolice(h);
      // A number too tall for its box goes straight to half the height, 8 to 4, and is then
      // lowered by 1 while it is too wide.
      if (g.height() < Dest().TextHeight(n)) U::DefinirHauteurPolice(h = std::max(h / 2, 1));
      while (h > 1 && Dest().TextWidth(n) > g.width()) U::DefinirHauteurPolice(--h);
      U::EcrireTexte(g.left() + (g.width() - Dest().TextWidth(n)) / 2,
                     g.top() + (g.height() - Dest().TextHeight(n)) / 2, n);
      boites = true;
    }
    // The thick lines are drawn where the day has at least one total; a day with no range keeps
    // its thin ones.
    if (boites) {
      const int plume = Toile().PenWidth;
      Toile().PenWidth = 5;
      for (std::int32_t y : {m.HautGrille + b * m.HauteurLigne, m.HautGrille + (b + 1) * m.HauteurLigne}) {
        U::DeplacerA(bloc == 0 ? -r.LargeurTitres : gauche, y);
        U::TracerLigneVers(droite, y);
      }
      Toile().PenWidth = plume;
    }
  }
  Toile().FontColor = Noir;
  U::DefinirHauteurPolice(U::HauteurTexte);
}

void DessinerPages(TRun& r, const TContenuSpe& c) {
  const TMiseEnPageSpe& m = r.M;
  const std::size_t k = K();
  const std::int32_t R = std::max(m.R, 1);
  // Rounded up: 45 rows at 20 a page give 64 / 20 = 3 pages. With no row at all the result is 0
  // and nothing is drawn.
  const std::int32_t pages = (c.NombreLignes + R - 1) / R;
  const std::int32_t largeur = m.W * static_cast<std::int32_t>(r.Jours.size());
  for (std::int32_t page = 0; page < pages; ++page) {
    // Tested before each page, also before one drawn again, so an interrupted run stops between
    // pages.
    if (Interrompu()) return;
    const std::int32_t numero = r.NumeroPage;
    std::string titre = Traduction::Traduire("WinPrspeCLASSESNAYANTPASCOURS");
    if (!r.S->Commentaire[k].empty()) titre += " - " + r.S->Commentaire[k].str();
    Toile().Font.setBold(true);
    ICL::AjusterTitre(titre, m.T, m.T - 1, largeur, 3, 2);
    const std::int32_t y = r.S->Portrait[k] != 0 ? Dest().TextHeight(titre) / 2 : 0;
    U::EcrireTexte((largeur - Dest().TextWidth(titre)) / 2, y, titre);
    Toile().Font.setBold(false);
    // All the blocks of a page show the same rows: with R = 20 the second page takes 21 to 40 for
    // each day.
    for (std::size_t b = 0; b < r.Jours.size(); ++b)
      DessinerBloc(r, b, c, page * R + 1, std::min((page + 1) * R, c.NombreLignes));
    // The page header from the page's left, always numbered.
    const std::int32_t decalage = U::DecalageHorizontal;
    // The shift is lifted for the header and the page change, then put back at once, because the
    // next page's blocks and titles count on it.
    U::DecalageHorizontal = 0;
    U::AvecNumeroPage = true;
    U::EcrireEntetePage(r.NumeroPage);
    ++PagesImprimees;
    U::PageSuivante(r.NumeroPage, page + 1 == pages);
    U::DecalageHorizontal = decalage;
    if (U::ApercuARedessiner) {
      // The preview asks for the same page again.
      U::ApercuARedessiner = false;
      r.NumeroPage = numero;
      // The count and the page index are both stepped back: the loop's own ++page then returns to
      // this same page, and PagesImprimees does not count it twice.
      --PagesImprimees;
      U::DernierePageNumerotee = 0;
      --page;
    }
  }
}

}  // namespace

std::string TitreLigne(const TLigneSpe& l, bool nomComplet) {
  // The totals row has no resource, so it leaves before the lookups below.
  if (l.Totaux) return Traduction::Traduire("WinPrSpeTotaux");
  const auto genre = static_cast<TGenreRessource>(l.Genre);
  const bool classe = l.Genre == KClasse;
  const std::string nom = classe ? WinClasse::Unite().Valeur(l.Ressource, &TClasse::Nom)
                                 : WinPartieDeClasse::LibellePartieDeClasse(l.Ressource, nomComplet ? 2 : 0);
  // The result reads like "6A (28)". A count of "-" is replaced by a computed one when the base
  // manages students and the option is on; if the resource has no table, "-" stays.
  std::string effectif = WinPartieDeClasse::TexteEffectif(
      classe ? WinClasse::Unite().Valeur(l.Ressource, &TClasse::Effectif)
             : WinPartieDeClasse::Unite().Valeur(l.Ressource, &TPartieDeClasse::Effectif));
  // A head count never given counts the students, where the base has them
  // and the program shows what they give.
  if (effectif == "-" && WinPreference::InfosBaseCourante().GererEleves != 0 &&
      Registre::OptionProgramme(Registre::OptionEffectifsCalcules, true))
    if (TUniteTable* u = WinRessource::UniteRessource(genre))
      effectif = UniteTable::SurLArticle(*u, l.Ressource, [genre] {
        // The computation works on the current resource, hence the detour through SurLArticle,
        // which is given the number of the row's resource.
        return WinEffectif::TexteEffectifCalculeRessourceCourante(genre);
      });
  return nom + " (" + effectif + ")";
}

// Builds an entry for each class or part of each range kept, sorts them by resource and gives all
// the entries of one resource the same row number. The totals are gathered apart, by range.
TContenuSpe Contenu(const TPermanenceClasse& p, const std::vector<int>& jours, std::int32_t hd,
                    std::int32_t hf, bool totaux, bool toujoursOccupees) {
  const std::int32_t ppj = W::PlacesParJour();
  TContenuSpe c;
  std::vector<TLigneSpe> lignes;
  // Keyed by day, first and last place: a range shared by five classes makes five entries but a
  // single total.
  std::map<std::tuple<int, std::int32_t, std::int32_t>, std::int32_t> effectifs;
  std::set<std::pair<std::uint8_t, std::uint32_t>> avecLigne;
  std::map<std::pair<std::uint8_t, std::uint32_t>, TCle> cles;
  // The sort ranks need lookups, so they are kept per resource and worked out once, however many
  // ranges it has.
  const auto cle = [&cles](std::uint8_t genre, std::uint32_t n) {
    const auto i = cles.find({genre, n});
    if (i != cles.end()) return i->second;
    return cles[{genre, n}] = CleDe(genre, n);
  };
  for (const int jour : jours) {
    // The loop jumps over each range found, even one rejected below. With 24 places a day, a range
    // of 3 places from place 32 on day 1 moves place to 10, and the next turn looks at 11.
    for (std::int32_t place = 0; place < ppj; ++place) {
      const TPlagePermanenceClasse* g = p.PlagePermanence(jour * ppj + place);
      if (!g) continue;
      // The range's other places hold the same range.
      place = g->Place + g->Duree - 1 - jour * ppj;
      const std::int32_t premiere = g->Place, derniere = g->Place + g->Duree - 1;
      // A range that crosses a printed limit is dropped whole, for the bars and for the totals.
      if (premiere < jour * ppj + hd || derniere > jour * ppj + hf) continue;
      const std::int32_t effectif = g->Effectif();
      effectifs[{jour, premiere, derniere}] = effectif;
      const auto ajouter = [&](std::uint8_t genre, std::uint32_t n) {
        TLigneSpe l;
        l.Jour = jour;
        std::tie(l.RangClasse, l.RangPartie) = cle(genre, n);
        l.Genre = genre;
        l.Ressource = n;
        l.NombreClasses = g->NombreClasses();
        l.Premiere = premiere;
        l.Derniere = derniere;
        l.Effectif = effectif;
        l.TexteEffectif = g->TexteEffectif().substr(0, 15);
        lignes.push_back(l);
        avecLigne.insert({genre, n});
      };
      for (const std::uint32_t n : g->Classes) ajouter(KClasse, n);
      for (const std::uint32_t n : g->PartiesDeClasse) ajouter(KPartie, n);
    }
  }
  if (toujoursOccupees) {
    const auto sansPlage = [&](std::uint8_t genre, std::uint32_t n) {
      // Ranges outside the printed places left no trace in avecLigne, so a class free just at
      // those hours is added here as a row without a bar.
      if (avecLigne.count({genre, n})) return;
      TLigneSpe l;
      std::tie(l.RangClasse, l.RangPartie) = cle(genre, n);
      l.Genre = genre;
      l.Ressource = n;
      l.SansPlage = true;
      lignes.push_back(l);
    };
    for (const std::uint32_t n : p.Classes) sansPlage(KClasse, n);
    for (const std::uint32_t n : p.PartiesDeClasse) sansPlage(KPartie, n);
  }
  // Numbered in (class rank, part rank) order: a part's row follows its class's.
  std::stable_sort(lignes.begin(), lignes.end(), [](const TLigneSpe& a, const TLigneSpe& b) {
    return std::tie(a.RangClasse, a.RangPartie, a.Jour, a.Premiere) <
           std::tie(b.RangClasse, b.RangPartie, b.Jour, b.Premiere);
  });
  std::int32_t numero = 0;
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    // The sort has put a resource's entries side by side, so a change from the previous entry
    // opens a new row: two ranges for one class and one for the next are numbered 1, 1, 2.
    if (i == 0 || lignes[i].RangClasse != lignes[i - 1].RangClasse ||
        lignes[i].RangPartie != lignes[i - 1].RangPartie || lignes[i].Genre != lignes[i - 1].Genre ||
        lignes[i].Ressource != lignes[i - 1].Ressource)
      ++numero;
    lignes[i].Ligne = numero;
  }
  // Added after the sort, so the totals keep the last number. There is an entry per printed day,
  // even with no range, so a page is still printed when the totals are asked for and no row
  // exists.
  if (totaux) {
    ++numero;
    for (const int jour : jours) {
      TLigneSpe l;
      l.Jour = jour;
      l.Totaux = true;
      l.Ligne = numero;
      lignes.push_back(l);
    }
    for (const auto& [k, effectif] : effectifs)
      c.Totaux.push_back({std::get<0>(k), std::get<1>(k), std::get<2>(k), effectif});
  }
  c.Lignes = std::move(lignes);
  c.NombreLignes = numero;
  return c;
}

// In landscape the headings and the grid come down by one text size. For H = 2000 that gives T =
// 51, YEntete 162 and HautGrille 204; with 20 resources and the totals, rows are 1796 / 21 = 85
// high and the grid ends at 1989, within the page.
TMiseEnPageSpe CalculerMiseEnPage(const TEntreesSpe& e) {
  TMiseEnPageSpe m;
  const std::int32_t jours = std::max(e.Jours, 1), places = std::max(e.Places, 1);
  m.W = std::max((e.LargeurPage - e.LargeurTitres) / jours, 1);
  m.H = std::max(e.HauteurPage - e.HauteurPied, 1);
  m.T = std::max(e.Portrait ? m.H / 69 : m.H / 39, 1);
  m.YEntete = e.Portrait ? m.H / 18 : m.T + m.H / 18;
  m.HautGrille = e.Portrait ? m.H / 13 : m.T + m.H / 13;
  m.GaucheGrille = 8;
  m.LargeurColonne = std::max((m.W - 8) / places, 1);
  // The totals add a row to every page's capacity: 20 resources a grid make 21 rows a page, which
  // resources fill on all pages but the last.
  m.R = std::max(e.RessourcesParGrille, 1) + (e.Totaux ? 1 : 0);
  m.HauteurLigne = std::max((m.H - m.HautGrille) / m.R, 1);
  m.BasGrille = m.HauteurLigne * m.R + m.HautGrille;
  return m;
}

// A day has to be both chosen in the settings and worked. The result holds ranks among the worked
// days, as the week grid counts them, not the index d.
std::vector<int> JoursImprimes() {
  const TypeParametresPlanningsParticuliers& s = SP::Parametres;
  const TypeInfosBase& base = WinPreference::InfosBaseCourante();
  std::vector<int> jours;
  for (int d = 0; d < 7; ++d)
    if (s.Jours[static_cast<std::size_t>(d)][K()] != 0 && base.JoursOuvres[static_cast<std::size_t>(d)] != 0)
      jours.push_back(WinJoursOuvres::RangDuJourOuvre(NetBase::BaseCourante, d));
  return jours;
}

void Imprimer(const ICL::TAffichage& a) {
  // Not const: the run writes Reserve90 into the shared settings, where it stays after the print.
  TypeParametresPlanningsParticuliers& s = SP::Parametres;
  const std::size_t k = K();
  PagesImprimees = 0;
  TPermanenceClasse p;
  ICL::Calculer(p, a);
  TRun r;
  r.S = &s;
  r.Semaine = a.Semaine;
  r.Jours = JoursImprimes();
  // No printed day ends the run before the print job is opened, with PagesImprimees at 0.
  if (r.Jours.empty()) return;
  r.HD = s.PremierePlace[k];
  r.HF = std::min(s.DernierePlace[k], W::PlacesParJour() - 1);
  const TContenuSpe c = Contenu(p, r.Jours, r.HD, r.HF, s.ImprimerTotaux[k] != 0, s.ImprimerToutOcc[k] != 0);
  // The row lines across the blocks, always.
  s.Reserve90[0][k] = 1;
  // The text sizes are fixed for this print; only the width of the row titles comes from the
  // settings.
  U::HauteurTexte = 8;
  U::HauteurTexteMin = 6;
  U::HauteurNoms = 6;
  U::HauteurNomsMin = 6;
  U::LargeurNoms = s.LargeurTitreLignes[k];
  U::AvecDate = false;
  U::AvecNumeroPage = false;
  // Keep this before the page is measured: the U:: margins are read below, after the margin
  // settings have been handed over here.
  const ICL::TTravail travail({s.Portrait[k] != 0, Traduction::Traduire("WinPrSpeImpressiondesplannings"),
                               s.MargeGauche[k], s.MargeHaut[k], s.MargeDroite[k], s.MargeBas[k],
                               s.Police[k].str(), true});
  TEntreesSpe e;
  e.LargeurPage = ZemPrinter().GetPageWidth() - U::MargeGauche - U::MargeDroite;
  e.HauteurPage = ZemPrinter().GetPageHeight() - U::MargeHaut - U::MargeBas;
  e.LargeurTitres = U::LargeurNoms;
  e.Portrait = s.Portrait[k] != 0;
  e.Jours = static_cast<std::int32_t>(r.Jours.size());
  e.Places = r.HF - r.HD + 1;
  e.RessourcesParGrille = s.RessourcesParGrille[k];
  e.Totaux = s.ImprimerTotaux[k] != 0;
  // The footer measured at a block's width, whatever the orientation, at
  // the title size of the height without it.
  const TMiseEnPageSpe avant = CalculerMiseEnPage(e);
  U::HauteurTitre = avant.T;
  e.HauteurPied = U::HauteurPiedDePage(avant.W, s.PiedDePage[k].str());
  r.M = CalculerMiseEnPage(e);
  r.LargeurTitres = U::LargeurNoms;
  U::HauteurTitre = r.M.T;
  // From here x = 0 lies to the right of the row titles, which DessinerBloc relies on. It is set
  // after the footer has been measured and just before the pages.
  U::DecalageHorizontal = r.LargeurTitres;
  DessinerPages(r, c);
}

void ImprimerClassesSansCours(const ICL::TAffichage& a) {
  const std::size_t k = K();
  // Equal first and last places are accepted. The lambda holds a by reference, so it has to run
  // before this call returns.
  ICL::Lancer({"WinPrspeAucuneDonnee", "WinPrSpeSaisieParametresIncorrecte", "WinPrSpeImpressionEnCours",
               "WinPrSpeVeuillezPatienter"},
              SP::Parametres.DernierePlace[k] >= SP::Parametres.PremierePlace[k],
              [&a] { Imprimer(a); });
}

// To be called before the first print, as the messages and titles are looked up by these keys.
void Initialiser() {
  Traduction::AjouterTextes(Textes);
}

}  // namespace zem::WinPrSpe
