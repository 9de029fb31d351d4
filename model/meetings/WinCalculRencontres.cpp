/*
 * Places the meetings of a session between teachers and students' parents, by giving the possible
 * start minutes of a meeting a value and taking the highest. A set of constraints forbids starts
 * or adds costs to them. EvaluerRencontre reads the values and stores on the meeting its best
 * place and its NonUrgence, lowest for the most urgent. PlacerRencontresDeLaSession then places
 * the most urgent candidate again and again, and PlacerRencontre clears overlapping meetings and
 * lists the linked ones for re-evaluation. Most methods work on the current record of the meetings
 * table, so one that moves elsewhere has to restore the position before its caller goes on.
 */
#include "model/meetings/WinCalculRencontres.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "model/meetings/WinDisponibiliteRencontre.h"
#include "model/meetings/WinRelationRencontreResponsable.h"
#include "framework/Mathematique.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPreference.h"
#include "framework/noyau/Noyau.h"

namespace zem {

namespace RRE = WinRencontre;
namespace RDR = WinDisponibiliteRencontre;
namespace Legende = WinLegendeGrilleRencontre;

namespace {

// The unavailable minutes of an element in a session; false without record.
bool MinutesIndisponibles(std::uint32_t session, std::uint8_t genre, std::uint32_t element,
                          TMinutesJour& minutes) {
  // The search moves the current record of the availability table; the guard puts it back on both
  // ways out.
  TGardePosition garde(RDR::Unite());
  if (!RDR::AllerALaDisponibiliteRencontre(session, genre, element)) return false;
  minutes = RDR::Unite().Tampon()->MinutesIndisponibles;
  return true;
}

// The session's unavailable minutes (or the resource's) make the starts
// covering them impossible.
void InterdireMinutesIndisponibles(const TContexteRencontre& c, TValeursMinutes& v,
                                   std::uint8_t genre, std::uint32_t element, int raison,
                                   bool parRessource) {
  TMinutesJour minutes{};
  if (!MinutesIndisponibles(c.Evaluee.PointeurSessionRencontre, genre, element, minutes)) return;
  // The minutes are handled one by one: for a meeting of 10 minutes, an unavailable minute 540
  // rules out the starts 531 to 540, since a meeting started at any of them is still running at
  // 540. Reading stays within both the session and the day.
  for (int m = std::max(0, c.Debut()); m < std::min(c.Fin(), MinutesParJour); ++m)
    if (RDR::MinuteIndisponible(minutes, m)) v.InterdireCouvrant(m, m, raison, parRessource);
}

// Fixed meetings are those the calculation may not displace to make room for another; a manual
// placement may, depending on the user's option on locked meetings.
constexpr bool EstFixe(std::uint8_t etat) { return etat == Impose || etat == ToujoursPose; }

}  // namespace

// ---- Constraints

void TContrainteHorsGrille::Appliquer(const TContexteRencontre& c, TValeursMinutes& v,
                                      const TRencontre*) {
  // The last start that fits is Fin - d. In a session from 480 to 600, a meeting of 15 minutes may
  // start at 585 at the latest, so 586 to 599 are forbidden. A meeting of one minute fits at the
  // last minute too, hence the test.
  const int d = c.Duree();
  if (d > 1) v.InterdireIntervalle(c.Fin() - d + 1, c.Fin() - 1, RaisonRencontre::HorsGrille, false);
}

void TContrainteChevauchementHeures::Appliquer(const TContexteRencontre& c, TValeursMinutes& v,
                                               const TRencontre*) {
  // A meeting has to lie inside one clock hour, the rule PlacerRencontre also enforces. From a
  // session start at 490, the first hour met is 540; with 15 minutes the starts 526 to 539 would
  // straddle it, while 525 ends exactly on it and stays allowed.
  const int d = c.Duree();
  for (int h = (c.Debut() / 60 + 1) * 60; h <= c.Fin(); h += 60)
    if (h > c.Debut()) v.InterdireIntervalle(h - d + 1, h - 1, RaisonRencontre::HorsGrille, false);
}

void TContrainteIndisponibilitesSessionRencontre::Appliquer(const TContexteRencontre& c,
                                                            TValeursMinutes& v,
                                                            const TRencontre*) {
  InterdireMinutesIndisponibles(c, v, GenreSession, c.Evaluee.PointeurSessionRencontre,
                                RaisonRencontre::IndisponibiliteSession, false);
}

void TContrainteIndisponibilitesRessourceRencontre::Appliquer(const TContexteRencontre& c,
                                                              TValeursMinutes& v,
                                                              const TRencontre*) {
  // The context and the availability records number the kinds of resources separately, so the kind
  // is translated before the search.
  const std::uint8_t genre = c.Genre == RessourceResponsable ? GenreResponsable : GenreProfesseur;
  InterdireMinutesIndisponibles(c, v, genre, c.Ressource,
                                RaisonRencontre::IndisponibiliteRessource, true);
}

// Tells whether the evaluated meeting may push r out of its place. Meetings in another state than
// Pose stay; so does a longer one that is at least as urgent, and one of a lower PrioriteRencontre
// value than the evaluated meeting's.
bool TContrainteNonSimultaneiteRessourceRencontre::PeutEtreDeplacee(const TContexteRencontre& c,
                                                                   const TRencontre& r) const {
  const TRencontre& m = c.Evaluee;
  if (r.Etat != Pose) return false;
  if (m.NonUrgence >= r.NonUrgence && m.Duree < r.Duree) return false;
  if (RRE::PrioriteRencontre(m.VoeuProfesseur, m.VoeuEleve) >
      RRE::PrioriteRencontre(r.VoeuProfesseur, r.VoeuEleve))
    return false;
  // The chain of displacers must end: one that leads back to the evaluated
  // meeting, or loops, would displace without end.
  std::set<std::uint32_t> vus{c.Rencontre, 0};
  // The map goes from a displaced meeting to the one that displaced it. When 7 is evaluated
  // against 3 and the map holds 3 to 5 and 5 to 7, the walk reaches 7 and the answer is no; with 3
  // to 5 alone it ends at 5 and the answer is yes.
  std::uint32_t courant = RRE::Unite().NumeroDIdent(r.Ident);
  for (;;) {
    const auto i = Deplacements_.find(courant);
    if (i == Deplacements_.end() || i->second == 0) return true;
    if (!vus.insert(i->second).second) return false;
    courant = i->second;
  }
}

// A meeting already placed for the same resource blocks the starts that would overlap it. In mode
// 1 a displaceable one leaves them open and adds its own NonUrgence to their value; unplaced
// meetings have no effect.
void TContrainteNonSimultaneiteRessourceRencontre::Appliquer(const TContexteRencontre& c,
                                                             TValeursMinutes& v,
                                                             const TRencontre* r) {
  int raison = 0;
  if (r->Etat == Impose)
    raison = RaisonRencontre::Impose;
  else if (r->Etat == ToujoursPose)
    raison = RaisonRencontre::ToujoursPose;
  else if (r->Etat == Pose)
    raison = RaisonRencontre::Pose;
  else
    return;
  // The last minute occupied, inclusive: a meeting of 10 minutes at 540 ends at 549, and 550 is
  // free as far as this constraint goes.
  const int fin = r->Place + r->Duree - 1;
  if (c.Mode == 1 && PeutEtreDeplacee(c, *r))
    v.AjouterCouvrant(r->Place, fin, r->NonUrgence, raison, true);
  else
    v.InterdireCouvrant(r->Place, fin, raison, true);
}

// Without a pause, two meetings of a resource may follow each other directly and there is nothing
// to forbid.
bool TContrainteSuccessionRencontre::EstActive(const TContexteRencontre& c) const {
  return TContrainteIndirecteRencontre::EstActive(c) && c.Pause() > 0;
}

// Keeps the pause free on both sides of r. With r at 540 for 10 minutes, a pause of 5 and an
// evaluated meeting of 10 minutes in a session opened at 480, the starts 526 to 530 are forbidden
// before it and 550 to 554 after it; 525 and 555 leave exactly 5 minutes.
void TContrainteSuccessionRencontre::Appliquer(const TContexteRencontre& c, TValeursMinutes& v,
                                               const TRencontre* r) {
  const int d = c.Duree(), p = c.Pause();
  // The starts overlapping r (one run, s0 to r's last minute) are the
  // non-simultaneity's.
  const int s0 = d + c.Debut() <= r->Place ? r->Place - d + 1 : c.Debut();
  const int finExclues = r->Place + r->Duree - 1;
  // Starts whose end would fall in the pause before r. The run that overlaps r is left out, so
  // that those starts keep the reason given by the non-simultaneity, and in mode 1 the chance of
  // displacing r.
  if (r->Place > c.Debut()) {
    const int a = r->Place > c.Debut() + p ? r->Place - p : c.Debut();
    for (int s = std::max(0, a - d + 1); s <= std::min(r->Place - 1, MinutesParJour - d); ++s)
      if (s < s0 || s > finExclues) v.Interdire(s, RaisonRencontre::Succession, true);
  }
  const int apres = r->Place + r->Duree;
  if (apres < c.Fin())
    v.InterdireIntervalle(apres, std::min(apres + p - 1, c.Fin() - 1), RaisonRencontre::Succession,
                          true);
}

// The bounds start reversed, so that the first meeting applied sets both. Fin_ still at 0
// afterwards means that the resource has no placed meeting, and RendreValeursIntermediaires then
// adds nothing.
void TContrainteQualiteRessourceRencontre::PrendreValeursIntermediaires(const TContexteRencontre&) {
  Premiere_ = MinutesParJour;
  Fin_ = 0;
  std::fill(Positions_.begin(), Positions_.end(), TPosition{});
}

// Measures the gaps between the resource's meetings without touching the values yet. In a free run
// of starts, Gauche and Droite hold the rank of a start counted from the left and right ends,
// beginning at 1; 0 marks a start that would overlap a meeting. The result is turned into costs by
// RendreValeursIntermediaires.
void TContrainteQualiteRessourceRencontre::Appliquer(const TContexteRencontre& c,
                                                     TValeursMinutes&, const TRencontre* r) {
  const int d = c.Duree();
  const int place = r->Place, fin = r->Place + r->Duree;
  auto position = [&](int i) -> TPosition& { return Positions_[static_cast<std::size_t>(i)]; };
  for (int s = std::max(0, d <= place ? place - d + 1 : 0); s <= std::min(fin - 1, MinutesParJour - 1);
       ++s)
    position(s) = {0, 0};
  Premiere_ = std::min(Premiere_, static_cast<std::uint32_t>(place));
  Fin_ = std::max(Fin_, static_cast<std::uint32_t>(fin));
  // Renumbers the run that r closes on its right, going left until an overlapping start or the
  // session's beginning. With meetings of 10 minutes, r at 540 and an earlier meeting ending at
  // 525, the run is 525 to 530: Droite goes from 6 down to 1 and Gauche from 1 up to 6.
  if (d <= place) {
    std::uint32_t k = 1;
    int i = place - d;
    for (; i >= std::max(0, c.Debut()) && position(i).Droite != 0; --i) position(i).Droite = k++;
    std::uint32_t g = k - 1;
    for (int j = place - d; j > i; --j) position(j).Gauche = g--;
  }
  // The mirror image for the run that opens after r. Both sides must be redone, because r may have
  // cut in two a run numbered for an earlier meeting.
  if (place <= MinutesParJour - d) {
    std::uint32_t k = 1;
    int i = fin;
    for (; i < std::min(c.Fin(), MinutesParJour) && position(i).Gauche != 0; ++i)
      position(i).Gauche = k++;
    std::uint32_t dr = k - 1;
    for (int j = fin; j < i; ++j) position(j).Droite = dr--;
  }
}

// Turns the measured gaps into negative values, so that the resource's meetings stay grouped.
// Starts outside the occupied span pay for each minute by which they stretch it, starts inside it
// pay according to their gap.
void TContrainteQualiteRessourceRencontre::RendreValeursIntermediaires(const TContexteRencontre& c,
                                                                       TValeursMinutes& v) {
  if (Fin_ == 0) return;
  const std::uint8_t compacter = WinPreference::InfosBaseCourante().CalculRencontres;
  // The cost per minute is heavier when the base's preference asks for compact timetables: bit 1
  // for teachers, bit 2 for parents.
  std::int32_t f = 0;
  if (c.Genre == RessourceProfesseur)
    f = (compacter & 1) != 0 ? -30 : -5;
  else if (c.Genre == RessourceResponsable)
    f = (compacter & 2) != 0 ? -35 : -5;
  else
    return;
  const int d = c.Duree();
  const int premiere = static_cast<int>(Premiere_), fin = static_cast<int>(Fin_);
  // With a first meeting at 540 and a duration of 10, a start at 530 stretches the span by 10
  // minutes and gets 10 times f, a start at 520 gets 20 times f. The loop after the last meeting
  // counts the same way from its end.
  if (c.Debut() < premiere)
    for (int s = std::max(0, c.Debut()); s <= premiere - d; ++s)
      v.Ajouter(s, TMethodesMathematique::MultiplierBorne(premiere - s, f), 0, true);
  if (c.Fin() > fin)
    for (int s = fin; s <= std::min(c.Fin(), MinutesParJour) - 1; ++s)
      v.Ajouter(s, TMethodesMathematique::MultiplierBorne(d + s - fin, f), 0, true);
  for (int i = premiere + 1; i <= std::min(fin - 2, MinutesParJour - 1); ++i) {
    const TPosition& q = Positions_[static_cast<std::size_t>(i)];
    if (q.Gauche == 0) continue;
    // The cost is Gauche + Droite + the smaller of the two - 3. A gap with a single start costs 0.
    // In a run of six starts, an end costs 6 + 2 - 3 = 5 and the third start 2 * 3 + 4 - 3 = 7:
    // tight gaps come first, then places against a neighbour.
    const std::uint32_t cout = q.Gauche > q.Droite ? q.Gauche + 2 * q.Droite - 3
                                                   : 2 * q.Gauche + q.Droite - 3;
    v.Ajouter(i, static_cast<std::int32_t>(0u - cout), 0, true);
  }
}

std::unique_ptr<TJeuDeContraintesRencontres> CreerJeuDeContraintesRencontres() {
  auto jeu = std::make_unique<TJeuDeContraintesRencontres>();
  jeu->Ajouter(1, std::make_unique<TContrainteHorsGrille>());
  jeu->Ajouter(1, std::make_unique<TContrainteChevauchementHeures>());
  jeu->Ajouter(1, std::make_unique<TContrainteIndisponibilitesSessionRencontre>());
  jeu->Ajouter(2, std::make_unique<TContrainteIndisponibilitesRessourceRencontre>());
  // This constraint is given the set's own displacement map, the one LibererPlace fills, to detect
  // circular displacements.
  jeu->Ajouter(3, std::make_unique<TContrainteNonSimultaneiteRessourceRencontre>(
                      jeu->Deplacements()));
  jeu->Ajouter(3, std::make_unique<TContrainteSuccessionRencontre>());
  jeu->Ajouter(3, std::make_unique<TContrainteQualiteRessourceRencontre>());
  return jeu;
}

// ---- The calculator

TCalculateurRencontres::TCalculateurRencontres(std::unique_ptr<TJeuDeContraintesRencontres> jeu)
    : Jeu_(std::move(jeu)) {}

// Values the starts of the current meeting, then stores its best place and its NonUrgence; the
// meeting itself is not moved. The answer is true when an unplaced meeting has found a place, or
// when a placed one that is not imposed has a best place other than its own, which includes none
// at all.
bool TCalculateurRencontres::EvaluerRencontre(std::int32_t mode, bool diagnostiquer,
                                              TRaisonsRencontre relaxes, bool seulementSiListee) {
  const std::uint32_t numero = RRE::Unite().NumeroCourant();
  if (numero == 0 || !RRE::Unite().Tampon()) return false;
  // During a calculation the evaluation also takes the meeting off the waiting list, and
  // seulementSiListee skips a meeting that is not on it. Outside a calculation that flag has no
  // effect.
  if (Collecte_) {
    const bool listee = AReevaluer_.erase(numero) != 0;
    if (!listee && seulementSiListee) return false;
  }
  Jeu_->AppliquerContraintes(mode, diagnostiquer ? &Diagnostics_ : nullptr, Valeurs_, relaxes);
  ++NombreEvaluations;
  const TContexteRencontre& c = Jeu_->Contexte();
  const TRencontre r = c.Evaluee;
  // Twice the meeting's NonUrgence: the value a start has to exceed in mode 1 to be counted.
  std::int32_t seuil = r.NonUrgence;
  TMethodesMathematique::AjouterBorne(seuil, r.NonUrgence);

  std::int32_t meilleure = ValeurImpossible, seconde = ValeurImpossible;
  std::int32_t placeMeilleure = WinRencontre::PasDePlace,
               placeSeconde = WinRencontre::PasDePlace;
  std::int32_t possibles = 0;
  const int derniere = std::min(c.Fin() - r.Duree, MinutesParJour - 1);
  for (int s = std::max(0, c.Debut()); s <= derniere; ++s) {
    const std::int32_t v = Valeurs_.Valeur(s);
    if (v == ValeurImpossible || (mode == 1 && v <= seuil)) continue;
    ++possibles;
    // The comparison is strict, so the earliest of several equal starts wins and the next one
    // becomes the second best.
    if (v > meilleure) {
      seconde = meilleure;
      placeSeconde = placeMeilleure;
      meilleure = v;
      placeMeilleure = s;
    } else if (v > seconde) {
      seconde = v;
      placeSeconde = s;
    }
  }

  const bool resultat =
      ((r.Etat == EnEchec || r.Etat == NonPlace) && placeMeilleure < WinRencontre::PasDePlace) ||
      ((r.Etat == ToujoursPose || r.Etat == Pose) && placeMeilleure != r.Place);

  // The regret: what the meeting loses if its best place is taken. With -50 for the best start and
  // -80 for the second, it is -30; the wider the difference, the lower the number and the sooner
  // the meeting is chosen. With fewer than two places there is no difference to measure, and the
  // number of parents and the duration stand in for it.
  std::int32_t nonUrgence = 0;
  if (placeSeconde < WinRencontre::PasDePlace) {
    nonUrgence = seconde;
    TMethodesMathematique::AjouterBorne(nonUrgence, -meilleure);
  } else {
    nonUrgence = static_cast<std::int32_t>(Legende::ResponsablesDeLaRencontre(numero).size());
    TMethodesMathematique::AjouterBorne(
        nonUrgence, TMethodesMathematique::MultiplierBorne(CoefficientPlaceUnique, r.Duree));
  }
  nonUrgence = TMethodesMathematique::MultiplierBorne(nonUrgence, CoefficientRegret);
  TMethodesMathematique::AjouterBorne(
      nonUrgence, TMethodesMathematique::MultiplierBorne(
                      CoefficientNombrePlaces,
                      TMethodesMathematique::MultiplierBorne(possibles, possibles)));
  TMethodesMathematique::AjouterBorne(
      nonUrgence, DecalagesPriorite[RRE::PrioriteRencontre(r.VoeuProfesseur, r.VoeuEleve)]);

  // Unchanged values are not written, so an evaluation with the same outcome leaves the record
  // alone. A changed NonUrgence moves the meeting in the order in which candidates are taken.
  if (RRE::Unite().Tampon()->MeilleurePlace != placeMeilleure)
    RRE::ModifierMeilleurePlaceRencontreCourante(placeMeilleure);
  if (RRE::Unite().Tampon()->NonUrgence != nonUrgence)
    RRE::ModifierNonUrgenceRencontreCourante(nonUrgence);
  return resultat;
}

// The meetings of the same session that share the teacher or a parent, the only ones whose places
// can clash with this one's. A meeting sharing both is found several times, hence the sort and the
// removal of duplicates; the meeting itself is taken out.
std::vector<std::uint32_t> TCalculateurRencontres::RencontresLiees(std::uint32_t rencontre) {
  TRencontre r{};
  if (!RRE::Unite().CopierArticle(rencontre, &r)) return {};
  std::vector<std::uint32_t> liees = Legende::RencontresDeLaRessource(
      RessourceProfesseur, r.PointeurProfesseur, r.PointeurSessionRencontre);
  for (const std::uint32_t p : Legende::ResponsablesDeLaRencontre(rencontre)) {
    const std::vector<std::uint32_t> duParent =
        Legende::RencontresDeLaRessource(RessourceResponsable, p, r.PointeurSessionRencontre);
    liees.insert(liees.end(), duParent.begin(), duParent.end());
  }
  std::sort(liees.begin(), liees.end());
  liees.erase(std::unique(liees.begin(), liees.end()), liees.end());
  liees.erase(std::remove(liees.begin(), liees.end(), rencontre), liees.end());
  return liees;
}

// Lists the linked placed meetings that overlap the place. The answer is false when one of them is
// fixed and may not be moved, but the list is still completed.
bool TCalculateurRencontres::ChercherConflits(std::int32_t place, bool fixesDeplacables,
                                              std::vector<std::uint32_t>& conflits) {
  conflits.clear();
  const std::uint32_t numero = RRE::Unite().NumeroCourant();
  const TRencontre* m = RRE::Unite().Tampon();
  if (numero == 0 || !m) return true;
  const std::int32_t fin = place + m->Duree;
  bool possible = true;
  for (const std::uint32_t n : RencontresLiees(numero)) {
    TRencontre r{};
    if (!RRE::Unite().CopierArticle(n, &r) || !RRE::EstPlacee(r.Etat)) continue;
    // Touching is not overlapping: for a place at 540 lasting 10 minutes, meetings ending at 540
    // or starting at 550 are no conflict.
    if (r.Place >= fin || r.Place + r.Duree <= place) continue;
    conflits.push_back(n);
    if (EstFixe(r.Etat) && !fixesDeplacables) possible = false;
  }
  return possible;
}

// Unplaces the meetings in the way. The conflicts are checked before the first one is touched, so
// a refusal leaves the timetable as it was.
bool TCalculateurRencontres::LibererPlace(std::int32_t place,
                                          IObservateurPlacementRencontre* observateur, bool manuel,
                                          bool fixesDeplacables) {
  std::vector<std::uint32_t> conflits;
  if (!ChercherConflits(place, fixesDeplacables, conflits)) return false;
  // Read before the walk, which makes the displaced meetings current. The guard then brings back
  // the meeting being placed, whose state and place PlacerRencontre writes next.
  const std::uint32_t deplaceur = RRE::Unite().NumeroCourant();
  TGardePosition garde(RRE::Unite());
  for (const std::uint32_t c : conflits) {
    if (!RRE::AllerALaRencontre(c)) continue;
    // The nested call asks for no place and therefore cannot displace further meetings.
    PlacerRencontre(NonPlace, WinRencontre::PasDePlace, observateur, manuel);
    if (!fixesDeplacables) Jeu_->Deplacements()[c] = deplaceur;
    if (manuel) continue;
    // A meeting displaced by the calculation has to be placed again by it. A full run marks it as
    // extracted; a limited run adds it to its own set and leaves the extraction mark as it is.
    if (!Limite_) {
      RRE::ModifierEstExtraiteRencontreCourante(true);
    } else {
      const TRencontre& r = *RRE::Unite().Tampon();
      if (!RRE::RencontreNonRequise(r.VoeuEleve, r.VoeuProfesseur)) Seules_.insert(c);
    }
  }
  return true;
}

// Gives the current meeting a state and a place. A refusal answers false and comes before any
// change to the meeting; asking for what it already has answers true without telling the observer.
bool TCalculateurRencontres::PlacerRencontre(std::uint8_t etat, std::int32_t place,
                                             IObservateurPlacementRencontre* observateur,
                                             bool manuel) {
  const std::uint32_t numero = RRE::Unite().NumeroCourant();
  if (numero == 0 || !RRE::Unite().Tampon() || etat > NonPlace) return false;
  // A copy, because the old state and place are still needed after other meetings have been made
  // current and the record rewritten.
  const TRencontre r = *RRE::Unite().Tampon();
  const bool placee = RRE::EstPlacee(etat), etaitPlacee = RRE::EstPlacee(r.Etat);
  // An unplaced meeting has no place; a placed one has one inside its
  // session and inside one clock hour.
  if (!placee) place = WinRencontre::PasDePlace;
  if (placee && !WinCalculRencontres::PlaceDansLaSession(r.PointeurSessionRencontre, place, r.Duree))
    return false;
  if (etat == r.Etat && place == r.Place) return true;
  const bool option = WinParametreUtilisateur::Parametres().RencontresNePasDeplacerVerrouillees;
  if (!placee) {
    // A fixed meeting loses its place only by hand, and only when the user's option does not
    // protect locked meetings.
    if (etaitPlacee && EstFixe(r.Etat) && (!manuel || option)) return false;
  } else if (!etaitPlacee || place != r.Place) {
    // Moving is less strict than unplacing: the calculation may move a meeting in state
    // ToujoursPose, but not an imposed one.
    if (etaitPlacee && r.Etat == Impose && !(manuel && !option)) return false;
    if (!LibererPlace(place, observateur, manuel, manuel && !option)) return false;
  }
  // Bit 2 is always set, 1 tells that the meeting became placed or unplaced, 4 that its place
  // changed. A first placement gives 7, a move 6, a change of state on the spot 2.
  const int drapeaux = 2 | (placee != etaitPlacee ? 1 : 0) | (place != r.Place ? 4 : 0);
  if (observateur) observateur->AvantPlacement(numero, drapeaux);
  RRE::ModifierEtatRencontreCourante(etat);
  RRE::ModifierPlaceRencontreCourante(place);
  // The linked meetings have gained or lost possible starts, so their stored values are out of
  // date. They are only listed here, and Reevaluer works through the list later.
  if (Collecte_)
    for (const std::uint32_t n : RencontresLiees(numero)) {
      TRencontre l{};
      if (!RRE::Unite().CopierArticle(n, &l)) continue;
      if (RRE::EstPlacee(l.Etat) ||
          (Extraite(n, l) && !RRE::RencontreNonRequise(l.VoeuEleve, l.VoeuProfesseur)))
        AReevaluer_.insert(n);
    }
  if (observateur) observateur->ApresPlacement(numero, drapeaux);
  return true;
}

// Empties the waiting list, or stops at an interruption with the rest still listed. The position
// is restored, so the caller keeps its current meeting.
void TCalculateurRencontres::Reevaluer(IObservateurCalculRencontres& observateur) {
  TGardePosition garde(RRE::Unite());
  while (!AReevaluer_.empty() && !observateur.Interrompu()) {
    const std::uint32_t n = *AReevaluer_.begin();
    if (!RRE::AllerALaRencontre(n)) {
      AReevaluer_.erase(n);
      continue;
    }
    EvaluerRencontre(0, false, 0, false);
    // Repeated after the evaluation, which may return before having taken the meeting off the
    // list; otherwise the loop would meet the same number again.
    AReevaluer_.erase(n);
    observateur.Progression(1);
    Noyau::TraiterMessages();
  }
}

// In a limited run the given set replaces the extraction marks, which are then ignored.
bool TCalculateurRencontres::Extraite(std::uint32_t numero, const TRencontre& r) const {
  return Limite_ ? Seules_.contains(numero) : r.EstExtraite;
}

// Makes the meetings concerned by the run current one after the other; true when the action
// stopped the walk. A limited run is listed beforehand because the action may add displaced
// meetings to Seules_; those wait for the next walk.
bool TCalculateurRencontres::ParcourirRencontresDuCalcul(
    std::uint32_t session, const std::function<bool()>& action) const {
  if (!Limite_) return RRE::ParcourirRencontresDeLaSession(session, action);
  // The order of the session's walk: student, teacher, number.
  std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>> ordre;
  for (const std::uint32_t n : Seules_) {
    TRencontre r{};
    if (RRE::Unite().CopierArticle(n, &r) && r.PointeurSessionRencontre == session)
      ordre.emplace_back(r.PointeurEleve, r.PointeurProfesseur, n);
  }
  std::sort(ordre.begin(), ordre.end());
  for (const auto& [eleve, professeur, n] : ordre) {
    if (!RRE::AllerALaRencontre(n) || RRE::Unite().Tampon()->PointeurSessionRencontre != session)
      continue;
    if (action()) return true;
  }
  return false;
}

// The urgency index's order: extracted first, then by state and NonUrgence;
// a seek on (session, extracted, NonPlace, minus infinity) reaches the first
// candidate. A limited run orders its own meetings the same way.
void TCalculateurRencontres::ParcourirCandidats(
    std::uint32_t session,
    const std::function<bool(std::uint32_t, const TRencontre&)>& action) const {
  if (Limite_) {
    std::vector<std::pair<std::int32_t, std::uint32_t>> ordre;
    for (const std::uint32_t n : Seules_) {
      const TRencontre* r = RRE::Unite().Vue().Si(n);
      if (r && r->PointeurSessionRencontre == session && r->Etat == NonPlace &&
          !RRE::RencontreNonRequise(r->VoeuEleve, r->VoeuProfesseur))
        ordre.emplace_back(r->NonUrgence, n);
    }
    // Equal urgencies are decided by the lower number, which makes the order repeatable.
    std::sort(ordre.begin(), ordre.end());
    for (const auto& [nonUrgence, n] : ordre)
      if (action(n, *RRE::Unite().Vue().Si(n))) return;
    return;
  }
  const TVueTable<TRencontre> vue = RRE::Unite().Vue();
  if (!vue.Handle()) return;
  TRencontre cle{};
  RRE::Unite().Initialiser(&cle);
  cle.PointeurSessionRencontre = session;
  cle.EstExtraite = true;
  cle.Etat = NonPlace;
  cle.NonUrgence = ValeurImpossible;
  TCurseurTable<TRencontre> c = vue.Curseur(RRE::IndexCalcul);
  for (c.Chercher(&cle); c.Valide(); c.Suivant()) {
    // The index groups the candidates together, so the first record outside the group ends the
    // walk. A meeting that need not be held is inside the group and is merely skipped.
    if (c->PointeurSessionRencontre != session || !c->EstExtraite || c->Etat != NonPlace) return;
    if (!RRE::RencontreNonRequise(c->VoeuEleve, c->VoeuProfesseur) && action(c.Numero(), *c)) return;
  }
}

// The most urgent candidate, or 0 when none is left, which is how the main loop knows that it has
// finished.
std::uint32_t TCalculateurRencontres::PremierCandidat(std::uint32_t session) const {
  std::uint32_t premier = 0;
  ParcourirCandidats(session, [&](std::uint32_t n, const TRencontre&) {
    premier = n;
    return true;
  });
  return premier;
}

// TailleLotMin plus the leading urgent candidates, at most TailleLotMax.
std::int32_t TCalculateurRencontres::TailleDuLot(std::uint32_t session) const {
  std::int32_t lot = TailleLotMin;
  // Candidates come by rising NonUrgence, so the first one above 0 ends the count. Three
  // candidates at 0 or below give TailleLotMin + 3, if the maximum allows it.
  ParcourirCandidats(session, [&](std::uint32_t, const TRencontre& r) {
    if (lot >= TailleLotMax || r.NonUrgence > 0) return true;
    ++lot;
    return false;
  });
  return lot;
}

// Counts the extracted meetings without a place. With changerEtats the failed ones become NonPlace
// again, without which they would not be candidates. The displacement map is emptied in both
// cases, and the end of a calculation calls this method for that effect.
std::uint32_t TCalculateurRencontres::Compter(std::uint32_t session, bool changerEtats) {
  std::uint32_t n = 0;
  ParcourirRencontresDuCalcul(session, [&] {
    const TRencontre& r = *RRE::Unite().Tampon();
    if (Extraite(RRE::Unite().NumeroCourant(), r) && (r.Etat == EnEchec || r.Etat == NonPlace)) {
      ++n;
      if (changerEtats && r.Etat == EnEchec) RRE::ModifierEtatRencontreCourante(NonPlace);
    }
    return false;
  });
  Jeu_->Deplacements().clear();
  return n;
}

// Placed meetings are listed too, whether extracted or not, since AmeliorerPlacements may move
// them and their best place has to be current.
void TCalculateurRencontres::AReevaluerToutesLesRencontres(std::uint32_t session) {
  ParcourirRencontresDuCalcul(session, [&] {
    const TRencontre& r = *RRE::Unite().Tampon();
    const std::uint32_t n = RRE::Unite().NumeroCourant();
    if (RRE::EstPlacee(r.Etat) ||
        (Extraite(n, r) && !RRE::RencontreNonRequise(r.VoeuEleve, r.VoeuProfesseur)))
      AReevaluer_.insert(n);
    return false;
  });
}

void TCalculateurRencontres::PlacerRencontresDeLaSession(std::uint32_t session,
                                                         IObservateurCalculRencontres& observateur,
                                                         bool signalerPlacements,
                                                         const std::vector<std::uint32_t>* seules) {
  // Whatever leaves the calculation, the collection stops and the observer
  // hears of the end.
  struct TFin {
    TCalculateurRencontres& Calculateur;
    IObservateurCalculRencontres& Observateur;
    std::uint32_t Session;
    ~TFin() {
      Calculateur.Compter(Session, false);
      Calculateur.Collecte_ = false;
      Calculateur.AReevaluer_.clear();
      Calculateur.Limite_ = false;
      Calculateur.Seules_.clear();
      Observateur.Progression(4);
    }
  };
  TGardePosition garde(RRE::Unite());
  Limite_ = seules != nullptr;
  Seules_.clear();
  // A meeting that need not be held is never extracted.
  if (seules)
    for (const std::uint32_t r : *seules)
      if (const TRencontre* m = RRE::Unite().Vue().Si(r);
          m && !RRE::RencontreNonRequise(m->VoeuEleve, m->VoeuProfesseur))
        Seules_.insert(r);
  // Declared after the position guard and so destroyed before it: the final count moves the
  // current record, and the guard then restores it. The count also runs while Limite_ and Seules_
  // still describe this run.
  TFin fin{*this, observateur, session};
  const std::uint32_t n = Compter(session, true);
  Collecte_ = true;
  AReevaluer_.clear();
  AReevaluerToutesLesRencontres(session);
  observateur.Progression(0);
  Reevaluer(observateur);

  std::int32_t lot = TailleDuLot(session);
  // The number of counted turns between two full re-evaluations: a quarter of the meetings to
  // place, so 50 for 200, unless PeriodeReevaluationMin is larger.
  const std::int32_t periode =
      std::max(static_cast<std::int32_t>(n / 4), PeriodeReevaluationMin);
  std::int32_t i = 0, j = 0;
  bool arret = false, termine = false;
  for (;;) {
    Noyau::TraiterMessages();
    if (observateur.Interrompu() || arret) break;
    // Within a batch the waiting list is left to grow, which saves re-evaluating the linked
    // meetings after each placement. At its end the list is worked through and the batch size
    // computed anew; that turn then goes on to a candidate without counting it.
    if (i < lot) {
      ++i;
      ++j;
    } else {
      if (j >= periode) {
        AReevaluerToutesLesRencontres(session);
        j = 0;
      }
      Reevaluer(observateur);
      lot = TailleDuLot(session);
      i = 0;
      if (observateur.Interrompu()) break;
    }
    const std::uint32_t candidat = PremierCandidat(session);
    if (candidat == 0) {
      termine = true;
      break;
    }
    RRE::AllerALaRencontre(candidat);
    // Kept for the observer, because the evaluation that follows overwrites it.
    const std::int32_t nonUrgenceAvant = RRE::Unite().Tampon()->NonUrgence;
    // The stored best place may date from before the latest placements of the batch, so the
    // candidate is evaluated again just before it is placed.
    EvaluerRencontre(0, false, 0, false);
    const std::int32_t meilleure = RRE::Unite().Tampon()->MeilleurePlace;
    bool placee = meilleure < WinRencontre::PasDePlace &&
                  PlacerRencontre(Pose, meilleure, nullptr, false);
    if (!placee) {
      // A refused place must not leave the candidate waiting for ever.
      PlacerRencontre(EnEchec, WinRencontre::PasDePlace, nullptr, false);
      if (ArretAuPremierEchec) arret = true;
    }
    observateur.Progression(0);
    if (placee && signalerPlacements) observateur.RencontrePlacee(candidat, nonUrgenceAvant);
  }
  // Improvement starts only when the candidates have run out, not after an interruption or a stop
  // at the first failure.
  if (termine) AmeliorerPlacements(session, observateur);
}

// Tries again the failed meetings and the placed ones that could be better off elsewhere. The last
// pass, numbered NombrePassesAmelioration, is for failed meetings alone: they may use the room
// freed by the moves before it.
void TCalculateurRencontres::AmeliorerPlacements(std::uint32_t session,
                                                 IObservateurCalculRencontres& observateur) {
  for (std::int32_t passe = 0; passe <= NombrePassesAmelioration; ++passe) {
    // Another pass follows when any meeting moved in this one.
    bool repeter = false;
    bool interrompu = false;
    ParcourirRencontresDuCalcul(session, [&] {
      if (observateur.Interrompu()) {
        interrompu = true;
        return true;
      }
      // A copy: the old place is compared with the new one after PlacerRencontre has changed the
      // record.
      const TRencontre r = *RRE::Unite().Tampon();
      const bool essayee =
          (r.Etat == EnEchec || (r.Etat != Impose && passe < NombrePassesAmelioration)) &&
          (Extraite(RRE::Unite().NumeroCourant(), r) || RRE::EstPlacee(r.Etat)) &&
          !RRE::RencontreNonRequise(r.VoeuEleve, r.VoeuProfesseur);
      if (essayee && EvaluerRencontre(0, false, 0, false)) {
        const std::int32_t meilleure = RRE::Unite().Tampon()->MeilleurePlace;
        // A placed meeting without any possible start stays where it is. A moved one keeps its
        // state, a failed one becomes Pose; both count as a move and call for another pass.
        if (meilleure != WinRencontre::PasDePlace &&
            PlacerRencontre(r.Etat == EnEchec ? std::uint8_t{Pose} : r.Etat, meilleure, nullptr, false) &&
            meilleure != r.Place)
          repeter = true;
      }
      observateur.Progression(2);
      return false;
    });
    if (interrompu || !repeter) break;
  }
  observateur.Progression(0);
}

// ---- The program's calculator

namespace WinCalculRencontres {

namespace {

std::unique_ptr<TCalculateurRencontres>& Instance() {
  static std::unique_ptr<TCalculateurRencontres> calculateur;
  return calculateur;
}

}  // namespace

// Creates the calculator at the first use, also after Initialiser or Finaliser has released it.
// The reference is valid until the next release or CreerCalculateur, so it should not be kept.
TCalculateurRencontres& CalculateurRencontres() {
  if (!Instance()) CreerCalculateur();
  return *Instance();
}

void CreerCalculateur() {
  Instance() = std::make_unique<TCalculateurRencontres>(CreerJeuDeContraintesRencontres());
}

bool PlacerRencontreCourante(std::uint8_t etat, std::int32_t place, bool manuel,
                             IObservateurPlacementRencontre* observateur) {
  return CalculateurRencontres().PlacerRencontre(etat, place, observateur, manuel);
}

// The last two parameters are in the opposite order to those of the calculator's method.
bool EvaluerRencontreCourante(std::int32_t mode, bool diagnostiquer, bool seulementSiListee,
                              TRaisonsRencontre relaxes) {
  return CalculateurRencontres().EvaluerRencontre(mode, diagnostiquer, relaxes, seulementSiListee);
}

// An evaluation in mode 0 with no constraint relaxed, made even if the meeting is not on the
// waiting list. It still updates the stored best place and NonUrgence.
bool DiagnostiquerRencontreCourante(bool diagnostiquer) {
  return EvaluerRencontreCourante(0, diagnostiquer, false, 0);
}

// Tells whether the parent would be unavailable or in another meeting during the current one. An
// unplaced meeting has no conflict.
bool ConflitResponsableALaPlaceCourante(std::uint32_t responsable) {
  const TRencontre* m = RRE::Unite().Tampon();
  const std::uint32_t numero = RRE::Unite().NumeroCourant();
  if (!m || numero == 0 || !RRE::EstPlacee(m->Etat) || m->Place >= WinRencontre::PasDePlace)
    return false;
  // The parent may not be linked to the meeting yet (a parent about to
  // replace another): his minutes and meetings are read directly, as the
  // evaluation would with him among the meeting's parents.
  const std::int32_t debut = m->Place, fin = m->Place + m->Duree;
  TMinutesJour minutes{};
  if (MinutesIndisponibles(m->PointeurSessionRencontre, GenreResponsable, responsable, minutes))
    for (std::int32_t x = debut; x < fin; ++x)
      if (RDR::MinuteIndisponible(minutes, x)) return true;
  // The current meeting's number is passed so that it does not count as a conflict with itself.
  for (const TRencontre& r : Legende::RencontresPlaceesDeLaRessource(
           RessourceResponsable, responsable, m->PointeurSessionRencontre, numero))
    if (r.Place < fin && r.Place + r.Duree > debut) return true;
  return false;
}

// The end may coincide with the session's: in a session of 120 minutes from 1020, a meeting of 15
// minutes is accepted at 1125, as it ends at 1140. A session that cannot be read accepts no place.
bool PlaceDansLaSession(std::uint32_t session, std::int32_t place, std::int32_t duree) {
  TSessionRencontre s{};
  if (!WinSessionRencontre::Unite().CopierArticle(session, &s)) return false;
  return place >= s.DebutSession && place + duree <= s.DebutSession + s.Duree &&
         RRE::PlaceCorrecte(place, duree);
}

// Fails the placed meetings that no longer fit their session, for instance after its hours
// changed, and returns their number. Meetings without a place are passed over.
std::uint32_t VerifierRencontresHorsSession() {
  std::uint32_t n = 0;
  RRE::Unite().Parcourir(0, [&] {
    const TRencontre& r = *RRE::Unite().Tampon();
    if (!RRE::EstPlacee(r.Etat) || PlaceDansLaSession(r.PointeurSessionRencontre, r.Place, r.Duree))
      return false;
    ++n;
    // A locked meeting fails too, whatever the user's option on locked
    // meetings: its place is not inside its session any more.
    if (!PlacerRencontreCourante(EnEchec, WinRencontre::PasDePlace, true)) {
      // Written directly when PlacerRencontre has refused, so the linked meetings are not listed
      // for re-evaluation on this path.
      RRE::ModifierEtatRencontreCourante(EnEchec);
      RRE::ModifierPlaceRencontreCourante(WinRencontre::PasDePlace);
    }
    return false;
  });
  return n;
}

void Initialiser() { Instance().reset(); }

void Finaliser() { Instance().reset(); }

}  // namespace WinCalculRencontres
}  // namespace zem
