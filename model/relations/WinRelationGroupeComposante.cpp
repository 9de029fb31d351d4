/*
 * Links each group to the classes and parts of classes that compose it, and answers questions both
 * ways: what a group contains, which groups contain a component, and which groups match a course
 * exactly. A component is a genre byte plus a number, and TableDuGenre turns the byte into a
 * position in the reference declared by Description. Nearly all walks go through ParcourirLiens,
 * which collects the links of one key before calling the action. Inserting or deleting a link also
 * refreshes the contract of its group, through the hooks set in Description.
 */
#include "model/relations/WinRelationGroupeComposante.h"

#include <algorithm>
#include <utility>

#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinRelationPartiesDeClasse.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinRessource.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/Xi.h"

namespace zem::WinRelationGroupeComposante {

namespace {

using R = TRelationGroupeComposante;

// The cases are positions given by TableDuGenre, 0 for a class and 1 for a part, not genre bytes.
// The default class and the default part exist as records but are refused as components.
bool ComposanteValide(std::uint8_t genre, std::uint32_t composante) {
  switch (TableDuGenre(genre)) {
    case 0:
      return WinClasse::ExisteClasse(composante) &&
             composante != WinClasse::NumeroClasseParDefaut();
    case 1:
      return WinPartieDeClasse::ExistePartieDeClasse(composante) &&
             composante != WinPartieDeClasse::NumeroPartieDeClasseParDefaut();
    default:
      return false;
  }
}

// Reads the current record, so a message has to be built before that record is deleted.
std::string Numero() { return DecrireRelationGroupeComposanteCourante({0}, {}, 0, false, false); }

// The component of the current record, the genre first: a genre that names
// no table is reported, then the component; with correction, a second look,
// and a record still wrong is deleted.
bool VerifierComposante(bool corriger, bool signaler) {
  const auto signaler_ = [&](const char* texte) {
    if (signaler) TUniteTable::Signaler(texte + Numero());
  };
  // Answers true only for a record found right on the first pass. With an unknown genre and
  // correction on, pass 1 reports the genre, then the component, since ComposanteValide refuses
  // that genre too; pass 2 reports that correction is impossible, deletes the link and answers
  // false. Without correction the first report ends the check and the record stays.
  for (int passe = 1; passe <= 2; ++passe) {
    const R& r = *Unite().Tampon();
    if (TableDuGenre(r.GenreComposante) < 0) {
      if (passe == 2) {
        signaler_("Correction impossible pour la RelationGroupeComposante ");
        // The deletion comes after the message, which describes the record, and `r` must not be
        // read beyond this point.
        SupprimerRelationGroupeComposanteCourante(false);
        return false;
      }
      signaler_("GenreComposante incorrect pour la RelationGroupeComposante ");
      if (!corriger) return false;
    }
    if (ComposanteValide(r.GenreComposante, r.Composante)) return passe == 1;
    if (passe == 2) {
      signaler_("Correction impossible pour la relationGroupeComposante ");
      SupprimerRelationGroupeComposanteCourante(false);
      return false;
    }
    signaler_("NumeroComposante incorrect pour la relationGroupeComposante ");
    if (!corriger) return false;
  }
  return false;
}

// The group of the record being deleted, whose contract follows once the
// record is gone.
std::uint32_t GroupeDuLienSupprime = 0;

// The contract routine works on the current group, so the group is made current around the call.
void ActualiserContratDuGroupe(std::uint32_t groupe) {
  WinGroupe::Unite().AppliquerA(groupe, [] {
    WinGroupe::ActualiserContratGroupeCourant();
    return true;
  });
}

// A merged record whose group has a calendar must have a component of the
// same calendar; it is then inserted, or the record of its key stands for
// it.
std::uint32_t PlacerPourFusion(std::uint32_t, const TContexteFusion&) {
  // The copy aside: the walks of the calendars move this table's buffer.
  const R r = *Unite().Tampon();
  // The group's calendar is that of a component it already has. A group without components gives 0
  // and accepts the link. If the group is on calendar 3 and the component on calendar 5, the
  // answer is 0 and nothing is inserted.
  const std::uint32_t calendrier = CalendrierDeRessource(GenreGroupe, r.Groupe);
  if (calendrier != 0 && CalendrierDeRessource(r.GenreComposante, r.Composante) != calendrier)
    return 0;
  *Unite().Tampon() = r;
  // The buffer was refilled from the copy just above, because the calendar lookups left another
  // link in it.
  return Unite().InsererOuRetrouver();
}

std::string TexteGenre(std::uint8_t genre) {
  switch (TableDuGenre(genre)) {
    case 0:
      return "Classe";
    case 1:
      return "PartieDivision";
    default:
      return "???";
  }
}

// Runs while the static object in Unite is being built. TableDuGenre calls Unite, so it may be
// used here only inside functions that run later: a direct call would re-enter that
// initialization, which is undefined behaviour.
TDescriptionTable Description() {
  TDescripteur<R> t(NomTable, CodeTable, "RelationGroupeComposante", "RelationGroupeComposante",
                    "la relationGroupeComposante");
  // A record goes with its group and with its component; neither may be a
  // default record. The component's check is the table's own (below).
  t.Reference(&R::Groupe, "NumeroGroupe", WinGroupe::NomTable,
              {.SansParDefaut = true,
               .Suppression = TSuppression::Supprimer,
               .Utilisation = 4,
               .ChampsDescription = {WinGroupe::DecrireNom}});
  // The order of this list defines what TableDuGenre answers, class 0 and part 1. Reordering or
  // inserting an entry would silently change the meaning of the comparisons with 0 and 1
  // throughout this unit.
  t.ReferenceSelonGenre(
      &R::Composante, "NumeroComposante", &R::GenreComposante,
      {{GenreClasse, WinClasse::NomTable}, {GenrePartie, WinPartieDeClasse::NomTable}},
      {.SansParDefaut = true, .NonVerifiee = true, .ChampsDescription = {3}});
  // Composante points to two tables, so deletion is declared once per table, each with its own
  // usage bit: 14 for a class, 4 for a part.
  t.EffetSuppression(&R::Composante, {.Etape = "ComposanteClasse",
                                      .Action = TSuppression::Supprimer,
                                      .Routine = {},
                                      .Filtre = {},
                                      .Cible = WinClasse::NomTable,
                                      .Bit = 14});
  t.EffetSuppression(&R::Composante, {.Etape = "ComposantePartie",
                                      .Action = TSuppression::Supprimer,
                                      .Routine = {},
                                      .Filtre = {},
                                      .Cible = WinPartieDeClasse::NomTable,
                                      .Bit = 4});
  // The genre takes the single byte at 12, and bytes 13 to 15 are zeros.
  t.Disposition(TailleFichier)
      .Champ(&R::Ident, 0)
      .Champ(&R::Groupe, 4)
      .Champ(&R::Composante, 8)
      .Champ(&R::GenreComposante, 12)
      .Zeros(13, 3);
  // Unique on the whole link. Genre comes before Composante, so a group's links come out grouped
  // by genre with ascending numbers inside each, an order that Composantes hands on in its lists.
  t.Index(IndexGroupe, true)
      .Segment(&R::Groupe, Comparai::ComparaisonCardinaux)
      .Segment(&R::GenreComposante, Comparai::ComparaisonCaracteres)
      .Segment(&R::Composante, Comparai::ComparaisonCardinaux);
  // Starts with the component, so that its groups form one stretch. Genre must lead, as class 12
  // and part 12 are different components.
  t.Index(IndexComposante, false)
      .Segment(&R::GenreComposante, Comparai::ComparaisonCaracteres)
      .Segment(&R::Composante, Comparai::ComparaisonCardinaux)
      .Segment(&R::Groupe, Comparai::ComparaisonCardinaux);
  t.Decrire(DecrireGroupe, "Groupe", &R::Groupe)
      .Decrire(DecrireComposante, "Composante", &R::Composante)
      .DecrireTexte(DecrireGenreComposante, "GenreComposante",
                    [](const R& r) { return TexteGenre(r.GenreComposante); });
  t.D.VerifierAutres = &VerifierComposante;
  t.D.PlacerPourFusion = &PlacerPourFusion;
  // The group's contract follows its components.
  t.D.ApresInsertion = [] { ActualiserContratDuGroupe(Unite().Tampon()->Groupe); };
  // The group is noted while the buffer still holds the link; the hook after deletion receives
  // only a number and takes the group from the variable.
  t.Cascade([](std::uint32_t) { GroupeDuLienSupprime = Unite().Tampon()->Groupe; });
  t.D.ApresSuppression = [](std::uint32_t) {
    // std::exchange clears the variable before the refresh starts, so the group of one deletion
    // cannot be reused by the next.
    ActualiserContratDuGroupe(std::exchange(GroupeDuLienSupprime, 0));
  };
  return std::move(t).Description();
}

// The links whose key in an index begins as `remplir` gives it (`garder`
// says whether a link still has that start), in the index's order, each
// made current; position kept. Only that stretch of the index is read: the
// lists ask a group's components or a component's groups once per student,
// per group or per course, and a walk of the whole table for each made a
// large school's lists and groups' generation slow. As with a walk of the
// whole table, the links are collected first (an action may delete the one
// it visits), and a link that an earlier action changed so that it has left
// the stretch is passed over.
bool ParcourirLiens(std::uint32_t index, const std::function<void(R&)>& remplir,
                    const std::function<bool(const R&)>& garder,
                    const std::function<bool()>& action) {
  if (!Unite().Handle()) return false;
  // `remplir` must set the leading fields of `index` and `garder` must test those same fields, or
  // links would be missed or wrongly kept.
  const std::vector<std::uint32_t> liens = Unite().NumerosDeLaCle(index, remplir, garder);
  TGardePosition garde(Unite());
  // A link deleted by an earlier action fails AllerA and is passed over; the second call to
  // `garder` catches those that were changed since they were collected.
  for (const std::uint32_t n : liens)
    if (Unite().AllerA(n) && garder(*Unite().Tampon()) && action()) return true;
  return false;
}

// The links of a group (classes, then parts, each ascending).
bool ParcourirLiensDuGroupe(std::uint32_t groupe, const std::function<bool()>& action) {
  return ParcourirLiens(
      IndexGroupe, [&](R& r) { r.Groupe = groupe; }, [&](const R& r) { return r.Groupe == groupe; },
      action);
}

// The links of a class or part (their groups ascending).
bool ParcourirLiensDeLaComposante(std::uint8_t genre, std::uint32_t composante,
                                  const std::function<bool()>& action) {
  return ParcourirLiens(
      IndexComposante,
      [&](R& r) {
        r.GenreComposante = genre;
        r.Composante = composante;
      },
      [&](const R& r) { return r.GenreComposante == genre && r.Composante == composante; }, action);
}

// Gives the distinct classes the group touches, in increasing order, whether linked whole or
// through a part. With links to class 12, part 30 of class 7 and part 31 of class 12, the list
// goes {12}, {7, 12}, then stays as it is.
std::vector<std::uint32_t> ClassesDuGroupe(std::uint32_t groupe) {
  std::vector<std::uint32_t> classes;
  ParcourirLiensDuGroupe(groupe, [&] {
    const R& r = *Unite().Tampon();
    const std::uint32_t classe = TableDuGenre(r.GenreComposante) == 0
                                     ? r.Composante
                                     : WinPartieDeClasse::ClassePartieDeClasse(r.Composante);
    // A part whose class is 0 adds nothing. Parts arrive in the order of their own numbers, not of
    // their classes, so the place is searched to keep the list sorted.
    if (classe != 0 && std::find(classes.begin(), classes.end(), classe) == classes.end())
      classes.insert(std::upper_bound(classes.begin(), classes.end(), classe), classe);
    return false;
  });
  return classes;
}

// Appends to the two lists without clearing them, so callers pass empty ones. Unlike
// ClassesDuGroupe, a part stays a part and is not replaced by its class.
void Composantes(std::uint32_t groupe, std::vector<std::uint32_t>& classes,
                 std::vector<std::uint32_t>& parties) {
  ParcourirLiensDuGroupe(groupe, [&] {
    const R& r = *Unite().Tampon();
    (TableDuGenre(r.GenreComposante) == 0 ? classes : parties).push_back(r.Composante);
    return false;
  });
}

// The current part is a component of the group, or one of the parts linked
// to it is, or its class is.
bool GroupeContientPartieCouranteOuLiee(std::uint32_t groupe) {
  // The current part is the implicit argument. The last test below reads it again after the walk
  // of the linked parts, so it counts on that walk putting the position back.
  const std::uint32_t partie = WinPartieDeClasse::Unite().NumeroCourant();
  return ExisteComposanteDuGroupe(groupe, GenrePartie, partie) ||
         WinRelationPartiesDeClasse::ParcourirPartiesLieesALaPartieCourante([&] {
           return ExisteComposanteDuGroupe(groupe, GenrePartie,
                                           WinPartieDeClasse::Unite().NumeroCourant());
         }) ||
         ExisteComposanteDuGroupe(groupe, GenreClasse,
                                  WinPartieDeClasse::ClassePartieDeClasseCourante());
}

}  // namespace

// Answers -1 for a genre the reference does not declare. GenreGroupe is not in that list, so a
// group is not accepted as a component of another.
int TableDuGenre(std::uint8_t genre) {
  // The genres of the reference's declaration are the only ones.
  const std::vector<std::uint64_t>& genres = Unite().Reference(&R::Composante).ValeursGenre;
  const auto it = std::find(genres.begin(), genres.end(), genre);
  return it == genres.end() ? -1 : static_cast<int>(it - genres.begin());
}

TTableDe<TRelationGroupeComposante>& Unite() {
  static TTableDe<TRelationGroupeComposante> unite(Description());
  return unite;
}

bool CreerRelationGroupeComposante(std::uint32_t groupe, std::uint32_t composante,
                                   std::uint8_t genre) {
  // The component is checked with its genre first, then the group, which must exist and not be the
  // default one. A link already present is refused by the unique index.
  if (!ComposanteValide(genre, composante) || !WinGroupe::ExisteGroupe(groupe) ||
      groupe == WinGroupe::NumeroGroupeParDefaut())
    return false;
  return Unite().Creer([&](void* a) {
    R& r = *static_cast<R*>(a);
    r.Groupe = groupe;
    r.Composante = composante;
    r.GenreComposante = genre;
  });
}

bool AllerALaRelationGroupeComposante(std::uint32_t groupe, std::uint32_t composante,
                                      std::uint8_t genre) {
  // The key is written in the table's own buffer, so whatever it held is lost even if the search
  // fails. Callers that must keep their place use a guard, as ExisteComposanteDuGroupe does.
  R* r = Unite().Tampon();
  if (!r) return false;
  r->Groupe = groupe;
  r->Composante = composante;
  r->GenreComposante = genre;
  return Unite().ChercherExact(IndexGroupe);
}

bool AllerALaRelationDeLaComposante(std::uint32_t composante, std::uint8_t genre,
                                    std::uint32_t groupe) {
  R* r = Unite().Tampon();
  if (!r) return false;
  r->Groupe = groupe;
  r->Composante = composante;
  r->GenreComposante = genre;
  // The same three fields as the search by group; only the index differs.
  return Unite().ChercherExact(IndexComposante);
}

bool ExisteComposanteDuGroupe(std::uint32_t groupe, std::uint8_t genre, std::uint32_t composante) {
  if (!Unite().Handle()) return false;
  // Set before the search overwrites the buffer, so that the test can be made in the middle of a
  // walk of the links.
  TGardePosition garde(Unite());
  return AllerALaRelationGroupeComposante(groupe, composante, genre);
}

bool EstComposanteDUnGroupe(std::uint8_t genre, std::uint32_t composante) {
  R* r = Unite().Tampon();
  if (!r) return false;
  TGardePosition garde(Unite());
  r->GenreComposante = genre;
  r->Composante = composante;
  // Group 0 comes before every other in this index, so the search aims at the start of the
  // component's stretch. For class 12 linked to group 5, (class, 12, 0) leads to the link of group
  // 5.
  r->Groupe = 0;
  Xi::Chercher(Unite().Handle(), IndexComposante);
  // The status is tested first because after a failed search the buffer could still hold the key
  // just written and would compare equal. The comparison then rejects a link of the next
  // component, such as class 13 when class 12 has none.
  return Xi::Statut > 0 && r->GenreComposante == genre && r->Composante == composante;
}

// Counts links, not classes: a group made of parts 30 and 31 of class 7 has 2 components here but
// 1 class in NombreDeClassesDuGroupe.
std::uint32_t NombreDeComposantesDuGroupe(std::uint32_t groupe) {
  std::uint32_t n = 0;
  ParcourirLiensDuGroupe(groupe, [&] {
    ++n;
    return false;
  });
  return n;
}

std::uint32_t NombreDeComposantesDuGroupeCourant() {
  return NombreDeComposantesDuGroupe(WinGroupe::Unite().NumeroCourant());
}

std::uint32_t NombreDeClassesDuGroupe(std::uint32_t groupe) {
  return static_cast<std::uint32_t>(ClassesDuGroupe(groupe).size());
}

std::uint32_t NombreDeClassesDuGroupeCourant() {
  return NombreDeClassesDuGroupe(WinGroupe::Unite().NumeroCourant());
}

bool GroupeContientRessource(std::uint8_t genre, std::uint32_t ressource, std::uint32_t groupe) {
  if (TableDuGenre(genre) == 0) {
    if (!WinClasse::ExisteClasse(ressource)) return false;
    // A class counts as contained when it is linked itself or when at least one of its parts
    // passes the test; the whole class need not be covered. The walk makes each part current, as
    // the helper requires.
    return ExisteComposanteDuGroupe(groupe, GenreClasse, ressource) ||
           WinPartieDeClasse::ParcourirPartiesDeLaClasse(
               ressource, [&] { return GroupeContientPartieCouranteOuLiee(groupe); });
  }
  if (TableDuGenre(genre) == 1)
    return WinPartieDeClasse::Unite().AppliquerA(
        ressource, [&] { return GroupeContientPartieCouranteOuLiee(groupe); });
  return false;
}

// One-way inclusion: every component of the group must be in the lists, which may hold more. With
// classes {7, 12}, a group of class 12 passes and a group of classes 12 and 15 does not. A group
// without components passes. The lists received must be sorted in increasing order, as they are
// searched by halves.
bool ComposantesDuGroupeIncluses(const std::vector<std::uint32_t>& classes,
                                 const std::vector<std::uint32_t>& parties, std::uint32_t groupe) {
  std::vector<std::uint32_t> sesClasses, sesParties;
  Composantes(groupe, sesClasses, sesParties);
  const auto dans = [](const std::vector<std::uint32_t>& liste, std::uint32_t n) {
    return std::binary_search(liste.begin(), liste.end(), n);
  };
  return std::all_of(sesClasses.begin(), sesClasses.end(),
                     [&](std::uint32_t c) { return dans(classes, c); }) &&
         std::all_of(sesParties.begin(), sesParties.end(),
                     [&](std::uint32_t p) { return dans(parties, p); });
}

void ChercherGroupesDeComposantes(const std::vector<std::uint32_t>& classes,
                                  const std::vector<std::uint32_t>& parties, TListeNumeros& liste) {
  // Works on the current group and answers false even after a match, so that the walk goes on and
  // finds every equal group.
  const auto garder = [&] {
    if (WinGroupe::ComposantesDuGroupeCourantEgales(classes, parties))
      Traces::InsererTrie(WinGroupe::Unite().NumeroCourant(), liste);
    return false;
  };
  // A group of exactly these components has the first of them among its
  // own: only that component's groups are compared, not every group (the
  // groups' generation asks this for each course). Without components,
  // every group is compared.
  if (!classes.empty())
    ParcourirGroupesDeLaComposante(GenreClasse, classes.front(), garder);
  else if (!parties.empty())
    ParcourirGroupesDeLaComposante(GenrePartie, parties.front(), garder);
  else
    WinGroupe::ParcourirGroupes(0, garder);
}

// Adds the classes and parts the course uses in the given weeks to two lists kept sorted and free
// of duplicates; resources of other genres are ignored. False means the course does not exist,
// whereas a course without classes or parts answers true and adds nothing.
bool ClassesEtPartiesDuCours(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                             std::vector<std::uint32_t>& classes,
                             std::vector<std::uint32_t>& parties) {
  if (!WinCours::ExisteCours(cours)) return false;
  const auto inserer = [](std::vector<std::uint32_t>& liste, std::uint32_t n) {
    const auto position = std::lower_bound(liste.begin(), liste.end(), n);
    // With 7 and 12 in the list, a second 12 changes nothing and a 9 goes between them. The lists
    // must therefore be sorted already if they are not empty on entry.
    if (position == liste.end() || *position != n) liste.insert(position, n);
  };
  WinRelationCoursRessource::ParcourirRessourcesDuCours(
      cours,
      [&](TInfosRessourceParcourue& infos) {
        if (infos.Genre == TGenreRessource::Classe) inserer(classes, infos.Numero);
        if (infos.Genre == TGenreRessource::PartieDeClasse) inserer(parties, infos.Numero);
        return false;
      },
      nullptr, true, false, false, semaines);
  return true;
}

bool ChercherGroupesDuCours(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                            TListeNumeros& liste) {
  std::vector<std::uint32_t> classes, parties;
  if (!ClassesEtPartiesDuCours(cours, semaines, classes, parties)) return false;
  // The list may hold numbers on entry, so the answer comes from its growth and not from its being
  // non-empty.
  const std::uint32_t avant = liste.Nombre;
  ChercherGroupesDeComposantes(classes, parties, liste);
  return liste.Nombre > avant;
}

bool EstGroupeDuCours(std::uint32_t cours) {
  std::vector<std::uint32_t> classes, parties;
  // Compares the current group with what the course uses over weeks 1 to 52 taken together. An
  // unknown course answers false before any comparison.
  return ClassesEtPartiesDuCours(cours, TypeDomaineHebdomadaire::Intervalle(1, 52), classes,
                                 parties) &&
         WinGroupe::ComposantesDuGroupeCourantEgales(classes, parties);
}

bool ParcourirComposantesDuGroupe(
    std::uint32_t groupe,
    const std::function<bool(std::uint8_t genre, std::uint32_t numero)>& action) {
  if (!Unite().Handle() || !WinClasse::Unite().Handle() || !WinPartieDeClasse::Unite().Handle())
    return false;
  // Both component tables are guarded, because the links of one group may move either of them.
  TGardePosition classes(WinClasse::Unite()), parties(WinPartieDeClasse::Unite());
  return ParcourirLiensDuGroupe(groupe, [&] {
    const R& r = *Unite().Tampon();
    // Only the table of the link's genre is moved. A component that cannot be gone to is skipped
    // and the walk goes on.
    const bool present = TableDuGenre(r.GenreComposante) == 0
                             ? WinClasse::AllerALaClasse(r.Composante)
                             : WinPartieDeClasse::AllerALaPartieDeClasse(r.Composante);
    // Genre and number are passed by value, so the action keeps them even if it moves or deletes
    // the link.
    return present && action(r.GenreComposante, r.Composante);
  });
}

bool ParcourirComposantesDuGroupeCourant(
    const std::function<bool(std::uint8_t genre, std::uint32_t numero)>& action) {
  return ParcourirComposantesDuGroupe(WinGroupe::Unite().NumeroCourant(), action);
}

bool ParcourirGroupesDeLaComposante(std::uint8_t genre, std::uint32_t composante,
                                    const std::function<bool()>& action) {
  // An undeclared genre is turned away here, which also covers callers that did not check it.
  if (TableDuGenre(genre) < 0 || !WinGroupe::Unite().Handle()) return false;
  TGardePosition groupes(WinGroupe::Unite());
  return ParcourirLiensDeLaComposante(genre, composante, [&] {
    return WinGroupe::AllerAuGroupe(Unite().Tampon()->Groupe) && action();
  });
}

bool ParcourirGroupesDeLaComposanteCourante(std::uint8_t genre,
                                            const std::function<bool()>& action) {
  // A genre other than class or part also takes the current part's number, harmlessly: the walk
  // called next refuses that genre before using the number.
  const std::uint32_t composante = TableDuGenre(genre) == 0
                                       ? WinClasse::Unite().NumeroCourant()
                                       : WinPartieDeClasse::Unite().NumeroCourant();
  return ParcourirGroupesDeLaComposante(genre, composante, action);
}

bool ParcourirClassesDuGroupe(std::uint32_t groupe, const std::function<bool()>& action) {
  if (!WinClasse::Unite().Handle()) return false;
  TGardePosition garde(WinClasse::Unite());
  // The classes are listed in full before the first action, so an action may change the group's
  // links without disturbing the walk. Each class comes once, even when several of its parts are
  // linked.
  for (std::uint32_t classe : ClassesDuGroupe(groupe))
    if (WinClasse::AllerALaClasse(classe) && action()) return true;
  return false;
}

bool ParcourirClassesDuGroupeCourant(const std::function<bool()>& action) {
  return ParcourirClassesDuGroupe(WinGroupe::Unite().NumeroCourant(), action);
}

bool AjouterRelationCouranteALaListe(TListeNumeros& liste) {
  return Unite().AjouterCourantALaListe(liste);
}

bool AjouterGroupesDeLaComposante(std::uint8_t genre, std::uint32_t composante,
                                  TListeNumeros& liste) {
  ParcourirGroupesDeLaComposante(genre, composante,
                                 [&] { return WinGroupe::AjouterGroupeCourant(liste); });
  // Answers false whether or not groups were added, so a caller cannot learn that from the result
  // but can return it from a walk action to go on.
  return false;
}

bool AjouterRangsGroupesDeLaComposante(std::uint8_t genre, std::uint32_t composante,
                                       TListeNumeros& liste) {
  // Same walk as AjouterGroupesDeLaComposante, with the group's rank added in place of its number.
  ParcourirGroupesDeLaComposante(genre, composante,
                                 [&] { return WinGroupe::AjouterRangGroupeCourant(liste); });
  return false;
}

std::uint32_t CalendrierDeRessource(std::uint8_t genre, std::uint32_t numero) {
  // Switches on the genre itself and not on TableDuGenre, since a group is a valid question here
  // although it is no component genre.
  switch (genre) {
    case GenreClasse:
      return WinClasse::CalendrierClasse(numero);
    case GenrePartie:
      return WinClasse::CalendrierClasse(WinPartieDeClasse::ClassePartieDeClasse(numero));
    case GenreGroupe: {
      std::vector<std::uint32_t> classes, parties;
      Composantes(numero, classes, parties);
      // One component speaks for the whole group, the first class, else the first part, which
      // supposes that all share one calendar. The recursion goes one level deep, as it asks only
      // for a class or a part. A group without components gives 0.
      if (!classes.empty()) return CalendrierDeRessource(GenreClasse, classes.front());
      if (!parties.empty()) return CalendrierDeRessource(GenrePartie, parties.front());
      return 0;
    }
    default:
      return 0;
  }
}

bool ParcourirComposantesDuGroupeCourantParGenre(
    const std::function<bool(TGenreRessource genre)>& action) {
  // The component's number is dropped, but the component is still current when the action runs.
  return ParcourirComposantesDuGroupeCourant(
      [&](std::uint8_t genre, std::uint32_t) { return action(GenreDe(genre)); });
}

bool ExisteComposanteDuGroupe(std::uint32_t groupe, TGenreRessource genre, std::uint32_t numero) {
  // The genre is tested before OctetDe converts it to the byte stored in the links; a value that
  // is no resource genre answers false without a search.
  return EstGenreRessource(genre) && ExisteComposanteDuGroupe(groupe, OctetDe(genre), numero);
}

bool ParcourirGroupesDeLaComposanteCourante(TGenreRessource genre,
                                            const std::function<bool()>& action) {
  return EstGenreRessource(genre) && ParcourirGroupesDeLaComposanteCourante(OctetDe(genre), action);
}

void Initialiser() {
  Unite().Reinitialiser();
  // Forgets a group noted by a deletion that did not reach its final hook.
  GroupeDuLienSupprime = 0;
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinRelationGroupeComposante
