/*
 * Turns the availability records of a course and its resources, and the half-days the
 * establishment does not work, into refusals and weights on the course's possible starts. The
 * course-level rule first removes the weeks the course may not take, then reads its records and
 * the places of its namesakes for the weeks left. The resource-level rule finds whose records
 * apply, marks them and then, separately, marks the closed half-days. Both cut prohibited ranges
 * by day through ParJour, and an effective reason of 0 means that nothing is prohibited.
 * JourNonTravaille is the one source of the closed ranges, shared by the marking and by the test
 * of a single start.
 */
#include "solver/placement/constraints/WinContraintesDisponibilites.h"

#include <bit>
#include <cstring>

#include "solver/placement/WinEvaluationRessource.h"

#include "solver/placement/WinValeursPlaces.h"

namespace zem {

using WinContraintesDisponibilites::ParJour;
using WinContraintesDisponibilites::PenaliteIndisponibiliteSouple;

namespace {

// Forbids the starts covering places premiere to derniere for the weeks.
void Interdire(TValeursPlaces& valeurs, const TContexteContraintesCours& c, TSemaines semaines,
               std::int32_t premiere, std::int32_t derniere, bool parRessource, int raison,
               const TMasqueCours* masque) {
  // Callers pass the effective reason straight in: when it is 0 the prohibition is dropped here,
  // without a test of their own.
  if (semaines == 0 || raison == 0) return;
  // The range is handed over one day at a time: with 10 places a day, places 8 to 12 give one call
  // for 8 to 9 and one for 10 to 12.
  ParJour(c, premiere, derniere, [&](std::int32_t a, std::int32_t b) {
    valeurs.InterdireCouvrantSemaines(semaines, a, {}, true, parRessource, raison, {}, masque,
                                      c.Duree, b);
  });
}

// Adds the amount at the starts covering each place of premiere to derniere,
// place by place.
void AjouterParPlace(TValeursPlaces& valeurs, const TContexteContraintesCours& c,
                     TSemaines semaines, std::int32_t premiere, std::int32_t derniere,
                     bool parRessource, int raison, std::int32_t montant,
                     const TMasqueCours* masque) {
  if (semaines == 0) return;
  const TGeometrie& g = c.Geometrie;
  // The amounts add up: a course of two places lying wholly on a relaxed soft unavailability gets
  // -10 for each place, so -20 at that start. The range is cut to the week's places first.
  for (std::int32_t p = premiere < 0 ? 0 : premiere;
       p <= derniere && p <= g.DernierePlaceDeLaSemaine; ++p)
    valeurs.AjouterDebuts(semaines, p, parRessource, raison, montant, masque, c.Duree);
}

}  // namespace

void TContrainteIndisponibilitesEtVoeuxCours::Appliquer(TValeursPlaces& valeurs,
                                                        TSemaines semaines) {
  TContrainteCours::Appliquer(valeurs, semaines);
  const TContexteContraintesCours& c = ContexteCours();
  const TModelePlacement& m = c.Modele();
  const bool unePlace = c.EstEvaluationUnePlace();
  // A child obeys its parent's week choice, unavailabilities and wishes.
  const std::uint32_t cours = m.Parente[c.Cours] == CoursFils && m.EstCours(m.CoursPere[c.Cours])
                                  ? m.CoursPere[c.Cours]
                                  : c.Cours;
  TSemaines w = semaines;
  // f gathers the weeks refused by the week choice, one bit for each half of the fortnight. A
  // choice of 1 refuses the weeks of SemainesFrequences[2], a choice of 2 those of
  // SemainesFrequences[1], 3 refuses neither and 0 refuses both.
  TSemaines f = 0;
  if ((m.ChoixSemaine[cours] & 1) == 0) f |= w & m.SemainesFrequences[1];
  if ((m.ChoixSemaine[cours] & 2) == 0) f |= w & m.SemainesFrequences[2];
  if (f != 0) {
    const int raison = c.RaisonEffective(43);
    if (unePlace)
      Interdire(valeurs, c, f, c.PlaceEvaluee, c.PlaceEvaluee, false, raison, nullptr);
    else
      Interdire(valeurs, c, f, 0, c.Geometrie.DernierePlaceDeLaSemaine, false, raison, nullptr);
  }
  // The refused weeks need no further marks. When none is left, the records and the namesakes are
  // not read at all.
  w &= ~f;
  if (w == 0) return;
  const auto disponibilites = m.DisponibilitesArticle(ArticleCours, cours);
  // Three passes over the same list, so that hard records are marked before soft ones and wishes
  // last, whatever their order in the model.
  for (std::uint8_t genre : {IndisponibiliteDure, IndisponibiliteSouple, Voeu})
    for (std::uint32_t d : disponibilites) {
      const TDisponibiliteModele& dispo = m.Disponibilites[d];
      const TSemaines r = w & dispo.Semaines;
      if (dispo.GenreDisponibilite != genre || r == 0) continue;
      if (genre == IndisponibiliteDure) {
        Interdire(valeurs, c, r, dispo.PlaceDebut, dispo.PlaceFin, false, c.RaisonEffective(42),
                  nullptr);
      } else if (genre == IndisponibiliteSouple) {
        // Once relaxed, the record only weighs on the choice between starts, so a single-place
        // evaluation gets no mark from it.
        if (c.RaisonEffective(32) == 0) {
          if (!unePlace)
            AjouterParPlace(valeurs, c, r, dispo.PlaceDebut, dispo.PlaceFin, false, 32,
                            PenaliteIndisponibiliteSouple, nullptr);
        } else {
          Interdire(valeurs, c, r, dispo.PlaceDebut, dispo.PlaceFin, false, 32, nullptr);
        }
      } else if (!unePlace) {
        AjouterParPlace(valeurs, c, r, dispo.PlaceDebut, dispo.PlaceFin, false, 1,
                        m.Parametres.Criteres[7], nullptr);
      }
    }
  // The namesakes already placed draw the course towards their places.
  const std::int32_t attrait = m.Parametres.Criteres[1] / 2;
  for (const auto& [identifiant, autre] : m.CoursDeMemeIdentifiant(m.IdentifiantCours[cours])) {
    // The identifier looked up is the parent's for a child, but the course to leave out is the
    // evaluated one itself, hence c.Cours here. Only states from Impose to Pose count as placed.
    if (autre == c.Cours || m.Etat[autre] < Impose || m.Etat[autre] > Pose) continue;
    const std::int32_t place = m.PlaceCours(autre);
    // A place beyond the week's last one is off the grid and draws nothing.
    if (place >= c.Geometrie.PlacesParSemaine) continue;
    valeurs.AjouterDebuts(w, place, false, 0, attrait, nullptr, c.Duree);
  }
}

void TContrainteIndisponibilitesEtVoeuxRessource::Appliquer(TValeursPlaces& valeurs,
                                                            TSemaines semaines) {
  TContrainteCours::Appliquer(valeurs, semaines);
  const TContexteContraintesCours& c = ContexteCours();
  const TModelePlacement& m = c.Modele();
  std::uint8_t article = ArticleProfesseur;
  std::uint32_t numero = 0;
  // Without an owner for the resource's records the whole rule stops, the closed half-days
  // included.
  if (!m.ProprietaireDisponibilites(c.Genre, c.Ressource, article, numero)) return;
  // Most resources of most evaluations have no records and every half-day
  // worked: this walk stays short, the marks are made apart.
  const auto disponibilites = m.DisponibilitesArticle(article, numero);
  if (!disponibilites.empty()) AppliquerDisponibilites(valeurs, semaines, disponibilites);
  if (WinContraintesDisponibilites::DemiJourneeNonTravaillee(c.Geometrie, m.Parametres))
    InterdireDemiJourneesNonTravaillees(valeurs, semaines);
}

void TContrainteIndisponibilitesEtVoeuxRessource::AppliquerDisponibilites(
    TValeursPlaces& valeurs, TSemaines semaines, std::span<const std::uint32_t> disponibilites) {
  const TContexteContraintesCours& c = ContexteCours();
  const TModelePlacement& m = c.Modele();
  const bool unePlace = c.EstEvaluationUnePlace();
  // The soft reason depends on the resource: 30 for a teacher, 31 for a room, 29 for the others.
  const int souple = c.Genre == GenreProfesseur ? 30 : c.Genre == GenreSalle ? 31 : 29;
  const TMasqueCours* masque = c.Masque;
  // In a full evaluation the days of the resource are weighed besides: they
  // are shown its wishes and unavailabilities.
  TEvaluationRessource* jours = JeuCours().RessourceEnEvaluation();
  // The marks of the resource's records share the mask and the duration:
  // what the values' walk reads of them is taken once, at the first mark,
  // and every day's share marked inline (each a new step, as a call of
  // its own would mark it).
  TValeursPlaces::TDeuxRaisonsPreparees preparees;
  bool prepare = false;
  const auto interdire = [&](TSemaines r, std::int32_t premiere, std::int32_t derniere,
                             int raison) {
    // This test comes before the preparation, so an evaluation whose prohibitions are all relaxed
    // never prepares anything.
    if (r == 0 || raison == 0) return;
    if (!prepare) {
      preparees = valeurs.PreparerDeuxRaisons(0, masque, c.Duree);
      prepare = true;
    }
    ParJour(c, premiere, derniere, [&](std::int32_t a, std::int32_t b) {
      valeurs.InterdireCouvrantDeuxRaisons(preparees, r, a, raison, b);
    });
  };
  for (std::uint32_t d : disponibilites) {
    const TDisponibiliteModele& dispo = m.Disponibilites[d];
    const TSemaines r = semaines & dispo.Semaines;
    if (r == 0) continue;
    // The resource's days are told of the record before its reason is looked at, so a relaxed
    // unavailability still reaches them. They receive the record's own weeks, while the marks on
    // the values keep to r.
    if (jours != nullptr) {
      if (dispo.GenreDisponibilite == Voeu)
        jours->MarquerVoeu(dispo.PlaceDebut, dispo.PlaceFin, dispo.Semaines);
      else if (dispo.GenreDisponibilite == IndisponibiliteSouple)
        jours->MarquerIndisponibiliteSouple(dispo.PlaceDebut, dispo.PlaceFin, dispo.Semaines);
      else
        jours->MarquerIndisponibilite(dispo.PlaceDebut, dispo.PlaceFin, dispo.Semaines);
    }
    switch (dispo.GenreDisponibilite) {
      case Voeu:
        if (!unePlace)
          AjouterParPlace(valeurs, c, r, dispo.PlaceDebut, dispo.PlaceFin, true, 2,
                          m.Parametres.Criteres[6], masque);
        break;
      case IndisponibiliteSouple:
        if (c.RaisonEffective(souple) == 0) {
          if (!unePlace)
            AjouterParPlace(valeurs, c, r, dispo.PlaceDebut, dispo.PlaceFin, true, souple,
                            PenaliteIndisponibiliteSouple, masque);
        } else {
          interdire(r, dispo.PlaceDebut, dispo.PlaceFin, souple);
        }
        break;
      // Any kind other than a wish or a soft unavailability is treated as hard. If reason 44 is
      // relaxed, interdire leaves without a mark, and no penalty replaces it as it does for a soft
      // one.
      default:
        interdire(r, dispo.PlaceDebut, dispo.PlaceFin, c.RaisonEffective(44));
        break;
    }
  }
}

void TContrainteIndisponibilitesEtVoeuxRessource::InterdireDemiJourneesNonTravaillees(
    TValeursPlaces& valeurs, TSemaines semaines) {
  const TContexteContraintesCours& c = ContexteCours();
  const TModelePlacement& m = c.Modele();
  const TGeometrie& g = c.Geometrie;
  // The flags of closed half-days exist for seven days only, so a longer grid is looked at no
  // further.
  const int jours7 = g.NombreJours < 7 ? g.NombreJours : 7;
  const int raison = c.RaisonEffective(52);
  for (int jour = 0; jour < jours7; ++jour) {
    if (!c.EstJourEvalue(jour)) continue;
    const WinContraintesDisponibilites::TJourNonTravaille j =
        WinContraintesDisponibilites::JourNonTravaille(g, m.Parametres, jour);
    if (j.JourEntier) {
      // On a day closed throughout, every place is refused as a start, one by one, with no need to
      // work out what the course would cover.
      for (std::int32_t x = j.PremiereMatin; x <= j.DerniereMatin; ++x)
        valeurs.InterdireSemaines(semaines, x, {}, true, true, raison);
      // The whole day is carried by the morning's range, so going on would mark it a second time
      // below.
      continue;
    }
    // Here the covered places matter: a course starting before the closed range but running into
    // it is refused too. An empty range, such as the default 0 to -1, is passed over.
    if (j.PremiereMatin <= j.DerniereMatin)
      Interdire(valeurs, c, semaines, j.PremiereMatin, j.DerniereMatin, true, raison, nullptr);
    if (j.PremiereApresMidi <= j.DerniereApresMidi)
      Interdire(valeurs, c, semaines, j.PremiereApresMidi, j.DerniereApresMidi, true, raison,
                nullptr);
  }
}

namespace WinContraintesDisponibilites {

bool DemiJourneeNonTravaillee(const TGeometrie& g, const TParametresRegles& p) {
  const int jours = g.NombreJours < 7 ? g.NombreJours : 7;
  // Also keeps the shift below from taking a negative count.
  if (jours <= 0) return false;
  if constexpr (std::endian::native == std::endian::little) {
    // The days' flags as the bytes of a word, day j at byte j (two loads of
    // four bytes, the fourth day in both): the week's days asked at once.
    const auto mot = [](const std::array<bool, 7>& demiJournees) {
      // The second load starts at day 3, so that four bytes end exactly on day 6 and nothing past
      // the seven flags is read. Shifted by 24 bits, its first byte falls on day 3 again, which
      // the OR leaves unchanged.
      std::uint32_t debut = 0;
      std::uint32_t fin = 0;
      std::memcpy(&debut, demiJournees.data(), 4);
      std::memcpy(&fin, demiJournees.data() + 3, 4);
      return std::uint64_t{debut} | (std::uint64_t{fin} << 24);
    };
    // Keeps the bytes of the grid's days: 5 days give a mask of 40 bits. With at most 7 days the
    // shift is 56 at most, within the 64-bit word.
    const std::uint64_t semaine = (std::uint64_t{1} << (8 * jours)) - 1;
    return ((mot(p.MatinsNonTravailles) | mot(p.ApresMidisNonTravailles)) & semaine) != 0;
  } else {
    bool ferme = false;
    // The same answer day by day, where the byte order does not put day j at byte j.
    for (int jour = 0; jour < jours; ++jour)
      ferme |= p.MatinsNonTravailles[static_cast<std::size_t>(jour)] |
               p.ApresMidisNonTravailles[static_cast<std::size_t>(jour)];
    return ferme;
  }
}

// The lunch bounds are offsets within a day, added to the day's first place. With 10 places a day
// and lunch from 4 to 6, day 2 gives 20 to 23 for a closed morning and 26 to 29 for a closed
// afternoon; 24 and 25 stay open unless both halves are closed.
TJourNonTravaille JourNonTravaille(const TGeometrie& g, const TParametresRegles& p, int jour) {
  TJourNonTravaille j;
  if (jour < 0 || jour >= 7) return j;
  const std::int32_t s = jour * g.PlacesParJour;
  const bool matin = p.MatinsNonTravailles[static_cast<std::size_t>(jour)];
  const bool apresMidi = p.ApresMidisNonTravailles[static_cast<std::size_t>(jour)];
  if (matin && apresMidi) {
    j.JourEntier = true;
    j.PremiereMatin = s;
    j.DerniereMatin = s + g.PlacesParJour - 1;
    return j;
  }
  // With lunch starting at the day's first place there is no morning to close, and the range stays
  // empty.
  if (matin && p.DebutDemiPension > 0) {
    j.PremiereMatin = s;
    j.DerniereMatin = s + p.DebutDemiPension - 1;
  }
  // Likewise, a lunch range reaching the end of the day leaves no afternoon.
  if (apresMidi && p.FinDemiPension < g.PlacesParJour) {
    j.PremiereApresMidi = s + p.FinDemiPension;
    j.DerniereApresMidi = s + g.PlacesParJour - 1;
  }
  return j;
}

bool CouvreDemiJourneeNonTravaillee(const TGeometrie& g, const TParametresRegles& p,
                                    std::int32_t place, std::int32_t duree) {
  // A grid without places per day would make the divisions below divide by zero.
  if (g.PlacesParJour <= 0 || place < 0 || duree <= 0) return false;
  const std::int32_t derniere = place + duree - 1;
  // Two closed ranges meet when each starts no later than the other ends; an empty one meets
  // nothing.
  const auto rencontre = [&](std::int32_t a, std::int32_t b) {
    return a <= b && place <= b && a <= derniere;
  };
  // The course may run over a day's end: with 10 places a day, a start at 18 for 4 places covers
  // 18 to 21, so days 1 and 2 are both looked at.
  for (int jour = place / g.PlacesParJour; jour <= derniere / g.PlacesParJour && jour < 7; ++jour) {
    const TJourNonTravaille j = JourNonTravaille(g, p, jour);
    // A day closed throughout needs no test of JourEntier, as its range is the morning's.
    if (rencontre(j.PremiereMatin, j.DerniereMatin) ||
        rencontre(j.PremiereApresMidi, j.DerniereApresMidi))
      return true;
  }
  return false;
}

}  // namespace WinContraintesDisponibilites

}  // namespace zem
