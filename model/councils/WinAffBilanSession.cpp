/*
 * Builds the sorted rows of lesson time lost to the councils of one session. Each placed council
 * is compared with the lessons that clash with it on its day, and a lesson sharing a mandatory
 * resource gives detail rows for its classes. The details are then grouped into subtotals by the
 * sort column, and both kinds are merged, given a numeric sort value and ordered. Name ranks are
 * computed once at the start, because the sort values are made from them rather than from the
 * names.
 */
#include "model/councils/WinAffBilanSession.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "model/councils/WinCalCn.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinPlCns.h"
#include "model/councils/WinSessionConseil.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"

namespace zem::WinAffBilanSession {

namespace {

namespace CC = WinConseilDeClasse;

// Each record's 1-based rank in a name index (0 for none).
template <class U>
std::map<std::uint32_t, std::uint32_t> Rangs(U& unite, std::uint32_t index) {
  std::map<std::uint32_t, std::uint32_t> rangs;
  // Without a handle the map stays empty, and Rang then gives 0 for every record.
  if (!unite.Handle()) return rangs;
  TGardePosition garde(unite);
  std::uint32_t rang = 0;
  unite.Parcourir(index, [&] {
    rangs[unite.NumeroCourant()] = ++rang;
    return false;
  });
  return rangs;
}

std::uint32_t Rang(const std::map<std::uint32_t, std::uint32_t>& rangs, std::uint32_t n) {
  const auto i = rangs.find(n);
  return i == rangs.end() ? 0 : i->second;
}

// Identity of a row, for dropping duplicate details and for finding a subtotal's group. The
// resource is left out, so two parts of one class in the same lesson share a row. The tuple holds
// references and must not outlive the row.
auto Cle(const TLigneBilanSession& l) {
  return std::tie(l.Classe, l.Cours, l.PlaceSession, l.Matiere, l.Professeurs);
}

}  // namespace

// Length common to two half-open spans, the sums made in 64 bits so they cannot overflow. A lesson
// at 10 lasting 4 and a council at 12 lasting 4 share 12 to 14, so 2; spans that only touch give
// 0.
std::int32_t DureePerdue(std::int32_t s, std::int32_t l, std::int32_t place, std::int32_t duree) {
  const std::int64_t debut = std::max<std::int64_t>(s, place);
  const std::int64_t fin = std::min<std::int64_t>(std::int64_t{s} + l, std::int64_t{place} + duree);
  return fin > debut ? static_cast<std::int32_t>(fin - debut) : 0;
}

// Columns 3 and 5 have no sort value of their own in ConstruireBilanSession, so a click there
// keeps the former order.
int ColonneTriApresClic(int ancienne, int c) { return c == 3 || c == 5 ? ancienne : c; }

std::vector<TLigneBilanSession> ConstruireBilanSession(std::uint32_t session, int colonneTri, bool cumule) {
  std::vector<TLigneBilanSession> details;
  TSessionConseil s{};
  // A day length of zero or less must stop here, since places are divided by it below.
  if (!WinSessionConseil::CopierSessionConseil(session, s) || s.DureeParJour <= 0) return details;
  const auto rangsProfesseurs = Rangs(WinProfesseur::Unite(), WinProfesseur::IndexNoms);
  const auto rangsClasses = Rangs(WinClasse::Unite(), WinClasse::IndexNom);
  const auto rangsMatieres = Rangs(WinMatiere::Unite(), WinMatiere::IndexLibelleCode);
  for (const std::uint32_t conseil : CC::ListeConseilsDeSession(session)) {
    TCours c{};
    if (!CC::CoursDuConseil(conseil, c) || !WinCalCn::EstPlace(c.Etat) || c.Place < 0) continue;
    const std::int32_t jour = c.Place / s.DureeParJour;
    const std::int32_t duree = std::max(c.Duree, 1);
    std::vector<WinCalCn::TLien> obligatoires;
    for (const WinCalCn::TLien& l : WinCalCn::LiensDuCours(CC::Unite().Vue()[conseil].Cours))
      if (l.Obligatoire) obligatoires.push_back(l);
    if (obligatoires.empty()) continue;
    for (const WinPlCns::TCoursGenant& g : WinPlCns::CoursGenantsDuConseil(conseil, 0)) {
      if (g.Place / s.DureeParJour != jour) continue;
      const std::int32_t perdue = DureePerdue(g.Place, g.Duree, c.Place, duree);
      if (perdue <= 0) continue;
      const std::vector<WinCalCn::TLien> liens = WinCalCn::LiensDuCours(g.Cours);
      // Genre and number are compared together, because a number alone could match a resource of
      // another kind.
      const bool concerne = std::any_of(liens.begin(), liens.end(), [&](const WinCalCn::TLien& l) {
        return std::any_of(obligatoires.begin(), obligatoires.end(), [&](const WinCalCn::TLien& o) {
          return o.Genre == l.Genre && o.Ressource == l.Ressource;
        });
      });
      if (!concerne) continue;
      const TCours* k = WinCours::Unite().Vue().Si(g.Cours);
      // Pairing rank with number keeps the two lists parallel after the sort, puts teachers in
      // name order and brings duplicates side by side for unique.
      std::vector<std::pair<std::uint32_t, std::uint32_t>> parRang;
      for (const WinCalCn::TLien& l : liens)
        if (l.Genre == TGenreRessource::Professeur) parRang.emplace_back(Rang(rangsProfesseurs, l.Ressource), l.Ressource);
      std::sort(parRang.begin(), parRang.end());
      parRang.erase(std::unique(parRang.begin(), parRang.end()), parRang.end());
      std::vector<std::uint32_t> professeurs, numeros;
      for (const auto& [rang, numero] : parRang) {
        professeurs.push_back(rang);
        numeros.push_back(numero);
      }
      for (const WinCalCn::TLien& l : liens) {
        if (l.Genre != TGenreRessource::Classe && l.Genre != TGenreRessource::PartieDeClasse) continue;
        TLigneBilanSession r;
        // When cumulated, the details stay in the result but hidden: the subtotals and totalClasse
        // still need their durations.
        r.Visible = !cumule;
        r.Matiere = k && k->Matiere != 0 ? k->Matiere : 1;
        r.Cours = g.Cours;
        r.Ressource = l.Ressource;
        r.Genre = static_cast<std::uint8_t>(l.Genre);
        r.Classe = l.Ressource;
        if (l.Genre == TGenreRessource::PartieDeClasse) {
          const TPartieDeClasse* p = WinPartieDeClasse::Unite().Vue().Si(l.Ressource);
          r.Classe = p ? p->Classe : 0;
        }
        r.DureeNonAssuree = perdue;
        r.PlaceSession = g.Place;
        r.Professeurs = professeurs;
        r.NumerosProfesseurs = numeros;
        // One row per lesson, class and start, however many councils hold it.
        if (std::none_of(details.begin(), details.end(),
                         [&](const TLigneBilanSession& e) { return Cle(e) == Cle(r); }))
          details.push_back(std::move(r));
      }
    }
  }
  // The subtotals of the sort column's groups.
  std::vector<TLigneBilanSession> totaux;
  for (const TLigneBilanSession& r : details) {
    TLigneBilanSession t;
    t.Visible = true;
    t.Genre = 2;
    t.PlaceSession = -1;
    // Only the grouping field is filled, so that rows of one group give equal keys.
    switch (colonneTri) {
      // Rounds down to the first place of the day: with 10 places a day, 23 becomes 20.
      case 2: t.PlaceSession = r.PlaceSession / s.DureeParJour * s.DureeParJour; break;
      case 6:
        t.Professeurs = r.Professeurs;
        t.NumerosProfesseurs = r.NumerosProfesseurs;
        break;
      case 7: t.Matiere = r.Matiere; break;
      default:
        t.Classe = t.Ressource = r.Classe;
        break;
    }
    auto i = std::find_if(totaux.begin(), totaux.end(), [&](const TLigneBilanSession& e) { return Cle(e) == Cle(t); });
    if (i == totaux.end()) {
      t.DureeNonAssuree = r.DureeNonAssuree;
      totaux.push_back(std::move(t));
    } else {
      i->DureeNonAssuree += r.DureeNonAssuree;
    }
  }
  std::vector<TLigneBilanSession> lignes = std::move(details);
  lignes.insert(lignes.end(), std::make_move_iterator(totaux.begin()), std::make_move_iterator(totaux.end()));
  auto totalClasse = [&](std::uint32_t classe) {
    std::int64_t total = 0;
    // Subtotals are skipped, otherwise the same loss would be counted twice.
    for (const TLigneBilanSession& l : lignes)
      if (!l.EstSousTotal() && l.Classe == classe) total += l.DureeNonAssuree;
    return total;
  };
  for (TLigneBilanSession& l : lignes) {
    const std::uint64_t a = Rang(rangsClasses, l.Classe);
    const std::uint64_t d = l.Matiere <= 1 && l.EstSousTotal() ? 0 : Rang(rangsMatieres, l.Matiere);
    // Only the first two teachers count: ranks 4 and 7 give 4007, rank 4 alone gives 4000.
    const std::uint64_t f = l.Professeurs.empty() ? 0
                            : l.Professeurs.size() >= 2 ? std::uint64_t{l.Professeurs[0]} * 1000 + l.Professeurs[1]
                                                        : std::uint64_t{l.Professeurs[0]} * 1000;
    const std::uint64_t p = l.PlaceSession < 0 ? 0 : static_cast<std::uint64_t>(l.PlaceSession);
    std::int64_t v = 0;
    // The group's rank is weighted by 1000 and the secondary rank added, so groups stay apart
    // while secondary ranks are below 1000.
    switch (colonneTri) {
      case 1: v = static_cast<std::int64_t>(d + a * 1000); break;
      case 2: v = static_cast<std::int64_t>(a + p * 1000); break;
      // One unit of lost time outweighs any class rank below 1000, and the offset keeps usual
      // values above the clamp's zero. A class of rank 1 losing 5 gets 2142484647 and one of rank
      // 2 losing 3 gets 2144485647 (subject rank 0), so the first leads.
      case 4:
        // The classes that lose most first.
        v = static_cast<std::int64_t>(d + a * 1000) - totalClasse(l.Classe) * 1000000 + 2147483647;
        break;
      case 6: v = static_cast<std::int64_t>(a + f * 1000); break;
      case 7: v = static_cast<std::int64_t>(a + d * 1000); break;
      default: v = 0; break;
    }
    l.ValeurTri = static_cast<std::uint32_t>(std::clamp<std::int64_t>(v, 0, 0xFFFFFFFF));
  }
  // Hidden rows go last, and on equal values a subtotal comes before its details. Stability keeps
  // the remaining ties in the order they were built.
  std::stable_sort(lignes.begin(), lignes.end(), [](const TLigneBilanSession& x, const TLigneBilanSession& y) {
    if (x.Visible != y.Visible) return x.Visible;
    if (x.ValeurTri != y.ValeurTri) return x.ValeurTri < y.ValeurTri;
    return x.EstSousTotal() && !y.EstSousTotal();
  });
  return lignes;
}

}  // namespace zem::WinAffBilanSession
