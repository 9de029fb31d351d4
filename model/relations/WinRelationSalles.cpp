/*
 * Keeps the memberships of rooms in groups of rooms, a group being itself a room with more than
 * one occurrence. One table holds group, room and rank; climbs go from a room to its group by the
 * index on the room, descents and renumbering use the two indexes on the group. A candidate is
 * first judged by PeutAjouterSalleAuGroupe, then linked by CreerRelationSalles, which itself
 * refuses only missing or default rooms and cycles. Unavailabilities follow the membership through
 * the Services hooks: the room's own go when it joins, the group's are copied to it when it
 * leaves. A merge of two bases shares the highest ranks noted before it begins.
 */
#include "model/relations/WinRelationSalles.h"

#include <map>
#include <utility>
#include <vector>

#include "framework/ArrayOfCardinal.h"
#include "framework/Crochets.h"
#include "framework/Garde.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDispo.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinMultiBases.h"
#include "model/resources/WinSalle.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/Xi.h"

namespace zem::WinRelationSalles {

namespace {

using R = TRelationSalles;

// The highest rank of each group of the receiving base that had members
// when a merge began.
std::map<std::uint32_t, std::uint32_t> RangsMaxFusion;

// A walk up the groups of a room ends after as many steps as there are
// memberships, whatever a damaged base holds.
template <class Action>
bool Remonter(std::uint32_t salle, Action action) {
  // Counted once, before the climb. With room 7 in 12 and 12 in 20, the action sees 12 then 20;
  // with two memberships forming a loop it is called twice and the climb ends.
  std::uint32_t pas = NombreDeRelationsSalles();
  for (std::uint32_t g = GroupeDeSallesDeLaSalle(salle); g != 0 && pas-- > 0;
       g = GroupeDeSallesDeLaSalle(g))
    if (action(g)) return true;
  return false;
}

// A membership (group, room) that would make a group contain itself.
bool FermeUnCycle(std::uint32_t groupe, std::uint32_t salle) {
  // Climbs from the group looking for the room. If 12 is in 20, putting 20 into 12 is refused,
  // since the climb from 12 meets 20.
  return groupe == salle || SalleEstDansGroupeDeSalles(groupe, salle);
}

// The members of a deleted group: moved into the group enclosing it, after
// its members, or set free.
void LibererMembresDuGroupeCourant() {
  // Copied before anything else, because the deletions and creations below reuse the table's
  // buffer.
  const std::uint32_t groupe = Unite().Tampon()->GroupeDeSalles;
  const std::uint32_t englobant = GroupeDeSallesDeLaSalle(groupe);
  if (englobant != 0) {
    // The action increments the rank before using it: if the enclosing group's highest rank is 4,
    // the members arrive at 5, 6, 7. Walking them by rank keeps their relative order.
    TDeplacementMembre deplacement{englobant, RangMaxDuGroupe(englobant)};
    ParcourirRelationsDuGroupeParRang(groupe, [&] { return DeplacerMembreAction(deplacement); });
  } else {
    ParcourirRelationsDuGroupeParRang(groupe, &SupprimerRelationSallesCouranteAction);
  }
}

// ---- What a room brings to a group over the year

constexpr std::uint8_t GenreSalleDesCours = 4;
// Either of the two bits is enough to rule a cell out.
constexpr std::uint32_t MarquesIndisponibilite = Cellule::Bit29 | Cellule::Bit30;

// The room's own unavailabilities, wishes and replacement slots, every week.
void SupprimerDisponibilitesDeLaSalleRejoignante(std::uint32_t salle) {
  WinDisponibilite::ParcourirDisponibilitesArticle(WinDisponibilite::GA_Salle, salle,
                                                   &WinDisponibilite::SupprimerDisponibiliteCouranteAction,
                                                   nullptr, true, WinDomaine::AnneeComplete);
}

void CopierDisponibilitesDuGroupeQuitte(std::uint32_t groupe, std::uint32_t salle) {
  WinDisponibilite::CopierDisponibilitesRessource(GenreSalleDesCours, groupe, salle);
}

// The room, then every room and group inside it.
std::vector<std::uint32_t> SallesDe(std::uint32_t salle) {
  // The starting room comes first, so a simple room gives a list of one and the callers need no
  // special case. A caller that has already counted the group itself must skip it.
  std::vector<std::uint32_t> salles{salle};
  TGardePosition garde(WinSalle::Unite());
  ParcourirSallesDuGroupe(
      salle,
      [&] {
        salles.push_back(WinSalle::Unite().NumeroCourant());
        return false;
      },
      MembresSalles | MembresGroupes | MembresRecursif);
  return salles;
}

// Whether the courses and unavailabilities of room S fit in group G over
// the weeks of the rooms' calendar: 0 no; 2 when both limits are given and S
// would raise the group's occupation above limit A in a week selected for
// display or above limit B in another week; else 1. Rooms have no calendar
// of their own: their weeks are the current weeks of every calendar.
int OccupationDeLaSalleCompatible(std::uint32_t groupe, std::uint32_t salle,
                                  const std::int32_t* limiteA, const std::int32_t* limiteB) {
  TGardePosition gardeSalles(WinSalle::Unite());
  TGardePosition gardeCours(WinCours::Unite());
  TGardePosition gardeLiens(WinRelationCoursRessource::Unite());
  // Weeks are numbered 1 to 52 in these domains. The current one is copied, the displayed
  // selection is only referred to.
  const TypeDomaineHebdomadaire w = WinDomaine::DomainesCourants[0];
  const TypeDomaineHebdomadaire& affichees = WinDomaine::SemainesSelectionnees;
  const std::int64_t occurrences = WinSalle::NombreDOccurencesSalle(groupe);
  const bool salleMultiple = EstGroupeDeSalles(salle);

  // The group's grid counts the courses of its rooms with its own: each
  // takes one of its occurrences.
  TZemAnnuelRessource occupationGroupe;
  occupationGroupe.CompterLesCours();
  // The group enters with its whole grid, its member rooms with their courses only, so what blocks
  // a cell below is the group's own marking.
  occupationGroupe.AjouterRessource(GenreSalleDesCours, groupe, false, w, 0, false);
  for (const std::uint32_t m : SallesDe(groupe))
    if (m != groupe) occupationGroupe.AjouterCoursRessource(GenreSalleDesCours, m, false, w, 0, false);

  // An unavailability of the room where the group has one.
  const bool indisponibiliteCommune = WinDisponibilite::ParcourirDisponibilitesArticle(
      WinDisponibilite::GA_Salle, salle,
      [&](void*) {
        const TDisponibilite& d = *WinDisponibilite::Unite().Tampon();
        // A wish does not block the room. The other kinds are compared place by place, both ends
        // included: 10 to 12 tests 10, 11 and 12, never past the last column of the grid. Row 0 is
        // read here, whereas the courses below read the row of their week.
        if (d.GenreDisponibilite == WinDisponibilite::GD_Voeu) return false;
        for (std::uint32_t p = d.PlaceDebut; p <= d.PlaceFin && p < occupationGroupe.Colonnes(); ++p)
          if (occupationGroupe.DrapeauxCellule(0, p) & MarquesIndisponibilite) return true;
        return false;
      },
      nullptr, false, w);
  if (indisponibiliteCommune) return 0;

  // A group brings the courses of its rooms, counted.
  const std::vector<std::uint32_t> salles = SallesDe(salle);
  // Stays empty for a simple room, which counts for 1 in each cell its courses take.
  TZemAnnuelRessource occupationSalle;
  occupationSalle.CompterLesCours();
  if (salleMultiple)
    for (const std::uint32_t s : salles)
      occupationSalle.AjouterCoursRessource(GenreSalleDesCours, s, false, w, 0, false);

  // A 2 does not end the walk, since a later course may still bring the answer down to 0.
  int reponse = 1;
  const std::int64_t limite = WinCours::PlaceNonPlace();
  for (const std::uint32_t s : salles) {
    WinRelationCoursRessource::ParcourirCoursDeRessource(
        GenreSalleDesCours, s, WinCours::Enseignement,
        [&](void*) {
          // The link's weeks and the course are copied, as the calls that follow work on the same
          // tables.
          const TypeDomaineHebdomadaire semainesLien =
              WinRelationCoursRessource::Unite().Tampon()->DomaineRelation;
          const TCours c = *WinCours::Unite().Tampon();
          const std::int64_t apport =
              salleMultiple ? WinRelationCoursRessource::NombreMaxLiensRessourceCoursCourant(
                                  GenreSalleDesCours, salle, semainesLien, true)
                            : 1;
          // Checked before the place, so a course not yet placed counts too. In a group of 3
          // occurrences already linked 3 times to the course, one more room makes 4 and the answer
          // is 0.
          if (WinRelationCoursRessource::NombreMaxLiensRessourceCoursCourant(
                  GenreSalleDesCours, groupe, semainesLien, true) +
                  apport >
              occurrences) {
            reponse = 0;
            return true;
          }
          // From here on only cells of the grid matter, so a course without a usable place has
          // passed with the count of links alone.
          if (c.Parente == WinCours::CoursPereDeFils || !WinCours::EstPlace(c.Etat)) return false;
          const std::int64_t place = WinCours::PlaceCoursCourant();
          if (place < 0 || place >= limite) return false;
          // Only the weeks common to the link, the course and the current domain are compared.
          const TypeDomaineHebdomadaire semaines = semainesLien * c.DomaineCours * w;
          for (std::uint32_t i = 1; i <= 52; ++i) {
            if (!semaines.Contient(static_cast<int>(i))) continue;
            // A course at place 20 lasting 3 tests 20, 21 and 22, cut at the end of the grid.
            for (std::int64_t p = place; p < place + c.Duree && p < limite; ++p) {
              const auto colonne = static_cast<std::uint32_t>(p);
              // With 4 occurrences and 3 taken in the cell, a simple room gives 4 and fits; a
              // group using 2 there gives 5 and does not. The sum is made in 64 bits.
              const std::int64_t total =
                  std::int64_t{occupationGroupe.ValeurCellule(i, colonne)} +
                  (salleMultiple ? std::int64_t{occupationSalle.ValeurCellule(i, colonne)} : 1);
              if (total > occurrences ||
                  (occupationGroupe.DrapeauxCellule(i, colonne) & MarquesIndisponibilite)) {
                reponse = 0;
                return true;
              }
              // Reaching a limit is allowed, passing it is not: with a limit of 3, a total of 3
              // leaves the answer alone and 4 makes it 2, provided the group has the occurrences.
              // One limit without the other has no effect.
              if (limiteA && limiteB &&
                  total > (affichees.Contient(static_cast<int>(i)) ? *limiteA : *limiteB))
                reponse = 2;
            }
          }
          return false;
        },
        nullptr, false, false, false, w);
    // Leaving at once matters: a later room passing a limit would overwrite the 0 with 2.
    if (reponse == 0) break;
  }
  return reponse;
}

// The two hooks that serve merges get no routine here, which is why PlacerMembreFusionne tests
// them before calling.
TServices ServicesParDefaut() {
  TServices s;
  s.SupprimerDisponibilitesDeLaSalle = &SupprimerDisponibilitesDeLaSalleRejoignante;
  s.CopierDisponibilitesDuGroupeSurLaSalle = &CopierDisponibilitesDuGroupeQuitte;
  s.OccupationCompatible = &OccupationDeLaSalleCompatible;
  return s;
}

// Must run before the first membership is merged: ranks read later would include the incoming
// members. Clearing first drops what an earlier merge may have left.
bool FusionnerSelonRangs(TNetXi&, TNetXi&, TContexteFusion& contexte) {
  RangsMaxFusion.clear();
  WinMultiBases::TVisiteBase visite(contexte.BaseCible);
  ParcourirRelationsSalles(0, [] {
    // Reading the map creates the entry at 0, so a group whose members all have rank 0 is still
    // known as having members and its newcomers are shifted.
    std::uint32_t& rang = RangsMaxFusion[Unite().Tampon()->GroupeDeSalles];
    if (Unite().Tampon()->Rang > rang) rang = Unite().Tampon()->Rang;
    return false;
  });
  return true;
}

// Answers the number of the membership in the receiving base, or 0 when it is not kept. The buffer
// is copied first because the compatibility tests search the same table.
std::uint32_t PlacerMembreFusionne(std::uint32_t numeroSource, const TContexteFusion& contexte) {
  R copie = *Unite().Tampon();
  if (!EstGroupeDeSalles(copie.GroupeDeSalles) ||
      !EstSalleCompatibleAvecGroupe(copie.GroupeDeSalles, copie.Salle)) {
    // The room keeps, in place of its group, the group's unavailabilities.
    if (Services.SignalerMembreNonConserve) Services.SignalerMembreNonConserve(contexte);
    // The topmost group has to be read in the source base, under the membership's number there.
    // The inner block ends that visit before the copy is asked for.
    std::uint32_t racine = 0;
    {
      WinMultiBases::TVisiteBase visite(contexte.BaseSource);
      TGardePosition garde(Unite());
      if (AllerALaRelationSalles(numeroSource))
        racine = GroupeDeSallesRacineDeLaSalle(Unite().Tampon()->Salle);
    }
    if (racine != 0 && Services.CopierDisponibilitesVers)
      Services.CopierDisponibilitesVers(contexte, racine, copie.Salle);
    return 0;
  }
  const auto rangs = RangsMaxFusion.find(copie.GroupeDeSalles);
  // Newcomers go after the members already there: with a highest rank of 4, incoming ranks 0, 1
  // and 2 become 5, 6 and 7. A group that had no members keeps the incoming ranks.
  if (rangs != RangsMaxFusion.end()) copie.Rang += rangs->second + 1;
  *Unite().Tampon() = copie;
  if (InsererRelationSallesCourante()) return Unite().NumeroCourant();
  // When the insertion is refused because the pair exists, the existing membership is the answer.
  return AllerALaRelationSalles(copie.GroupeDeSalles, copie.Salle) ? Unite().NumeroCourant() : 0;
}

TDescriptionTable Description() {
  TDescripteur<R> t("RELATIONSALLES", CodeTable, "RelationSalles", "RelationSalles",
                    "la RelationSalles");
  t.Modificateur(ChampRang, &R::Rang);
  // The deletion of a group moves or frees its members; the deletion of a
  // room ends its membership. A group with members, a simple room in a
  // group, are used (bit 0x20 of the rooms).
  t.Reference(&R::GroupeDeSalles, "NumeroGroupe", "SALLE",
              {.SansParDefaut = true,
               .Suppression = TSuppression::Routine,
               .Routine = &LibererMembresDuGroupeCourant,
               .Utilisation = WinSalle::BitGroupe,
               .ChampsDescription = {WinSalle::DecrireNom}});
  t.Reference(&R::Salle, "NumeroSalle", "SALLE",
              {.SansParDefaut = true,
               .NonVerifiee = true,  // checked after the kind of the group
               .Suppression = TSuppression::Supprimer,
               .ChampsDescription = {WinSalle::DecrireNom}});
  TEffetSuppression simple;
  simple.Etape = "SalleSimple";
  simple.Filtre = [] { return WinSalle::EstSalleSimple(Unite().Tampon()->Salle); };
  simple.Bit = WinSalle::BitGroupe;
  t.EffetSuppression(&R::Salle, std::move(simple));
  t.Disposition(TailleFichier)
      .Champ(&R::Ident, 0)
      .Champ(&R::GroupeDeSalles, 4)
      .Champ(&R::Salle, 8)
      .Champ(&R::Rang, 12);
  // Files before version 11: no rank; a member takes the rank of its name
  // among all the rooms (read before the memberships).
  t.Disposition(TailleFichierAvant11, AvantVersion(11))
      .Champ(&R::Ident, 0)
      .Champ(&R::GroupeDeSalles, 4)
      .Champ(&R::Salle, 8)
      .ApresDecodage([](const std::uint8_t*, R& r) {
        // These ranks have gaps but sort properly: members whose names come 3rd and 8th among all
        // rooms get 3 and 8. RenumeroterSallesDuGroupe can close the gaps.
        r.Rang = Xi::RangDe(WinSalle::Unite().Handle(), r.Salle, WinSalle::IndexNom);
        return true;
      });
  // A damaged file may make a group contain itself: such a membership is
  // dropped once the table is read.
  t.D.ApresLecture = [](TNetXi&) {
    // Deleting while walking breaks a loop at one point only. With 12 in 20 and 20 in 12, the
    // first membership visited is dropped; the second then climbs to no group and stays.
    ParcourirRelationsSalles(0, [] {
      const R& r = *Unite().Tampon();
      if (r.GroupeDeSalles == r.Salle || SalleEstDansGroupeDeSalles(r.GroupeDeSalles, r.Salle))
        Xi::Supprimer(Unite().Handle());
      return false;
    });
    return true;
  };
  // Unique, so a room is at most once in a given group. That it is in one group only rests on the
  // check in PeutAjouterSalleAuGroupe, not on an index.
  t.Index(IndexGroupeSalle, true)
      .Segment(&R::GroupeDeSalles, Comparai::ComparaisonCardinaux)
      .Segment(&R::Salle, Comparai::ComparaisonCardinaux);
  t.Index(IndexSalleGroupe, false)
      .Segment(&R::Salle, Comparai::ComparaisonCardinaux)
      .Segment(&R::GroupeDeSalles, Comparai::ComparaisonCardinaux);
  // Not unique: members may share a rank until the group is renumbered.
  t.Index(IndexGroupeRang, false)
      .Segment(&R::GroupeDeSalles, Comparai::ComparaisonCardinaux)
      .Segment(&R::Rang, Comparai::ComparaisonCardinaux);
  t.Decrire(DecrireGroupe, "Groupe de salles", &R::GroupeDeSalles)
      .Decrire(DecrireSalle, "Salle", &R::Salle);
  // The checks name a membership by its record number.
  t.D.ChampsIdentification = {0};
  t.D.VerifierAutres = [](bool corriger, bool signaler) {
    // The order counts: the room is looked at only when the group has passed, since its own check
    // relies on the kind of the group.
    return VerifierEstGroupeRelationSallesCourante(corriger, signaler) &&
           VerifierSalleRelationSallesCourante(corriger, signaler);
  };
  // A membership that ends gives the room the group's unavailabilities.
  t.Cascade([](std::uint32_t) {
    // Also concerns a member moved by DeplacerMembreAction: it receives the old group's
    // unavailabilities, then loses them when its new membership is created.
    const R& r = *Unite().Tampon();
    if (r.GroupeDeSalles != 0 && r.Salle != 0 && Services.CopierDisponibilitesDuGroupeSurLaSalle)
      Services.CopierDisponibilitesDuGroupeSurLaSalle(r.GroupeDeSalles, r.Salle);
  });
  t.D.VerifierFusion = &FusionnerSelonRangs;
  t.D.PlacerPourFusion = &PlacerMembreFusionne;
  t.D.ApresFusion = [](TNetXi&, TNetXi&, TContexteFusion&) { RangsMaxFusion.clear(); };
  return std::move(t).Description();
}

}  // namespace

TTableDe<TRelationSalles>& Unite() {
  // Built at the first call, so other modules may use the table whatever the order in which their
  // statics are set up.
  static TTableDe<TRelationSalles> unite(Description());
  return unite;
}

// ---- Lookups

bool AllerALaRelationSalles(std::uint32_t groupe, std::uint32_t salle) {
  // The record buffer doubles as the search key, so its former content is lost even when nothing
  // is found. Callers that need their position must guard it.
  R* r = Unite().Tampon();
  if (!r) return false;
  Unite().Initialiser(r);
  r->GroupeDeSalles = groupe;
  r->Salle = salle;
  return Unite().ChercherExact(IndexGroupeSalle);
}

bool AllerALaRelationSallesDeLaSalle(std::uint32_t salle, std::uint32_t groupe) {
  R* r = Unite().Tampon();
  if (!r) return false;
  Unite().Initialiser(r);
  r->Salle = salle;
  r->GroupeDeSalles = groupe;
  // No group has number 0, so the key (7, 0) falls just before the memberships of room 7. Landing
  // on (7, 12) gives group 12; landing on (8, 3) means that room 7 has none.
  Xi::Chercher(Unite().Handle(), IndexSalleGroupe);
  if (Xi::Statut == Xi::StatutTrouve) return true;
  // Group 0: the room's first membership.
  return groupe == 0 && Xi::Statut > 0 && r->Salle == salle;
}

std::uint32_t GroupeDeSallesDeLaSalle(std::uint32_t salle) {
  // A table not open and room 0 both answer 0, the same as a room without group. The climbs rely
  // on this to stop.
  if (!Unite().Handle() || salle == 0) return 0;
  TGardePosition garde(Unite());
  return AllerALaRelationSallesDeLaSalle(salle, 0) ? Unite().Tampon()->GroupeDeSalles : 0;
}

std::uint32_t GroupeDeSallesDeLaSalleCourante() {
  return GroupeDeSallesDeLaSalle(WinSalle::Unite().NumeroCourant());
}

std::uint32_t GroupeDeSallesRacineDeLaSalle(std::uint32_t salle) {
  std::uint32_t racine = 0;
  Remonter(salle, [&](std::uint32_t g) {
    // Each step replaces the last, so the topmost group remains, or 0 for a room in no group.
    racine = g;
    return false;
  });
  return racine;
}

std::uint32_t GroupeDeSallesRacineDeLaSalleCourante() {
  return GroupeDeSallesRacineDeLaSalle(WinSalle::Unite().NumeroCourant());
}

bool AllerAuGroupeDeSallesDeLaSalle(std::uint32_t salle) {
  const std::uint32_t g = GroupeDeSallesDeLaSalle(salle);
  return g != 0 && WinSalle::AllerALaSalle(g);
}

bool AllerAuGroupeDeSallesDeLaSalleCourante() {
  return AllerAuGroupeDeSallesDeLaSalle(WinSalle::Unite().NumeroCourant());
}

bool AllerAuGroupeDeSallesRacineDeLaSalle(std::uint32_t salle) {
  const std::uint32_t g = GroupeDeSallesRacineDeLaSalle(salle);
  return g != 0 && WinSalle::AllerALaSalle(g);
}

bool AllerAuGroupeDeSallesRacineDeLaSalleCourante() {
  return AllerAuGroupeDeSallesRacineDeLaSalle(WinSalle::Unite().NumeroCourant());
}

bool SalleEstDansGroupeDeSalles(std::uint32_t salle, std::uint32_t groupe) {
  // A room counts as being in itself, which lets the tests for cycles catch a group added to
  // itself.
  if (salle == groupe) return true;
  return Remonter(salle, [&](std::uint32_t g) { return g == groupe; });
}

// The number of occurrences decides, not the members: an empty group of 3 is a group, a room of 1
// is not, even with members.
bool EstGroupeDeSalles(std::uint32_t salle) { return WinSalle::NombreDOccurencesSalle(salle) > 1; }

bool EstGroupeDeSallesCourant() { return WinSalle::NombreDOccurencesSalleCourante() > 1; }

bool EstSalleMultiple(std::uint32_t salle) {
  return UniteTable::SurLArticle(WinSalle::Unite(), salle, &EstSalleMultipleCourante);
}

bool EstSalleMultipleCourante() {
  if (WinSalle::Unite().NumeroCourant() == 0) return false;
  // Wider than EstGroupeDeSallesCourant: 0 occurrences also answers true, and so does a room of 1
  // occurrence whose members have some.
  if (WinSalle::NombreDOccurencesSalleCourante() != 1) return true;
  return NombreDOccurencesDesSallesDuGroupeCourant(MembresSalles | MembresGroupes) > 0;
}

bool GroupeDeSallesCourantContientGroupe() {
  TGardePosition garde(WinSalle::Unite());
  return ParcourirSallesDuGroupeCourant(&EstGroupeDeSallesCourantAction,
                                        MembresSalles | MembresGroupes | MembresRecursif);
}

std::int32_t NombreDOccurencesDesSallesDuGroupe(std::uint32_t groupe, int membres) {
  // Summed in 64 bits and capped at the largest 32-bit value, so that a huge total cannot turn
  // negative. With direct members only, an inner group of 3 and two simple rooms give 5; adding
  // the recursive flag would count the inner group's rooms as well.
  std::int64_t total = 0;
  TGardePosition garde(WinSalle::Unite());
  ParcourirSallesDuGroupe(
      groupe,
      [&] {
        total += WinSalle::NombreDOccurencesSalleCourante();
        return false;
      },
      membres);
  return static_cast<std::int32_t>(std::min<std::int64_t>(total, 0x7FFFFFFF));
}

std::int32_t NombreDOccurencesDesSallesDuGroupeCourant(int membres) {
  return NombreDOccurencesDesSallesDuGroupe(WinSalle::Unite().NumeroCourant(), membres);
}

std::uint32_t RangMaxDuGroupe(std::uint32_t groupe) {
  // An empty group gives 0, so a first member moved into it gets rank 1.
  std::uint32_t rang = 0;
  ParcourirRelationsDuGroupeParRang(groupe, [&] {
    rang = std::max(rang, Unite().Tampon()->Rang);
    return false;
  });
  return rang;
}

bool AjouterGroupesEnglobants(TArrayOfCardinal* tableau, std::uint32_t salle, bool avecSalle) {
  if (!tableau) return false;
  if (avecSalle) tableau->Ajouter(salle);
  // Added from the nearest group outwards.
  Remonter(salle, [&](std::uint32_t g) {
    tableau->Ajouter(g);
    return false;
  });
  return true;
}

void ListerGroupesInvalides(TListeNumeros& liste) {
  ParcourirRelationsSalles(0, [&] {
    const std::uint32_t g = Unite().Tampon()->GroupeDeSalles;
    if (WinSalle::NombreDOccurencesSalle(g) < 2) Traces::InsererTrie(g, liste);
    return false;
  });
}

// ---- Joining a group

int PeutAjouterSalleAuGroupe(std::uint32_t groupe, std::uint32_t salle, std::int32_t capacite,
                             std::uint32_t site, std::int32_t nombreDOccurences,
                             const std::int32_t* limiteA, const std::int32_t* limiteB,
                             bool compterMembres) {
  // The group's capacity, site and occurrences come from the caller, so values not yet in its
  // record can be tried. The answer is 0 for a refusal, else that of OccupationCompatible, where 2
  // reports a passed limit.
  TGardePosition garde(WinSalle::Unite());
  if (salle == groupe || salle == WinSalle::NumeroSalleParDefaut() ||
      !WinSalle::AllerALaSalle(salle))
    return 0;
  const TSalle s = *WinSalle::Unite().Tampon();
  // A room with site 0 suits every site, and a room with capacity 0 every capacity. For a wanted
  // capacity of 30, a room of 24 is refused.
  if (s.Site != 0 && s.Site != site) return 0;
  if (s.Capacite != 0 &&
      static_cast<std::uint32_t>(s.Capacite) < static_cast<std::uint32_t>(capacite))
    return 0;
  // Refuses a room already in this very group too, so a membership must end before the room is
  // tested again.
  if (GroupeDeSallesDeLaSalle(salle) != 0) return 0;
  if (s.NombreDOccurences > nombreDOccurences) return 0;
  // Direct members of 4 occurrences in a group of 5 leave space for a simple room, not for a group
  // of 2.
  if (compterMembres &&
      std::int64_t{s.NombreDOccurences} +
              NombreDOccurencesDesSallesDuGroupe(groupe, MembresSalles | MembresGroupes) >
          nombreDOccurences)
    return 0;
  // Keeps the nesting to two levels: a group enters only a group that is itself in none, and only
  // if it holds no group. ParcourirSallesDuGroupe descends no further than that.
  if (s.NombreDOccurences > 1) {
    if (GroupeDeSallesDeLaSalle(groupe) != 0) return 0;
    // The next test works on the current room, so the candidate must be current.
    WinSalle::AllerALaSalle(salle);
    if (GroupeDeSallesCourantContientGroupe()) return 0;
  }
  // No group may contain itself, through the room or a group it holds.
  if (SalleEstDansGroupeDeSalles(groupe, salle)) return 0;
  return Services.OccupationCompatible
             ? Services.OccupationCompatible(groupe, salle, limiteA, limiteB)
             : 1;
}

bool EstSalleCompatibleAvecGroupe(std::uint32_t groupe, std::uint32_t salle) {
  TSalle g{};
  {
    TGardePosition garde(WinSalle::Unite());
    if (!WinSalle::AllerALaSalle(groupe)) return false;
    g = *WinSalle::Unite().Tampon();
  }
  // Without limits the answer 2 cannot occur, so 1 is the only success. The members already there
  // are counted.
  return PeutAjouterSalleAuGroupe(groupe, salle, g.Capacite, g.Site, g.NombreDOccurences, nullptr,
                                  nullptr, true) == 1;
}

// ---- Walks

bool ParcourirSallesDuGroupe(std::uint32_t groupe, const std::function<bool()>& action,
                             int membres) {
  if (!Unite().Handle() || !action) return false;
  TGarde<bool> enCours(ParcoursGroupeEnCours, true);
  return Unite().Parcourir(
      IndexGroupeSalle,
      [&] {
        const std::uint32_t membre = Unite().Tampon()->Salle;
        // A membership whose room cannot be reached is passed over and the walk goes on.
        if (!WinSalle::AllerALaSalle(membre)) return false;
        if (EstGroupeDeSallesCourant()) {
          // A group is visited before its rooms.
          if ((membres & MembresGroupes) && action()) return true;
          // The inner call asks for simple rooms alone: groups inside this one are neither visited
          // nor entered, which also ends the recursion on a damaged base.
          return (membres & MembresRecursif) &&
                 ParcourirSallesDuGroupe(membre, action, MembresSalles);
        }
        return (membres & MembresSalles) && action();
      },
      [groupe] { return Unite().Tampon()->GroupeDeSalles == groupe; });
}

bool ParcourirSallesDuGroupeCourant(const std::function<bool()>& action, int membres) {
  return ParcourirSallesDuGroupe(WinSalle::Unite().NumeroCourant(), action, membres);
}

bool ParcourirRelationsDuGroupeParRang(std::uint32_t groupe, const std::function<bool()>& action) {
  // Unlike ParcourirSallesDuGroupe, makes no room current: the action works on the membership
  // itself.
  TGarde<bool> enCours(ParcoursGroupeEnCours, true);
  return Unite().Parcourir(IndexGroupeRang, action,
                           [groupe] { return Unite().Tampon()->GroupeDeSalles == groupe; });
}

// ---- Walk actions

bool SupprimerRelationSallesCouranteAction() {
  SupprimerRelationSallesCourante(false);
  // Returns false whatever the deletion gave, so one refusal does not stop the walk over the other
  // members.
  return false;
}

bool AjouterRelationCouranteALaListe(TListeNumeros& liste) {
  if (const std::uint32_t n = Unite().NumeroCourant()) Traces::InsererTrie(n, liste);
  return false;
}

bool EstGroupeDeSallesCourantAction() { return EstGroupeDeSallesCourant(); }

bool EstSalleMultipleCouranteAction() { return EstSalleMultipleCourante(); }

bool DeplacerMembreAction(TDeplacementMembre& deplacement) {
  const std::uint32_t salle = Unite().Tampon()->Salle;
  // The old membership goes first, as a room belongs to one group. If its deletion is refused the
  // room stays where it is and no rank is used up.
  if (!SupprimerRelationSallesCourante(false)) return false;
  CreerRelationSalles(deplacement.Groupe, salle, ++deplacement.Rang);
  return false;
}

// ---- Changes

bool CreerRelationSalles(std::uint32_t groupe, std::uint32_t salle, std::uint32_t rang) {
  const std::uint32_t parDefaut = WinSalle::NumeroSalleParDefaut();
  if (!WinSalle::ExisteSalle(groupe) || !WinSalle::ExisteSalle(salle) || groupe == parDefaut ||
      salle == parDefaut || FermeUnCycle(groupe, salle))
    return false;
  // Only after a successful creation are the room's unavailabilities deleted; a refused one leaves
  // them untouched. Capacity, site and occupation are not tested here: the caller does it
  // beforehand.
  const bool ok = Unite().Creer([&](void* a) {
    R& r = *static_cast<R*>(a);
    r.GroupeDeSalles = groupe;
    r.Salle = salle;
    r.Rang = rang;
  });
  // The group's unavailabilities are the room's now.
  if (ok && Services.SupprimerDisponibilitesDeLaSalle)
    Services.SupprimerDisponibilitesDeLaSalle(salle);
  return ok;
}

void RenumeroterSallesDuGroupe(std::uint32_t groupe) {
  std::uint32_t i = 0;
  ParcourirRelationsDuGroupeParRang(groupe, [&] {
    ++i;
    // Ranks 2, 5 and 9 become 1, 2 and 3; a rank already right is not written again.
    if (Unite().Tampon()->Rang != i) ModifierRangRelationSallesCourante(i);
    return false;
  });
}

bool VerifierEstGroupeRelationSallesCourante(bool corriger, bool signaler) {
  return Unite().VerifierRegle(
      "NumeroGroupe n'est pas un groupe de salle pour la RelationSalles ", {0},
      [] { return EstGroupeDeSalles(Unite().Tampon()->GroupeDeSalles); }, {}, corriger, signaler);
}

void Initialiser() {
  Crochets::Declarer("WinRelationSalles::Services", "zem_model", Services,
                     {
                         ZEM_CROCHET_PAR_DEFAUT(TServices, SupprimerDisponibilitesDeLaSalle),
                         ZEM_CROCHET_PAR_DEFAUT(TServices, CopierDisponibilitesDuGroupeSurLaSalle),
                         ZEM_CROCHET_PAR_DEFAUT(TServices, OccupationCompatible),
                         ZEM_CROCHET(TServices, SignalerMembreNonConserve, "WinFusion"),
                         ZEM_CROCHET_PROVISOIRE(TServices, CopierDisponibilitesVers),
                     },
                     &ServicesParDefaut);
  Unite().Reinitialiser();
  // Replaces every hook, including one installed earlier, so other modules must set theirs after
  // this call.
  Services = ServicesParDefaut();
  RangsMaxFusion.clear();
  ParcoursGroupeEnCours = false;
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinRelationSalles
