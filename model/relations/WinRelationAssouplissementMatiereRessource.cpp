/*
 * Keeps the table of subjects relaxed per resource and constraint code, where the presence of a
 * record is itself the answer. One static table object, built from Description on first use, holds
 * the file layout, the unique key, the default tick and the checks. Lookups by key make the record
 * found current, and deletion, filters and checks then read that current record instead of taking
 * an argument. A lookup must therefore come directly before whatever acts on its result, and a
 * caller that needs its own place in the table must keep it.
 */
#include "model/relations/WinRelationAssouplissementMatiereRessource.h"

#include <utility>

#include "model/courses/WinRelationCoursRessource.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "store/Comparai.h"

namespace zem::WinRelationAssouplissementMatiereRessource {

namespace {

using R = TRelationAssouplissementMatiereRessource;
constexpr std::uint8_t GenreClasse = 2;

R& Courante() { return *Unite().Tampon(); }

// Declared early because the filter in Utilisation calls it ahead of its definition.
bool EstParDefautArticle(const R& r);

// A use of the class or subject that a tick other than the default one names.
TEffetSuppression Utilisation(const char* table, int bit) {
  TEffetSuppression e;
  e.Etape = std::string("Utilisation") + table;
  e.Cible = table;
  e.Bit = bit;
  // The filter takes no record: it answers for whichever tick is current when it is called.
  e.Filtre = [] { return !EstParDefautArticle(Courante()); };
  return e;
}

bool EstParDefautArticle(const R& r) {
  // All four values must match: type 0 with the default class but another subject is an ordinary
  // tick.
  return r.TypeContrainte == 0 && r.GenreRessource == GenreClasse &&
         r.Ressource == WinClasse::NumeroClasseParDefaut() &&
         r.Matiere == WinMatiere::NumeroMatiereParDefaut();
}

// A reference that the tick's checks find right: a record of its table other
// than that table's default record, or any reference of the default tick.
bool ReferenceJuste(TUniteTable* table, std::uint32_t numero) {
  // Must come first: the default tick names the default class and subject, which the next line
  // refuses.
  if (EstParDefautArticle(Courante())) return true;
  // A genre without a table gives a null pointer here, and the reference counts as wrong.
  return table && table->Existe(numero) && numero != table->NumeroParDefaut();
}

TDescriptionTable Description() {
  TDescripteur<R> t(NomTable, CodeTable, "RelationAssouplissementMatiereRessource",
                    "RelationAssouplissementMatiereRessource",
                    "la relationAssouplissementMatiereRessource");
  // The resource in the table of its genre: only classes are ticked (the
  // parts of a class take their class's ticks); a class or a subject
  // deleted takes its ticks. The default tick is no use of its class or
  // subject.
  t.ReferenceSelonGenre(&R::Ressource, "NumeroRessource", &R::GenreRessource,
                        {{GenreClasse, "CLASSE"}},
                        {.NonVerifiee = true, .Suppression = TSuppression::Supprimer});
  // Marked NonVerifiee like the resource; VerifierAutres below checks both with a rule that lets
  // the default tick through.
  t.Reference(&R::Matiere, "NumeroMatiere", "MATIERE",
              {.NonVerifiee = true, .Suppression = TSuppression::Supprimer});
  t.EffetSuppression(&R::Ressource, Utilisation("CLASSE", BitClasse))
      .EffetSuppression(&R::Matiere, Utilisation("MATIERE", BitMatiere));
  // The fields fill the 16 bytes exactly: 4 for Ident, 1 + 1 for type and genre, 2 zeros, then 4 +
  // 4 for resource and subject. Position is not written.
  t.Disposition(TailleFichier)
      .Champ(&R::Ident, 0)
      .Champ(&R::TypeContrainte, 4)
      .Champ(&R::GenreRessource, 5)
      .Zeros(6, 2)
      .Champ(&R::Ressource, 8)
      .Champ(&R::Matiere, 12);
  // The type leads the key, so the ticks of one type lie side by side;
  // ExisteAssouplissementPourType relies on this order.
  t.Index(IndexCle, true)
      .Segment(&R::TypeContrainte, Comparai::ComparaisonCaracteres)
      .Segment(&R::GenreRessource, Comparai::ComparaisonCaracteres)
      .Segment(&R::Ressource, Comparai::ComparaisonCardinaux)
      .Segment(&R::Matiere, Comparai::ComparaisonCardinaux);
  t.Decrire(3, "TypeContrainte", &R::TypeContrainte)
      .Decrire(4, "Ressource", &R::Ressource)
      .Decrire(5, "Matiere", &R::Matiere);
  t.D.ChampsIdentification = {0, 3, 4, 5};
  t.D.ChampsLibelle = {0};
  // TypeContrainte is not set here; the record is the default tick only if that field is already
  // 0.
  t.D.Initialiser = [](void* a) {
    R& r = *static_cast<R*>(a);
    r.GenreRessource = GenreClasse;
    r.Ressource = WinClasse::NumeroClasseParDefaut();
    r.Matiere = WinMatiere::NumeroMatiereParDefaut();
  };
  t.D.EstParDefaut = [](const void* a) { return EstParDefautArticle(*static_cast<const R*>(a)); };
  t.D.AllerAuParDefaut = [] {
    // These four values must stay the same as those tested by EstParDefautArticle, or the default
    // tick would be sought under one key and recognised under another.
    return AllerALaRelationAssouplissement(0, GenreClasse, WinClasse::NumeroClasseParDefaut(),
                                           WinMatiere::NumeroMatiereParDefaut());
  };
  // The callback fills nothing in, so the default tick counts on the values given by Initialiser
  // above.
  t.D.CreerParDefaut = [] { Unite().Creer([](void*) {}); };
  t.EnregistrementParDefaut("la relationAssouplissementMatiereRessource par défaut");
  // The resource is checked first, and when that check fails the subject is not looked at in this
  // pass.
  t.D.VerifierAutres = [](bool corriger, bool signaler) {
    const bool ressource = Unite().VerifierRegle(
        "NumeroRessource incorrect pour la relationAssouplissementMatiereRessource ",
        Unite().Description().ChampsIdentification,
        [] {
          return ReferenceJuste(WinRelationCoursRessource::UniteDuGenre(Courante().GenreRessource),
                                Courante().Ressource);
        },
        {}, corriger, signaler);
    if (!ressource) return false;
    return Unite().VerifierRegle(
        "NumeroMatiere incorrect pour la relationAssouplissementMatiereRessource ",
        Unite().Description().ChampsIdentification,
        [] { return ReferenceJuste(&WinMatiere::Unite(), Courante().Matiere); }, {}, corriger,
        signaler);
  };
  return std::move(t).Description();
}

}  // namespace

// Built on the first call. The lambdas in Description may call Unite because they run later;
// Description itself must not, since re-entering the initialisation of a local static is
// undefined.
TTableDe<TRelationAssouplissementMatiereRessource>& Unite() {
  static TTableDe<TRelationAssouplissementMatiereRessource> unite(Description());
  return unite;
}

bool AllerALaRelationAssouplissement(std::uint8_t type, std::uint8_t genre, std::uint32_t ressource,
                                     std::uint32_t matiere) {
  return Unite().AllerALaCle(IndexCle, [&](R& r) {
    r.TypeContrainte = type;
    r.GenreRessource = genre;
    r.Ressource = ressource;
    r.Matiere = matiere;
  });
}

bool EstMatiereAssouplie(std::uint8_t type, std::uint8_t genre, std::uint32_t ressource,
                         std::uint32_t matiere) {
  return AllerALaRelationAssouplissement(type, genre, ressource, matiere);
}

bool ExisteAssouplissementPourType(std::uint8_t type) {
  // The search starts from the lowest key of the type: for type 3, (3, 0, 0, 0) sorts before a
  // tick such as (3, 2, 7, 4). The default tick is not set aside, so it counts for type 0.
  return !Unite()
              .NumerosDeLaCle(
                  IndexCle,
                  [&](R& r) {
                    r.TypeContrainte = type;
                    r.GenreRessource = 0;
                    r.Ressource = 0;
                    r.Matiere = 0;
                  },
                  [&](const R& r) { return r.TypeContrainte == type; })
              .empty();
}

bool CreerRelationAssouplissement(std::uint8_t type, std::uint8_t genre, std::uint32_t ressource,
                                  std::uint32_t matiere) {
  // Resource 0 skips the lookup, and its genre is then not checked either; the subject has no such
  // exemption.
  if (ressource != 0) {
    TUniteTable* u = WinRelationCoursRessource::UniteDuGenre(genre);
    if (!u || !u->Existe(ressource)) return false;
  }
  if (!WinMatiere::Unite().Existe(matiere)) return false;
  // No search for an existing tick is made here: the unique key is what refuses a duplicate.
  return Unite().Creer([&](void* a) {
    R& r = *static_cast<R*>(a);
    r.TypeContrainte = type;
    r.GenreRessource = genre;
    r.Ressource = ressource;
    r.Matiere = matiere;
  });
}

void ModifierAssouplissementMatiere(std::uint8_t type, std::uint8_t genre, std::uint32_t ressource,
                                    std::uint32_t matiere, bool assouplie) {
  if (!Unite().Handle()) return;
  // Taken before the search, because the search already moves the current record.
  TGardePosition garde(Unite());
  const bool present = AllerALaRelationAssouplissement(type, genre, ressource, matiere);
  if (assouplie == present) return;
  // Reached only when the state must change. The deletion acts on the record that the search has
  // just made current, so nothing may move the table in between. A refused creation or deletion is
  // not reported to the caller.
  if (assouplie)
    CreerRelationAssouplissement(type, genre, ressource, matiere);
  else
    SupprimerRelationAssouplissementCourante(false);
}

bool ParcourirRelationsAssouplissementDeRessource(std::uint8_t genre, std::uint32_t ressource,
                                                  const std::function<bool()>& action) {
  // Ticks of one resource are scattered in the key order, since the type comes first: (0, 2, 7,
  // 1), (0, 2, 8, 1), (1, 2, 7, 1) for class 7. Hence a filter on each current record rather than
  // a key range.
  return Unite().Parcourir(0, action, [&] {
    return Courante().GenreRessource == genre && Courante().Ressource == ressource;
  });
}

bool ParcourirRelationsAssouplissementDeMatiere(std::uint32_t matiere,
                                                const std::function<bool()>& action) {
  // The subject is the last part of the key, so it too is found by filtering.
  return Unite().Parcourir(0, action, [&] { return Courante().Matiere == matiere; });
}

void Initialiser() { Unite().Reinitialiser(); }

// Releases the stocks only; the static table object itself lives until the program ends.
void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinRelationAssouplissementMatiereRessource
