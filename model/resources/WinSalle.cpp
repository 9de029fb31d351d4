/*
 * Holds the table of rooms, in which a room and a group of rooms are the same kind of record: one
 * occurrence is a plain room, more than one a group. Description declares the fields, file
 * layouts, indexes and deletion cascade once, and Unite builds the single table object from them.
 * Most operations work on the table's current record; their variants taking a number go to that
 * record and call the same code. Who belongs to which group is asked of the table of memberships.
 * Changes of occurrences and capacity first pass a verifier that returns a numbered verdict, and
 * the field is written only for the accepted ones. Initialiser must have installed the services
 * before occurrences are checked or changed.
 */
#include "model/resources/WinSalle.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

#include "framework/Associations.h"
#include "framework/Crochets.h"
#include "framework/Format.h"
#include "model/WinTranslation.h"
#include "model/courses/WinDispo.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinPrioriteRessourceGroupeDeSalles.h"
#include "model/relations/WinRelationSalles.h"
#include "model/relations/WinRelationSessionRencontreProfSalle.h"
#include "model/repartition/WinServiceRepartitionCours.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/Xi.h"

namespace zem::WinSalle {

namespace {

using S = TSalle;

// A walk up the groups ends after as many steps as there are rooms, whatever
// the memberships a damaged base holds.
template <class Action>
void RemonterGroupes(std::uint32_t salle, Action action) {
  // The room itself is not handed to the action: the first call gets its direct group, the next
  // that group's own group, and so on. An action returning true ends the climb early.
  std::uint32_t pas = NombreDeSalles();
  for (std::uint32_t g = GroupeDeSallesDeLaSalle(salle); g != 0 && pas-- > 0;
       g = GroupeDeSallesDeLaSalle(g))
    if (action(g)) return;
}

// The direct members of a group (rooms and groups), in their order.
std::vector<std::uint32_t> MembresDirects(std::uint32_t groupe) {
  // The numbers are copied out before anything is done with them, so that callers can move the
  // current record or modify members without disturbing the walk.
  std::vector<std::uint32_t> membres;
  ParcourirSallesDuGroupe(groupe, MembresSalles | MembresGroupes, [&] {
    membres.push_back(Unite().NumeroCourant());
    return false;
  });
  return membres;
}

// A member that is itself a group counts for its own number of occurrences, not for what it
// contains: a room of 1 and a subgroup of 3 give 4. The sum is made in 64 bits and capped before
// it is narrowed, so that it cannot wrap.
std::int32_t TotalOccurencesDesMembres(std::uint32_t groupe) {
  std::int64_t total = 0;
  for (std::uint32_t m : MembresDirects(groupe)) total += NombreDOccurencesSalle(m);
  return static_cast<std::int32_t>(std::min<std::int64_t>(total, OccurencesMaximales * 1000));
}

// A new site given to the members of a group, which carry it further down.
void PropagerSite() {
  // The site is copied out of the record buffer before the loop, because applying the change to a
  // member makes that member current and the reference would then show other data. A plain room
  // has nobody to pass the site to, which ends the descent.
  const S& s = *Unite().Tampon();
  if (s.NombreDOccurences <= 1) return;
  const std::uint32_t site = s.Site;
  for (std::uint32_t m : MembresDirects(Unite().NumeroCourant()))
    Unite().AppliquerA(m, [&] { return ModifierSiteSalleCourante(site); });
}

// Zero means an unlimited capacity, as SommerCapacites also reads it, so it is shown as a dash
// rather than as a number that would suggest an unusable room.
std::string TexteCapacite(std::int32_t capacite) {
  return capacite == 0 ? std::string("-") : IntToStr(capacite);
}

// The modifiers of occurrences and capacity carry no check here: the rules that bind a room to its
// group are applied by ModifierNombreDOccurencesSalleCourante and ModifierCapaciteSalleCourante,
// which code changing these fields should go through.
TDescriptionTable Description() {
  TDescripteur<S> t("SALLE", CodeTable, "Salle", "Salle", "la salle");
  t.Modificateur(ChampNom, &S::Nom)
      .Modificateur(ChampNombreDOccurences, &S::NombreDOccurences,
                    TOptionsModificateur{.Liste = true})
      .Modificateur(ChampCapacite, &S::Capacite, TOptionsModificateur{.Liste = true})
      .Modificateur(ChampSite, &S::Site, {.ModifiableParDefaut = true, .Effet = &PropagerSite})
      .Modificateur(ChampSalleGEP, &S::SalleGEP, TOptionsModificateur{.ModifiableParDefaut = true})
      .Modificateur(ChampInfos, &S::Infos, TOptionsModificateur{.Liste = true});
  // A deleted site gives its rooms the default site; a deleted GEP room
  // leaves them none. A GEP room without its copy in a merge is lost for a
  // merge of bases and leaves the room out of a conversion.
  t.Reference(&S::Site, "NumeroSite", "SITE",
              {.Champ = ChampSite,
               .Suppression = TSuppression::RetablirParDefaut,
               .ChampsDescription = {3}});
  t.Reference(&S::SalleGEP, "NumeroSalleGEP", "SALLEGEP",
              {.PeutEtreVide = true,
               .Champ = ChampSalleGEP,
               .Suppression = TSuppression::Vider,
               .ChampsDescription = {3},
               .SansCopieSelon = [](const TContexteFusion& contexte) {
                 return contexte.ModeDemande == 3 ? TCopieAbsente::Refuser : TCopieAbsente::Vider;
               }});
  // These offsets are the file format, so moving one misreads existing files. The name takes bytes
  // 4 to 19 (a length byte and 15 characters), the free text starts at 36, and the three zero
  // bytes from 77 bring the record to 80. EstExtraite has no place in the layout: it lives in
  // memory only.
  t.Disposition(TailleFichier)
      .Champ(&S::Ident, 0)
      .Champ(&S::Nom, 4)
      .Champ(&S::NombreDOccurences, 20)
      .Champ(&S::Capacite, 24)
      .Champ(&S::Site, 28)
      .Champ(&S::SalleGEP, 32)
      .Champ(&S::Infos, 36)
      .Zeros(77, 3);
  // Files before version 12: no free text.
  t.Disposition(TailleFichierAvant12, AvantVersion(12))
      .Champ(&S::Ident, 0)
      .Champ(&S::Nom, 4)
      .Champ(&S::NombreDOccurences, 20)
      .Champ(&S::Capacite, 24)
      .Champ(&S::Site, 28)
      .Champ(&S::SalleGEP, 32);
  t.Index(IndexNom, true).Segment(&S::Nom, Comparai::ComparaisonString);
  t.Index(IndexExtraites, false)
      .Segment(&S::EstExtraite, Comparai::ComparaisonBooleensInverses)
      .Segment(&S::Nom, Comparai::ComparaisonString);
  t.Index(IndexSalleGEP, false).Segment(&S::SalleGEP, Comparai::ComparaisonCardinaux);
  t.Decrire(DecrireNom, "Nom", &S::Nom)
      .Decrire(DecrireNombreDOccurences, "NombreDOccurences", &S::NombreDOccurences)
      .DecrireTexte(DecrireCapacite, "Capacite",
                    [](const S& s) { return TexteCapacite(s.Capacite); })
      .Decrire(DecrireSite, "Site", &S::Site)
      .Decrire(DecrireSalleGEP, "SalleGEP", &S::SalleGEP)
      .DecrireVide(8)
      .Decrire(DecrireEstExtraite, "EstExtraite", &S::EstExtraite, TGenreAffichage::VraiFaux)
      .DecrireTexte(DecrireInfos, "Infos", [](const S& s) { return s.Infos.str(); });
  t.D.ChampsIdentification = {DecrireNom};
  t.D.ChampsLibelle = {DecrireNom};
  t.D.ChampExtraction = offsetof(S, EstExtraite);
  // One occurrence makes a new record a plain room. The default site and GEP room are looked up
  // when the record is created, not when the description is built, so they follow the base open at
  // that moment.
  t.D.Initialiser = [](void* a) {
    S& s = *static_cast<S*>(a);
    s.NombreDOccurences = 1;
    s.Site = UniteTable::NumeroParDefautDe("SITE");
    s.SalleGEP = UniteTable::NumeroParDefautDe("SALLEGEP");
  };
  // Creation, test and lookup of the default room must keep agreeing on the same name; otherwise
  // the table could create a default record that it then fails to recognise or find.
  t.D.CreerParDefaut = [] { CreerSalle(""); };
  t.D.EstParDefaut = [](const void* a) { return static_cast<const S*>(a)->Nom.empty(); };
  t.D.AllerAuParDefaut = [] { return AllerALaSalleDeNom(""); };
  t.D.ParDefautSelonSesArticles = true;
  t.EnregistrementParDefaut("la Salle par défaut");
  // The deletion of a room, in its order: the memberships of the group it is
  // (its members move to the enclosing group, or become free rooms), then its
  // own membership; then it leaves its teaching courses as the course screens
  // take it off, and its links left to courses go; its precisions,
  // availabilities, a group's priorities, meeting links; last, the
  // violations that name it.
  t.Cascade("RELATIONSALLES.NumeroGroupe")
      .Cascade("RELATIONSALLES.NumeroSalle")
      .Cascade([](std::uint32_t salle) {
        WinServiceRepartition::RetirerRessourceDeSesCours(WinRelationCoursRessource::Salle, salle);
      })
      .Cascade("RELATIONCOURSRESSOURCE.NumeroRessource")
      .Cascade("PRECISION.NumeroRessource")
      .Cascade("DISPONIBILITE.NumeroArticle")
      .Cascade("PRIORITERESSOURCEGROUPEDESALLES.NumeroGroupeDeSalles")
      .Cascade("RELATIONSESSIONRENCONTREPROFSALLE.NumeroSalle")
      .Cascade("RELATIONSESSIONRENCONTREPROFSALLE.NumeroSalleRestante")
      .Cascade("VIOLATION.NumeroRessource");
  return std::move(t).Description();
}

}  // namespace

// The table is built at the first call, so code in other files may use it during start-up without
// depending on the order in which static objects are initialised.
TTableDe<TSalle>& Unite() {
  static TTableDe<TSalle> unite(Description());
  return unite;
}

bool CreerSalle(std::string_view nom) {
  return Unite().Creer([&](void* a) { static_cast<S*>(a)->Nom = nom; });
}

// The name sought is put into a 15-character short string, the size the name has in the file, so
// that the key compared has the same form as the stored one.
bool AllerALaSalleDeNom(std::string_view nom) {
  return Unite().AllerALaCle(IndexNom, &S::Nom, ShortString<15>(nom));
}

bool ParcourirSallesDuSite(std::uint32_t site, const std::function<bool()>& action) {
  return Unite().Parcourir(0, action, [site] { return Unite().Tampon()->Site == site; });
}

// Gives false without visiting anything when no SITE table is registered.
bool ParcourirSallesDuSiteCourant(const std::function<bool()>& action) {
  TUniteTable* sites = UniteTable::Trouver("SITE");
  return sites && ParcourirSallesDuSite(sites->NumeroCourant(), action);
}

// The number of occurrences alone makes a group: a record of two or more is visited even if it has
// no member yet.
bool ParcourirGroupesDeSalles(std::uint32_t index, const std::function<bool()>& action) {
  return Unite().Parcourir(index, action, [] { return Unite().Tampon()->NombreDOccurences > 1; });
}

// Two flags count: the room's own and that of its outermost group. For a room in G1, itself in G2,
// the flag of G2 is enough, while that of G1 is not consulted.
bool EstExtraiteSalleOuSonGroupe() {
  const std::uint32_t n = Unite().NumeroCourant();
  if (n == 0) return false;
  if (Unite().Tampon()->EstExtraite) return true;
  const std::uint32_t racine = GroupeDeSallesRacineDeLaSalle(n);
  return racine != 0 && EstExtraiteSalle(racine);
}

// A room without a flag of its own counts when its outermost group is extracted, so the result can
// exceed the number of flagged records.
std::uint32_t NombreDeSallesExtraites() {
  std::uint32_t n = 0;
  ParcourirSalles(0, [&] {
    if (EstExtraiteSalleOuSonGroupe()) ++n;
    return false;
  });
  return n;
}

// The count is written to the optional pointer even when the answer is false, so a caller can get
// both from one call.
bool SalleCouranteAOccurencesMultiples(std::int32_t* nombre) {
  const std::int32_t n = NombreDOccurencesSalleCourante();
  if (nombre) *nombre = n;
  return n > 1;
}

bool SalleAOccurencesMultiples(std::uint32_t numero, std::int32_t* nombre) {
  const std::int32_t n = NombreDOccurencesSalle(numero);
  if (nombre) *nombre = n;
  return n > 1;
}

// The test is for exactly 1, not for at most 1: a count of 0 is neither simple nor multiple.
bool EstSalleSimpleCourante() { return NombreDOccurencesSalleCourante() == 1; }

bool EstSalleSimple(std::uint32_t numero) { return NombreDOccurencesSalle(numero) == 1; }

// The result combines flags. A room in a group that is itself in a group gets NatureSimple,
// NatureMembre and NatureMembreDeMembre; a group inside another gets NatureMultiple and
// NatureMembre, whatever the depth above it. Zero means no current record.
int NatureSalleCourante() {
  const std::uint32_t n = Unite().NumeroCourant();
  if (n == 0) return 0;
  const std::uint32_t groupe = GroupeDeSallesDeLaSalle(n);
  if (Unite().Tampon()->NombreDOccurences > 1)
    return NatureMultiple | (groupe != 0 ? NatureMembre : 0);
  int nature = NatureSimple;
  if (groupe != 0) {
    nature |= NatureMembre;
    if (GroupeDeSallesDeLaSalle(groupe) != 0) nature |= NatureMembreDeMembre;
  }
  return nature;
}

int NatureSalle(std::uint32_t numero) {
  return UniteTable::SurLArticle(Unite(), numero, &NatureSalleCourante);
}

// Made to be called from a walk of the rooms: it answers false so that the walk goes on to the
// next one.
bool AjouterSalleCourante(TListeNumeros& liste) {
  if (const std::uint32_t n = Unite().NumeroCourant()) Traces::InsererTrie(n, liste);
  return false;
}

bool AjouterSiteSalleCourante(TListeNumeros& liste) {
  if (Unite().NumeroCourant() != 0 && Unite().Tampon()->Site != 0)
    Traces::InsererTrie(Unite().Tampon()->Site, liste);
  return false;
}

// The caller sets the total to zero before the walk. One room of unlimited capacity makes the
// whole sum unlimited, so the answer true stops the walk there. Otherwise the sum saturates:
// 2147483640 plus 30 gives 2147483647 instead of a negative number.
bool SommerCapacites(std::int32_t& total) {
  constexpr std::int32_t Infini = std::numeric_limits<std::int32_t>::max();
  const std::int32_t capacite = CapaciteSalleCourante();
  if (capacite == 0) {
    total = Infini;
    return true;
  }
  total = static_cast<std::int32_t>(
      std::min<std::int64_t>(std::int64_t{total} + capacite, std::int64_t{Infini}));
  return false;
}

std::uint32_t NombreDeSessionsDeRencontreDeLaSalle(std::uint32_t salle) {
  return WinRelationSessionRencontreProfSalle::NombreDeSessionsDeLaSalle(salle);
}

// ---- Texts

std::string TexteNombreDOccurencesSalleCourante() {
  return Unite().NumeroCourant() ? IntToStr(NombreDOccurencesSalleCourante()) : std::string();
}

std::string TexteNombreDOccurencesSalle(std::uint32_t numero) {
  return UniteTable::SurLArticle(Unite(), numero, &TexteNombreDOccurencesSalleCourante);
}

std::string TexteCapaciteSalleCourante() {
  return Unite().NumeroCourant() ? TexteCapacite(CapaciteSalleCourante()) : std::string();
}

std::string TexteCapaciteSalle(std::uint32_t numero) {
  return UniteTable::SurLArticle(Unite(), numero, &TexteCapaciteSalleCourante);
}

std::string NomSiteSalleCourante() {
  return Unite().TexteCourant(&S::Site, TGenreAffichage::LibelleReference);
}

std::string NomSiteSalle(std::uint32_t numero) {
  return UniteTable::SurLArticle(Unite(), numero, &NomSiteSalleCourante);
}

// For a group named B the result is "B", "(B)" or " (B)". A room without a group, or a group with
// an empty name, gives an empty text, never a bare pair of parentheses.
std::string LibelleGroupeDeSallesSalle(std::uint32_t numero, bool entreParentheses,
                                       bool blancDevant) {
  const std::uint32_t groupe = numero != 0 ? GroupeDeSallesDeLaSalle(numero) : 0;
  if (groupe == 0) return std::string();
  const std::string nom = NomSalle(groupe);
  if (!entreParentheses || nom.empty()) return nom;
  return (blancDevant ? " (" : "(") + nom + ")";
}

std::string LibelleGroupeDeSallesSalleCourante(bool entreParentheses, bool blancDevant) {
  return LibelleGroupeDeSallesSalle(Unite().NumeroCourant(), entreParentheses, blancDevant);
}

// ---- Number of occurrences

bool VerdictOccurencesPermis(int verdict) {
  // Accepted verdicts: 0 nothing to object, 1 a free room becomes a group, 3 a group inside
  // another keeps or raises its count, 4 a group shrinks, 5 a group becomes a plain room. The
  // others are refusals, so a new accepted code must be added here or the change will not be
  // written.
  return verdict == 0 || verdict == 1 || verdict == 3 || verdict == 4 || verdict == 5;
}

// Returns the verdict, the bound or count that explains it, and for verdict 13 a text. The number
// itself is judged first, then the existence of the room, and only then is the current record
// moved, under a guard that puts it back.
TVerdictOccurences VerifierNombreDOccurencesSalle(std::uint32_t salle, std::int32_t nombre) {
  if (nombre == 0) return {11, 1, {}};
  if (nombre > OccurencesMaximales) return {10, OccurencesMaximales, {}};
  if (!ExisteSalle(salle)) return {6, 0, {}};
  TGardePosition garde(Unite());
  AllerALaSalle(salle);
  const std::int32_t courant = NombreDOccurencesSalleCourante();
  const std::uint32_t englobant = GroupeDeSallesDeLaSalle(salle);
  // For a plain room only becoming a group matters, and that is open to free rooms only: inside a
  // group the change gets verdict 2.
  if (courant <= 1) {
    if (nombre <= 1) return {0, 0, {}};
    return englobant == 0 ? TVerdictOccurences{1, 0, {}} : TVerdictOccurences{2, 0, {}};
  }
  const bool avecMembres = !MembresDirects(salle).empty();
  const std::int32_t membres = TotalOccurencesDesMembres(salle);
  // The walk over the members may have left another record current, and the occupation service
  // reads the current room, so the position is set again first.
  AllerALaSalle(salle);
  const std::int32_t occupation = Services.OccupationMaximaleSalleCourante();
  // Members forbid the return to a plain room even when nothing is occupied. Without members, the
  // room must never be used more than once at the same time: an occupation of 1 gives 5, of 2
  // gives 12.
  if (nombre == 1) {
    if (avecMembres) return {9, membres, {}};
    return occupation <= 1 ? TVerdictOccurences{5, occupation, {}}
                           : TVerdictOccurences{12, occupation, {}};
  }
  // The other members plus the new count must fit in the enclosing group. With an enclosing count
  // of 10, members totalling 8 and this one at 3, asking for 5 needs 5 + 8 - 3 = 10 and passes;
  // asking for 6 needs 11 and gives 13, with the bound 10 + 3 - 8 = 5 and the text "10-5" (the
  // enclosing count and the share of the others).
  if (nombre >= courant) {
    if (englobant == 0) return {0, 0, {}};
    const std::int32_t c = NombreDOccurencesSalle(englobant);
    const std::int32_t d = TotalOccurencesDesMembres(englobant);
    if (c < nombre + d - courant) return {13, c + courant - d, Format("%d-%d", c, d - courant)};
    return {3, 0, {}};
  }
  // A shrinking group must still cover its peak occupation, then its members. From 6, with an
  // occupation of 4 and members totalling 5, asking for 3 gives 7 with bound 4, asking for 4 gives
  // 8 with bound 5, and 5 is accepted.
  if (nombre < occupation) return {7, occupation, {}};
  if (nombre < membres) return {8, membres, {}};
  return {4, 0, {}};
}

// The verdict is kept outside the lambdas because the last step needs to know which kind of change
// was accepted. It cannot be worked out again there: once the new count is written, the old one is
// gone.
bool ModifierNombreDOccurencesSalleCourante(std::int32_t nombre) {
  const std::uint32_t salle = Unite().NumeroCourant();
  int verdict = 0;
  return Unite().ModifierCourant(
      ChampNombreDOccurences,
      [&](const void*) {
        verdict = VerifierNombreDOccurencesSalle(salle, nombre).Verdict;
        return VerdictOccurencesPermis(verdict);
      },
      [&](void* a) { static_cast<S*>(a)->NombreDOccurences = nombre; },
      [&] {
        // A group become a simple room loses its priorities; a room become a
        // group gets them.
        if (verdict == 5) Services.SupprimerPrioritesGroupe(salle);
        if (verdict == 1) Services.CalculerPrioritesGroupe(salle);
      });
}

bool ModifierNombreDOccurencesSalle(std::uint32_t numero, std::int32_t nombre) {
  return Unite().AppliquerA(numero, [&] { return ModifierNombreDOccurencesSalleCourante(nombre); });
}

// Each room passes its own check, made against the state left by the rooms already changed, so the
// order of the list can decide what is accepted.
bool ModifierNombreDOccurencesSalles(TListeNumeros& liste, std::int32_t nombre) {
  return Unite().TUniteTable::ModifierListe(
      liste, static_cast<std::uint8_t>(ChampNombreDOccurences + 1),
      [&] { return ModifierNombreDOccurencesSalleCourante(nombre); });
}

// ---- Capacity

int VerifierCapaciteSalle(std::uint32_t salle, std::int32_t capacite, std::int32_t& limite,
                          TAssociationCardinalCardinal* enAttente) {
  // The rule kept is that a limited group never has a larger capacity than a limited member at any
  // depth. Returns 0 for no such room, 1 when accepted, 2 when a group above is larger, 3 when a
  // member is smaller; limite then holds the capacity in conflict. Accepted values go into
  // enAttente when it is given, so that a series of changes can be tried before any is written.
  limite = 0;
  if (!ExisteSalle(salle)) return 0;
  const auto enregistrer = [&] {
    if (enAttente) enAttente->Associer(salle, static_cast<std::uint32_t>(capacite));
    return 1;
  };
  // An unlimited capacity is accepted without looking at groups or members, since zero takes no
  // part in the comparisons.
  if (capacite == 0) return enregistrer();
  // A pending capacity hides the stored one, so that rooms changed together are compared on their
  // future values.
  const auto capaciteDe = [&](std::uint32_t s) {
    if (enAttente && enAttente->Existe(s)) return static_cast<std::int32_t>(enAttente->Valeur(s));
    return CapaciteSalle(s);
  };
  int verdict = 1;
  // The climb stops at the first group in conflict, so limite is that of the nearest one: 25 asked
  // for a room whose group has 30 gives verdict 2 and limit 30.
  RemonterGroupes(salle, [&](std::uint32_t groupe) {
    const std::int32_t c = capaciteDe(groupe);
    if (c != 0 && c > capacite) {
      verdict = 2;
      limite = c;
    }
    return verdict != 1;
  });
  if (verdict != 1) return verdict;
  if (NombreDOccurencesSalle(salle) > 1) {
    TGardePosition garde(Unite());
    // All depths are walked to the end to find the smallest conflicting capacity: 40 asked for a
    // group with members of 35, 30 and 0 gives verdict 3 and limit 30, the 0 being ignored. The
    // test on the verdict lets the first conflict in while limite is still 0.
    ParcourirSallesDuGroupe(salle, MembresSalles | MembresGroupes | MembresRecursif, [&] {
      const std::int32_t c = capaciteDe(Unite().NumeroCourant());
      if (c != 0 && c < capacite && (verdict == 1 || c < limite)) {
        verdict = 3;
        limite = c;
      }
      return false;
    });
  }
  if (verdict != 1) return verdict;
  return enregistrer();
}

bool ModifierCapaciteSalleCourante(std::int32_t capacite) {
  const std::uint32_t salle = Unite().NumeroCourant();
  // No pending list is passed here, so the check sees only the capacities already stored.
  return Unite().ModifierCourant(
      ChampCapacite,
      [&](const void*) {
        std::int32_t limite = 0;
        return VerifierCapaciteSalle(salle, capacite, limite) == 1;
      },
      [&](void* a) { static_cast<S*>(a)->Capacite = capacite; });
}

bool ModifierCapaciteSalle(std::uint32_t numero, std::int32_t capacite) {
  return Unite().AppliquerA(numero, [&] { return ModifierCapaciteSalleCourante(capacite); });
}

// The order of the list matters for a group and its members. To raise both from 20 to 30 the
// members must come first, as the group would be refused while a member is still at 20; to lower
// both, the group must come first.
bool ModifierCapaciteSalles(TListeNumeros& liste, std::int32_t capacite) {
  return Unite().TUniteTable::ModifierListe(
      liste, static_cast<std::uint8_t>(ChampCapacite + 1),
      [&] { return ModifierCapaciteSalleCourante(capacite); });
}

// ---- Old bases

void CorrigerReferencesSalles() {
  TUniteTable* sites = UniteTable::Trouver("SITE");
  TUniteTable* sallesGEP = UniteTable::Trouver("SALLEGEP");
  const std::uint32_t siteParDefaut = sites ? sites->NumeroParDefaut() : 0;
  const std::uint32_t salleGEPParDefaut = sallesGEP ? sallesGEP->NumeroParDefaut() : 0;
  // The parameter is a copy, returned after the translation call has had it. An empty reference,
  // an absent table or a failed translation all give the default record, or 0 when the table is
  // not registered.
  const auto traduire = [](std::uint32_t reference, TUniteTable* table, std::uint32_t defaut) {
    return reference != 0 && table && WinTranslation::TraduireReference(reference, table->Handle())
               ? reference
               : defaut;
  };
  // The fields are written straight into the buffer and stored, without the modifiers: a corrected
  // site is therefore not passed on to the members of a group, each record being translated from
  // its own value.
  ParcourirSalles(0, [&] {
    S& s = *Unite().Tampon();
    s.Site = traduire(s.Site, sites, siteParDefaut);
    s.SalleGEP = traduire(s.SalleGEP, sallesGEP, salleGEPParDefaut);
    Xi::Modifier(Unite().Handle());
    return false;
  });
}

// ---- Room groups, from the table of memberships

std::uint32_t GroupeDeSallesDeLaSalle(std::uint32_t salle) {
  return WinRelationSalles::GroupeDeSallesDeLaSalle(salle);
}

std::uint32_t GroupeDeSallesRacineDeLaSalle(std::uint32_t salle) {
  return WinRelationSalles::GroupeDeSallesRacineDeLaSalle(salle);
}

bool SalleEstDansGroupeDeSalles(std::uint32_t salle, std::uint32_t groupe) {
  return WinRelationSalles::SalleEstDansGroupeDeSalles(salle, groupe);
}

bool ParcourirSallesDuGroupe(std::uint32_t groupe, int membres,
                             const std::function<bool()>& action) {
  return WinRelationSalles::ParcourirSallesDuGroupe(groupe, action, membres);
}

namespace {

// One function gives the defaults both to the hook declaration and to Initialiser, so the two
// cannot drift apart.
TServices ServicesParDefaut() {
  TServices s;
  s.OccupationMaximaleSalleCourante = &WinDispo::OccupationMaximaleSalleCourante;
  s.SupprimerPrioritesGroupe = &WinPrioriteRessourceGroupeDeSalles::SupprimerPrioritesDuGroupe;
  s.CalculerPrioritesGroupe = &WinPrioriteRessourceGroupeDeSalles::CalculerPrioritesDuGroupe;
  return s;
}

}  // namespace

// Calling this puts the default services back in place of any installed before, so a caller with
// its own must install them afterwards.
void Initialiser() {
  Crochets::Declarer("WinSalle::Services", "zem_model", Services,
                     {
                         ZEM_CROCHET_PAR_DEFAUT(TServices, OccupationMaximaleSalleCourante),
                         ZEM_CROCHET_PAR_DEFAUT(TServices, SupprimerPrioritesGroupe),
                         ZEM_CROCHET_PAR_DEFAUT(TServices, CalculerPrioritesGroupe),
                     },
                     &ServicesParDefaut);
  Unite().Reinitialiser();
  Services = ServicesParDefaut();
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinSalle
