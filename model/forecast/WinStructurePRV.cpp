/*
 * Keeps the forecast structures: each one groups the formation relations that share a level,
 * subject, sub-subject, discipline, weighting, election modality, kind of duration and minutes. A
 * relation is turned into a set of key values, the structure with that key is looked up or
 * created, and the two are then linked; a bulk pass does this for the formations that have a
 * level. Separate class and group links hang from a structure, and their number must follow its
 * two counts, so a count is changed first and the links are adjusted after. Functions pass data
 * through the current record of each table, which means that the relation or structure concerned
 * must be current before most calls. The table description also holds the file layouts, indexes,
 * deletion rules and checks, and a last step completes the disciplines of old-format files.
 */
#include "model/forecast/WinStructurePRV.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "model/forecast/WinRelationDisciplineStructurePRV.h"
#include "framework/ArrayOfCardinal.h"
#include "model/forecast/WinRelationStructureMatiereMEF.h"
#include "model/relations/WinParametre.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/relations/WinRelationRelationsMatiereMEF.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinNiveau.h"
#include "model/resources/WinPonderation.h"
#include "store/OctetsFichier.h"
#include "store/Xi.h"

namespace zem::WinStructurePRV {

namespace {

using S = TStructurePRV;
using TRel = TRelationMatiereMEF;
namespace RM = WinRelationMatiereMEF;
namespace RS = WinRelationStructureMatiereMEF;
namespace RD = WinRelationDisciplineStructurePRV;

// A reference into the table's buffer, so it follows the current record. Code that may move the
// table takes a copy or notes the number first.
S& Courante() { return *Unite().Tampon(); }

// The values a relation gives its structure of a kind of duration.
struct TValeurs {
  // Matiere and SousMatiere differ only for a daughter relation whose mother has another subject.
  std::uint32_t Niveau = 0, Matiere = 0, SousMatiere = 0, Discipline = 0, Ponderation = 0,
                Duree = 0;
  std::uint8_t Genre = 0, Modalite = 0;
};

// The minutes come from the establishment's columns of the relation. An unknown kind gives 0,
// which the attaching code reads as nothing to attach.
std::uint32_t DureeDuGenre(const TRel& r, std::uint8_t genre) {
  switch (genre) {
    case GenreClasse:
      return r.DureeClasseEtablissement;
    case GenreDedoublee:
      return r.DureeDedoubleeEtablissement;
    case GenreReduite:
      return r.DureeReduiteEtablissement;
    default:
      return 0;
  }
}

// The values of the current relation for a kind; false without a relation.
bool ValeursDeLaRelationCourante(std::uint8_t genre, TValeurs& v) {
  const std::uint32_t relation = RM::Unite().NumeroCourant();
  TRel r{};
  if (relation == 0 || !RM::Unite().CopierArticle(relation, &r)) return false;
  v.Niveau = WinMEF::Unite().Valeur(r.MEF, &TMEF::Niveau);
  v.SousMatiere = r.Matiere;
  v.Matiere = r.Matiere;
  // A daughter is filed under her mother's subject and keeps her own as sub-subject: a relation of
  // subject 12 whose mother has subject 5 gives Matiere 5, SousMatiere 12. A relation with no
  // mother, or which is its own mother, gives 12 for both. A mother without a subject changes
  // nothing.
  const std::uint32_t mere = WinRelationRelationsMatiereMEF::MereDeLaRelationMatiereMEF(relation);
  if (mere != 0 && mere != relation) {
    const std::uint32_t matiereMere = RM::Unite().Valeur(mere, &TRel::Matiere);
    if (matiereMere != 0) v.Matiere = matiereMere;
  }
  v.Modalite = r.ModaliteDElection;
  v.Discipline = r.Discipline;
  v.Ponderation = r.Ponderation;
  v.Genre = genre;
  v.Duree = DureeDuGenre(r, genre);
  return true;
}

// Fills exactly the eight fields that make up IndexCle, so it can prepare a search key. The counts
// and EffectifReel are no part of the identity and are left alone.
void Remplir(S& s, const TValeurs& v) {
  s.Niveau = v.Niveau;
  s.Matiere = v.Matiere;
  s.SousMatiere = v.SousMatiere;
  s.Discipline = v.Discipline;
  s.Ponderation = v.Ponderation;
  s.DureeMEF = v.Duree;
  s.GenreDuree = v.Genre;
  s.Modalite = v.Modalite;
}

// The default subject is refused as well as 0: a structure must stand for a real subject.
bool MatiereValide(std::uint32_t matiere) {
  return matiere != 0 && WinMatiere::Unite().Existe(matiere) &&
         matiere != WinMatiere::Unite().NumeroParDefaut();
}

// Modality 1 gives "(S)" and 5 gives "(X)"; 0, or 6 and above, gives an empty text, which also
// keeps the array index in range.
std::string TexteModalite(std::uint8_t modalite) {
  static const char* const textes[] = {"(S)", "(O)", "(F)", "(N)", "(X)"};
  return modalite >= 1 && modalite <= 5 ? textes[modalite - 1] : std::string();
}

// The number of links of each kind against the structure's counts.
bool NombreDeLiensCorrect(std::uint8_t genre) {
  const S& s = Courante();
  // A kind other than the class one is measured against the group count.
  const std::uint32_t attendu = genre == RD::GenreClasse ? s.NombreClasses : s.NombreGroupes;
  return RD::LiensDuGenre(Unite().NumeroCourant(), genre).size() == attendu;
}

// The links of a kind brought to `nombre`: those past it deleted, the
// missing ones made with the first relation's discipline and the default
// class (none without a relation).
void AjusterNombre(std::uint32_t structure, std::uint8_t genre, std::uint32_t nombre) {
  const RD::TSuppressionsDeLaStructure suppressions;
  // The link numbers are listed before anything is deleted, so the deletions do not disturb a walk
  // in progress.
  std::vector<std::uint32_t> liens = RD::LiensDuGenre(structure, genre);
  TGardePosition garde(RD::Unite());
  for (std::size_t i = nombre; i < liens.size(); ++i)
    RD::SupprimerRelationDisciplineStructurePRV(liens[i], false);
  // The size is the one before the deletions: with 5 links and `nombre` 3, two were just deleted
  // and nothing is to be made. Only a shortage goes on.
  if (liens.size() >= nombre) return;
  const std::uint32_t relation = RS::PremiereRelationDeLaStructurePRV(structure);
  // The discipline of a new link is read from a relation, so nothing can be made without one.
  if (relation == 0) return;
  const std::uint32_t discipline = RM::Unite().Valeur(relation, &TRel::Discipline);
  const std::uint32_t classe = WinClasse::Unite().NumeroParDefaut();
  // The numbers missing, wherever they are: a link deleted on its own
  // leaves a gap before the last.
  std::vector<bool> present(nombre + 1, false);
  // Slot i stands for link number i, and slot 0 is not used. With `nombre` 4 and links 1, 2 and 4,
  // only number 3 is made. The range test keeps a number beyond `nombre` from writing outside the
  // vector.
  for (const std::uint32_t n : liens) {
    const std::uint32_t i = RD::Unite().Valeur(n, &TRelationDisciplineStructurePRV::IndiceStructure);
    if (i >= 1 && i <= nombre) present[i] = true;
  }
  for (std::uint32_t i = 1; i <= nombre; ++i)
    if (!present[i]) RD::CreerRelationDisciplineStructurePRV(structure, i, discipline, genre, classe);
}

// Every link of a kind made again, one per class given (or `nombre` with
// the default class when none is given).
void Recreer(std::uint32_t structure, std::uint8_t genre, std::uint32_t nombre,
             const std::vector<std::uint32_t>& classes) {
  const RD::TSuppressionsDeLaStructure suppressions;
  TGardePosition garde(RD::Unite());
  for (const std::uint32_t n : RD::LiensDuGenre(structure, genre))
    RD::SupprimerRelationDisciplineStructurePRV(n, false);
  const std::uint32_t relation = RS::PremiereRelationDeLaStructurePRV(structure);
  // The old links are already deleted here, so a structure without a relation ends with no link of
  // this kind.
  if (relation == 0) return;
  const std::uint32_t discipline = RM::Unite().Valeur(relation, &TRel::Discipline);
  const std::uint32_t parDefaut = WinClasse::Unite().NumeroParDefaut();
  // A list of classes takes precedence over `nombre`: three classes with `nombre` 0 make links 1
  // to 3, one per class, while an empty list with `nombre` 2 makes two links on the default class.
  const std::uint32_t total = classes.empty() ? nombre : static_cast<std::uint32_t>(classes.size());
  for (std::uint32_t i = 1; i <= total; ++i)
    RD::CreerRelationDisciplineStructurePRV(structure, i, discipline, genre,
                                            classes.empty() ? parDefaut : classes[i - 1]);
}

// Compares each discipline with the first link's. An empty list counts as uniform: the loop does
// not run, so front() is not reached.
bool Uniforme(const std::vector<std::uint32_t>& liens) {
  const TVueTable<TRelationDisciplineStructurePRV> vue = RD::Unite().Vue();
  for (const std::uint32_t n : liens)
    if (vue[n].Discipline != vue[liens.front()].Discipline) return false;
  return true;
}

// The level coherence: a relation of the structure's subject belongs to a
// formation of its level.
bool NiveauCoherentPour(std::uint32_t matiere, std::uint32_t niveau) {
  const TVueTable<TMEF> mefs = WinMEF::Unite().Vue();
  // The last value set is the answer: returning true stops the walk at the first formation of the
  // right level, and a formation that is not found counts as no match.
  bool trouve = false;
  RM::ParcourirRelationsMatiereMEFDeLaMatiere(matiere, [&] {
    const TMEF* m = mefs.Si(RM::Unite().Tampon()->MEF);
    trouve = m && m->Niveau == niveau;
    return trouve;
  });
  return trouve;
}

bool NiveauCoherent() {
  const S s = Courante();
  return NiveauCoherentPour(s.Matiere, s.Niveau);
}

// The number of class and group links against the counts, mended by
// adjusting them.
bool RegleNombreDeLiens(bool corriger, bool signaler) {
  // The number is captured by value so that the mending step can come back to this structure after
  // working on the links.
  const std::uint32_t numero = Unite().NumeroCourant();
  return Unite().VerifierRegle(
      "Le nombre de Relations DisciplineStrcuturePRV n'est pas cohérent pour la structure", {0},
      [] { return NombreDeLiensCorrect(RD::GenreClasse) && NombreDeLiensCorrect(RD::GenreGroupe); },
      [numero] {
        // The counts are copied before the links are touched, so both adjustments work from the
        // same record.
        const S s = Courante();
        AjusterNombre(numero, RD::GenreClasse, s.NombreClasses);
        AjusterNombre(numero, RD::GenreGroupe, s.NombreGroupes);
        Unite().AllerA(numero);
      },
      corriger, signaler);
}

// At least one relation linked, mended by linking those of its values.
bool RegleRelations(bool corriger, bool signaler) {
  const std::uint32_t numero = Unite().NumeroCourant();
  return Unite().VerifierRegle(
      "Aucune RelationMatiereMEF n'est attachée à la strcuture prévisionnelle", {0},
      [] { return RS::NombreDeRelationsMatiereMEFDeLaStructurePRVCourante() != 0; },
      [numero] {
        // The linking step works on other tables and may move this one, hence the return to the
        // structure afterwards.
        RS::RattacherRelationsMatiereMEFALaStructurePRVCourante();
        Unite().AllerA(numero);
      },
      corriger, signaler);
}

// The rules run in order and the first failure ends the check. The level rule is given no mending
// step, so a structure failing it does not reach the link rules.
bool VerifierAutres(bool corriger, bool signaler) {
  TUniteTable& u = Unite();
  const TEnsembleChamps champs{0};
  // The sub-subject falls back on the subject.
  if (!u.VerifierRegle(
          "NumeroSousMatiere incorrect pour la structurePRV ", champs,
          [] { return MatiereValide(Courante().SousMatiere); },
          [] { ModifierSousMatiereStructurePRVCourante(Courante().Matiere); }, corriger, signaler))
    return false;
  if (!u.VerifierRegle("Cohérence niveau incorrecte pour la structurePRV ", champs, &NiveauCoherent,
                       {}, corriger, signaler))
    return false;
  return RegleNombreDeLiens(corriger, signaler) && RegleRelations(corriger, signaler);
}

// Files before version 12 hold a split flag where the kind now stands.
bool LireDrapeauDedoublee(const std::uint8_t* f, std::uint32_t decalage, S& s) {
  // A flag can only tell split from whole class, so no reduced structure comes from these files.
  // It replaces whatever the layout put in GenreDuree.
  s.GenreDuree = f[decalage] != 0 ? GenreDedoublee : GenreClasse;
  // Layouts without a discipline or a sub-subject leave them at 0. Both belong to the key and must
  // name something, so the default discipline and the subject itself take their place.
  if (s.Discipline == 0) s.Discipline = UniteTable::NumeroParDefautFaitDe("DISCIPLINE");
  if (s.SousMatiere == 0) s.SousMatiere = s.Matiere;
  return true;
}

TDescriptionTable Description() {
  TDescripteur<S> t(NomTable, CodeTable, "StructurePRV", "StructurePRV", "la structurePRV");
  t.MotsCommandes("STRUCTURESPRV", WinTraitement::TGenreMot::Feminin);
  // Deleting a level only empties the field, since a structure may have none. Deleting the subject
  // or sub-subject deletes the structure, and a discipline or weighting falls back on the default.
  t.Reference(&S::Niveau, "NumeroNiveau", "NIVEAU",
              {.PeutEtreVide = true,
               .Champ = ChampNiveau,
               .Suppression = TSuppression::Vider,
               .ChampsDescription = {3}});
  t.Reference(&S::Matiere, "NumeroMatiere", "MATIERE",
              {.SansParDefaut = true,
               .Suppression = TSuppression::Supprimer,
               .ChampsDescription = {}});
  // Checked by the table's own rule, which falls back on the subject.
  t.Reference(&S::SousMatiere, "NumeroSousMatiere", "MATIERE",
              {.SansParDefaut = true,
               .NonVerifiee = true,
               .Suppression = TSuppression::Supprimer,
               .ChampsDescription = {}});
  t.Reference(&S::Discipline, "NumeroDiscipline", "DISCIPLINE",
              {.Champ = ChampDiscipline,
               .Suppression = TSuppression::RetablirParDefaut,
               .ChampsDescription = {}});
  t.Reference(&S::Ponderation, "NumeroPonderation", "PONDERATION",
              {.Champ = ChampPonderation,
               .Suppression = TSuppression::RetablirParDefaut,
               .ChampsDescription = {}});
  // A level the structure's subject is taught at in none of its formations
  // would break the level coherence, which nothing can mend: refused.
  const auto niveau = [](const void* article, const void* v) {
    // 0 takes the level away and is accepted without the coherence test.
    const std::uint32_t n = *static_cast<const std::uint32_t*>(v);
    return n == 0 || (WinNiveau::Unite().Existe(n) &&
                      NiveauCoherentPour(static_cast<const S*>(article)->Matiere, n));
  };
  const auto matiere = [](const void*, const void* v) {
    return MatiereValide(*static_cast<const std::uint32_t*>(v));
  };
  // Builds a test for the table named. The inner function keeps only the pointer to the name, so
  // the name must outlive the description, as the string literals used below do.
  const auto existe = [](const char* table) {
    return [table](const void*, const void* v) {
      return UniteTable::ExisteDans(table, *static_cast<const std::uint32_t*>(v));
    };
  };
  t.Modificateur(ChampNiveau, &S::Niveau, TOptionsModificateur{.Mot = "NIVEAU", .Admettre = niveau})
      .Modificateur(ChampMatiere, &S::Matiere,
                    TOptionsModificateur{.Mot = "MATIERE", .Admettre = matiere})
      .Modificateur(ChampSousMatiere, &S::SousMatiere,
                    TOptionsModificateur{.Mot = "SOUSMATIERE", .Admettre = matiere})
      .Modificateur(ChampDiscipline, &S::Discipline,
                    TOptionsModificateur{.Mot = "DISCIPLINE", .Admettre = existe("DISCIPLINE")})
      .Modificateur(ChampPonderation, &S::Ponderation,
                    TOptionsModificateur{.Mot = "PONDERATION", .Admettre = existe("PONDERATION")})
      .Modificateur(ChampNombreClasses, &S::NombreClasses,
                    TOptionsModificateur{.Mot = "NOMBRECLASSES"})
      .Modificateur(ChampNombreGroupes, &S::NombreGroupes,
                    TOptionsModificateur{.Mot = "NOMBREGROUPES"})
      .Modificateur(ChampModalite, &S::Modalite, TOptionsModificateur{.Mot = "MODALITE"});
  // One list of offsets serves both current-format layouts: 42 bytes of fields, then two zero
  // bytes. Moving a field here changes how earlier versions are read too.
  const auto courante = [](TDescripteur<S>& d) -> TDescripteur<S>& {
    return d.Champ(&S::Ident, 0)
        .Champ(&S::Niveau, 4)
        .Champ(&S::Matiere, 8)
        .Champ(&S::SousMatiere, 12)
        .Champ(&S::Discipline, 16)
        .Champ(&S::Ponderation, 20)
        .Champ(&S::DureeMEF, 24)
        .Champ(&S::EffectifReel, 28)
        .Champ(&S::NombreClasses, 32)
        .Champ(&S::NombreGroupes, 36)
        .Champ(&S::GenreDuree, 40)
        .Champ(&S::Modalite, 41)
        .Zeros(42, 2);
  };
  courante(t.Disposition(TailleFichier));
  // The offsets are the same before version 12; only the meaning of byte 40 differs, so it is
  // decoded again as a flag.
  courante(t.Disposition(TailleFichier, AvantVersion(12)))
      .ApresDecodage([](const std::uint8_t* f, S& s) { return LireDrapeauDedoublee(f, 40, s); });
  // Old-format files: the oldest layout has no weighting (the default one).
  t.DispositionAncienFormat(24, AvantVersion(8, 5))
      .Correspondance(&S::Niveau, 0, TCopieAbsente::Refuser)
      .Correspondance(&S::Matiere, 4, TCopieAbsente::Refuser)
      .Champ(&S::DureeMEF, 8)
      .Champ(&S::EffectifReel, 12)
      .ApresDecodage([](const std::uint8_t* f, S& s) {
        // The discipline is still 0 at this point and receives the default in the flag reading;
        // TerminerLectureStructuresPRVAncienFormat looks for a better one later.
        s.Ponderation = UniteTable::NumeroParDefautFaitDe("PONDERATION");
        return LireDrapeauDedoublee(f, 20, s);
      });
  // From 8.5 the weighting and the counts; from 9 the sub-subject after the
  // subject, the other fields four bytes further.
  for (const bool sousMatiere : {false, true}) {
    // The shift applies to what follows the subject: without a sub-subject the record has 32
    // bytes, minutes at 12, flag at 28 and modality at 29; with it, 36 bytes and 16, 32 and 33.
    const std::uint32_t d = sousMatiere ? 4 : 0;
    t.DispositionAncienFormat(32 + d, sousMatiere ? AvantVersion(10) : AvantVersion(9))
        .Correspondance(&S::Niveau, 0, TCopieAbsente::Refuser)
        .Correspondance(&S::Matiere, 4, TCopieAbsente::Refuser);
    // When this is not read, the sub-subject stays 0 and the flag reading copies the subject into
    // it.
    if (sousMatiere) t.Correspondance(&S::SousMatiere, 8, TCopieAbsente::Refuser);
    t.Correspondance(&S::Ponderation, 8 + d, TCopieAbsente::Refuser)
        .Champ(&S::DureeMEF, 12 + d)
        .Champ(&S::EffectifReel, 16 + d)
        .Champ(&S::NombreClasses, 20 + d)
        .Champ(&S::NombreGroupes, 24 + d)
        .Champ(&S::Modalite, 29 + d)
        .ApresDecodage([d](const std::uint8_t* f, S& s) { return LireDrapeauDedoublee(f, 28 + d, s); });
  }
  using Comparai::ComparaisonCardinaux;
  using Comparai::ComparaisonCaracteres;
  // The eight values identify a structure, so a new field that tells structures apart must be
  // added both here and in Remplir. The level comes first, which lets the walk over a level use
  // this index.
  t.Index(IndexCle, true)
      .Segment(&S::Niveau, ComparaisonCardinaux)
      .Segment(&S::Matiere, ComparaisonCardinaux)
      .Segment(&S::Modalite, ComparaisonCaracteres)
      .Segment(&S::SousMatiere, ComparaisonCardinaux)
      .Segment(&S::Discipline, ComparaisonCardinaux)
      .Segment(&S::GenreDuree, ComparaisonCaracteres)
      .Segment(&S::DureeMEF, ComparaisonCardinaux)
      .Segment(&S::Ponderation, ComparaisonCardinaux);
  // The subject is only the second segment of the key, so walking by subject needs an index of its
  // own.
  t.Index(IndexMatiere, false).Segment(&S::Matiere, ComparaisonCardinaux);
  t.Decrire(3, "Niveau", &S::Niveau)
      .Decrire(4, "Matiere", &S::Matiere)
      .Decrire(5, "SousMatiere", &S::SousMatiere)
      .Decrire(6, "Discipline", &S::Discipline)
      .Decrire(7, "Ponderation", &S::Ponderation)
      .Decrire(8, "DureeMEF", &S::DureeMEF)
      .Decrire(9, "EffectifReel", &S::EffectifReel)
      .Decrire(10, "NombreClasses", &S::NombreClasses)
      .Decrire(11, "NombreGroupes", &S::NombreGroupes)
      .DecrireTexte(12, "GenreDuree",
                    [](const S& s) {
                      std::string texte;
                      WinParametre::NomGenreDuree(s.GenreDuree, texte);
                      return texte;
                    })
      .DecrireTexte(13, "Modalite", [](const S& s) { return TexteModalite(s.Modalite); });
  // A new record starts on the default discipline, so that its reference is not left empty before
  // the caller fills it.
  t.D.Initialiser = [](void* a) {
    static_cast<S*>(a)->Discipline = UniteTable::NumeroParDefautDe("DISCIPLINE");
  };
  // A structure goes with its class and group disciplines, then its links
  // to the relations.
  t.Cascade(std::string(RD::NomTable).append(".NumeroStructure"))
      .Cascade(std::string(RS::NomTable).append(".NumeroStructure"));
  t.D.VerifierAutres = &VerifierAutres;
  return std::move(t).Description();
}

// For the fields that start no index: the whole table is walked and the action runs only on
// records that pass the filter.
bool ParcourirFiltre(const std::function<bool(const S&)>& filtre,
                     const std::function<bool()>& action) {
  return Unite().Parcourir(0, action, [&] { return filtre(Courante()); });
}

}  // namespace

// Besides adding missing links, this deletes those beyond the count. An unknown structure is
// ignored.
void CompleterLiensDisciplineStructurePRV(std::uint32_t structure, std::uint8_t genre) {
  S s{};
  if (!Unite().CopierArticle(structure, &s)) return;
  AjusterNombre(structure, genre, genre == RD::GenreClasse ? s.NombreClasses : s.NombreGroupes);
}

// Built at the first call, so the description exists whenever another part of the program asks for
// the table, whatever the order of initialisation.
TTableDe<TStructurePRV>& Unite() {
  static TTableDe<TStructurePRV> unite(Description());
  return unite;
}

bool CreerStructurePRV(std::uint32_t niveau, std::uint32_t matiere, std::uint32_t sousMatiere,
                       std::uint32_t discipline, std::uint32_t ponderation, std::uint32_t dureeMEF,
                       std::uint8_t genreDuree, std::uint8_t modalite) {
  // Level 0 is allowed and means none; the other references must exist. The kind, modality and
  // minutes are taken as given.
  if ((niveau != 0 && !WinNiveau::Unite().Existe(niveau)) || !MatiereValide(matiere) ||
      !MatiereValide(sousMatiere) || !WinDiscipline::Unite().Existe(discipline) ||
      !WinPonderation::Unite().Existe(ponderation))
    return false;
  return Unite().Creer([&](void* a) {
    S& s = *static_cast<S*>(a);
    s.Niveau = niveau;
    s.Matiere = matiere;
    s.SousMatiere = sousMatiere;
    s.Discipline = discipline;
    s.Ponderation = ponderation;
    s.DureeMEF = dureeMEF;
    s.GenreDuree = genreDuree;
    s.Modalite = modalite;
  });
}

// Made to be passed to a walk: answering false lets the walk go on to the next structure.
bool SupprimerStructurePRVAction() {
  SupprimerStructurePRVCourante(false);
  return false;
}

bool SupprimerStructurePRV(std::uint32_t numero) {
  TGardePosition garde(Unite());
  return SupprimerStructurePRV(numero, false);
}

bool ModifierNombreClassesEtMettreAJourStructurePRVCourante(std::uint32_t nombre, bool* change) {
  // The count has to be stored first, because the update reads it back from the record. If the
  // change is refused, the links are left as they were.
  if (!ModifierNombreClassesStructurePRVCourante(nombre)) return false;
  MettreAJourRelationsDisciplineStructurePRVCourante(change);
  return true;
}

bool ModifierNombreGroupesEtMettreAJourStructurePRVCourante(std::uint32_t nombre) {
  if (!ModifierNombreGroupesStructurePRVCourante(nombre)) return false;
  // With no `change` to report to, the update remakes the class links even when their number
  // already matches the level.
  MettreAJourRelationsDisciplineStructurePRVCourante(nullptr);
  return true;
}

void MettreAJourRelationsDisciplineStructurePRVCourante(bool* change) {
  if (change) *change = false;
  const std::uint32_t structure = Unite().NumeroCourant();
  if (structure == 0) return;
  // The copy fixes the wanted counts for the whole update, whatever the link operations do to the
  // current record.
  const S s = Courante();
  TGardePosition garde(Unite());
  TGardePosition gardeMatiere(WinMatiere::Unite());
  TGardePosition gardeRelation(RM::Unite());
  AjusterNombre(structure, RD::GenreGroupe, s.NombreGroupes);
  // Three numbers decide what follows: the classes of the level, the class links now present (c)
  // and the count wanted. As many links as the level has classes are taken to name those classes.
  const std::uint32_t niveauN = s.Niveau != 0 ? WinClasse::NombreDeClassesDuNiveau(s.Niveau) : 0;
  const std::vector<std::uint32_t> liens = RD::LiensDuGenre(structure, RD::GenreClasse);
  const std::uint32_t c = static_cast<std::uint32_t>(liens.size());
  const bool uniforme = Uniforme(liens);
  // The count no longer covers the level. For a level of 4 classes with 4 links of one discipline,
  // asking for 3 makes three new links on the default class and reports a change. With any other
  // number of links, only the difference is added or deleted.
  if (uniforme && s.NombreClasses != niveauN) {
    if (c == niveauN) {
      Recreer(structure, RD::GenreClasse, s.NombreClasses, {});
      if (change) *change = true;
    } else {
      AjusterNombre(structure, RD::GenreClasse, s.NombreClasses);
    }
  } else if (uniforme) {
    // The count equals the level's number of classes, so each class gets its own link: going from
    // 3 to 4 in a level of 4 gives four links naming the four classes. When the links already
    // number 4 and the caller asked for `change`, they are kept as they are.
    if (!(c == niveauN && change)) {
      TArrayOfCardinal classes;
      WinClasse::ClassesDuNiveau(s.Niveau, &classes);
      std::vector<std::uint32_t> v;
      for (int i = 0; i < classes.NombreElements(); ++i) v.push_back(classes.Element(i));
      // A level without classes gives an empty list; with a count of 0 this deletes the class
      // links and makes none.
      if (v.empty())
        Recreer(structure, RD::GenreClasse, 0, {});
      else
        Recreer(structure, RD::GenreClasse, 0, v);
    }
  } else if (s.NombreClasses == niveauN) {
    // The disciplines differ from link to link, so the links are not remade, which would give them
    // all the first relation's discipline. Only the number is adjusted.
    AjusterNombre(structure, RD::GenreClasse, s.NombreClasses);
  } else {
    // Mixed disciplines and a count that does not cover the level: the links keep their
    // disciplines but lose their classes, which go back to the default before the number is
    // adjusted.
    const std::uint32_t parDefaut = WinClasse::Unite().NumeroParDefaut();
    for (const std::uint32_t n : liens)
      RD::Unite().AppliquerA(n, [&] {
        return RD::ModifierClasseRelationDisciplineStructurePRVCourante(parDefaut);
      });
    AjusterNombre(structure, RD::GenreClasse, s.NombreClasses);
    if (change) *change = true;
  }
}

// On success the structure found becomes the current one, and callers rely on this.
bool ChercherStructurePRVDeLaRelationMatiereMEFCourante(std::uint8_t genre) {
  TValeurs v;
  if (!ValeursDeLaRelationCourante(genre, v)) return false;
  return Unite().AllerALaCle(IndexCle, [&](S& s) { Remplir(s, v); });
}

bool CreerStructurePRVDeLaRelationMatiereMEFCourante(std::uint8_t genre) {
  TValeurs v;
  // A null level is refused here although CreerStructurePRV accepts it: a structure made from a
  // relation must belong to a level.
  if (!ValeursDeLaRelationCourante(genre, v) || v.Niveau == 0) return false;
  TGardePosition garde(RM::Unite());
  // A reduced kind without minutes is stored as a whole-class one. The attaching function does not
  // get here in that case, as it turns away 0 minutes first.
  if (v.Genre == GenreReduite && v.Duree == 0) v.Genre = GenreClasse;
  return CreerStructurePRV(v.Niveau, v.Matiere, v.SousMatiere, v.Discipline, v.Ponderation, v.Duree,
                           v.Genre, v.Modalite);
}

bool PrendreValeursRelationMatiereMEFCourante(std::uint32_t structure) {
  S s{};
  if (!Unite().CopierArticle(structure, &s)) return false;
  TValeurs v;
  // The kind is the structure's own. Level, discipline and minutes are not taken over from the
  // relation; only the four fields set below are.
  if (!ValeursDeLaRelationCourante(s.GenreDuree, v)) return false;
  {
    // The key of the new values must be free.
    TGardePosition garde(Unite());
    S cle = s;
    cle.Matiere = v.Matiere;
    cle.SousMatiere = v.SousMatiere;
    cle.Ponderation = v.Ponderation;
    cle.Modalite = v.Modalite;
    // If the key exists, either this structure already has the values, and the answer is true with
    // nothing to change, or another one holds them, and the answer is false. The current number is
    // read before the guard goes out of scope.
    if (Unite().AllerALaCle(IndexCle, [&](S& k) { k = cle; })) return Unite().NumeroCourant() == structure;
  }
  TGardePosition garde(Unite());
  if (!Unite().AllerA(structure)) return false;
  return ModifierMatiereStructurePRVCourante(v.Matiere) && ModifierSousMatiereStructurePRVCourante(v.SousMatiere) &&
         ModifierPonderationStructurePRVCourante(v.Ponderation) && ModifierModaliteStructurePRVCourante(v.Modalite);
}

std::uint32_t DureeDuGenreRelationMatiereMEFCourante(std::uint8_t genre) {
  const std::uint32_t n = RM::Unite().NumeroCourant();
  TRel r{};
  if (n == 0 || !RM::Unite().CopierArticle(n, &r)) return 0;
  return DureeDuGenre(r, genre);
}

bool RattacherRelationMatiereMEFCouranteAStructurePRV(std::uint8_t genre) {
  const std::uint32_t relation = RM::Unite().NumeroCourant();
  // No minutes of this kind means no structure of this kind, and none is created.
  if (relation == 0 || DureeDuGenreRelationMatiereMEFCourante(genre) == 0) return false;
  // Either step must leave the structure current, because the link below is made with the current
  // number.
  if (!ChercherStructurePRVDeLaRelationMatiereMEFCourante(genre) &&
      !CreerStructurePRVDeLaRelationMatiereMEFCourante(genre))
    return false;
  return RS::CreerRelationStructureMatiereMEF(Unite().NumeroCourant(), relation);
}

// The kinds are tried independently and a refusal does not stop the others: a relation with 60
// whole-class minutes, 30 split and 0 reduced is attached to two structures.
void RattacherRelationMatiereMEFCouranteAuxStructuresPRV() {
  for (std::uint8_t genre : {GenreClasse, GenreDedoublee, GenreReduite})
    RattacherRelationMatiereMEFCouranteAStructurePRV(genre);
}

void ConstruireStructures() { CreerStructuresPRV(); }

void CreerStructuresPRV() {
  TGardePosition gardeMEF(WinMEF::Unite());
  TGardePosition gardeRelation(RM::Unite());
  const TVueTable<TMEF> mefs = WinMEF::Unite().Vue();
  // The formations are listed before any work is done on them, so that looking up and creating
  // structures cannot disturb the walk. Those without a level are left out, as no structure could
  // be made from their relations.
  std::vector<std::uint32_t> avecNiveau;
  WinMEF::Unite().Parcourir(0, [&] {
    if (WinMEF::Unite().Tampon()->Niveau != 0) avecNiveau.push_back(WinMEF::Unite().NumeroCourant());
    return false;
  });
  for (const std::uint32_t mef : avecNiveau)
    RM::ParcourirRelationsMatiereMEFDuMEF(mef, [] {
      const TRel r = *RM::Unite().Tampon();
      const std::uint32_t n = RM::Unite().NumeroCourant();
      // A mother with daughters stands through them.
      if (!r.Desactivee &&
          (r.RelationMatiereMEF != n ||
           WinRelationRelationsMatiereMEF::NombreDeFillesDeLaRelationMatiereMEF(n) == 0))
        RattacherRelationMatiereMEFCouranteAuxStructuresPRV();
      return false;
    });
  (void)mefs;
}

// Redoes the links of the current relation after its values have changed. A relation switched off,
// or a mother with daughters, is left untouched, as the bulk creation skips it too. The answer is
// always false, so a walk goes on.
bool RefaireStructuresRelationMatiereMEFAction() {
  const std::uint32_t n = RM::Unite().NumeroCourant();
  if (n == 0) return false;
  const TRel r = *RM::Unite().Tampon();
  if (r.Desactivee ||
      (r.RelationMatiereMEF == n &&
       WinRelationRelationsMatiereMEF::NombreDeFillesDeLaRelationMatiereMEF(n) != 0))
    return false;
  RS::DetacherRelationMatiereMEFCouranteDesStructuresPRV();
  // Detaching may move the relation table, and attaching works on the current relation, so it is
  // made current again first.
  if (RM::Unite().AllerA(n)) RattacherRelationMatiereMEFCouranteAuxStructuresPRV();
  return false;
}

std::uint32_t EffectifRelationsStructurePRVCourante() {
  const std::uint8_t genre = Courante().GenreDuree;
  std::uint32_t total = 0;
  RS::ParcourirRelationsMatiereMEFDeLaStructurePRVCourante([&] {
    const TRel& r = *RM::Unite().Tampon();
    // Only relations with minutes of the structure's kind count: headcounts of 24 and 18 with
    // minutes and 30 without give 42.
    if (DureeDuGenre(r, genre) != 0) total += r.Effectif;
    return false;
  });
  return total;
}

std::uint32_t EffectifParClasseMinimumStructurePRVCourante() {
  // Returned as it is when the structure has no formation, so callers must test for SansMinimum
  // before using the result as a headcount.
  std::uint32_t minimum = SansMinimum;
  RS::ParcourirMEFDeLaStructurePRVCourante([&] {
    const std::int32_t e = WinMEF::Unite().Tampon()->EffectifParClasse;
    // The comparison is unsigned: a negative value such as -1 becomes 4294967295 and cannot lower
    // the minimum, whereas 0 brings it to 0.
    minimum = std::min(minimum, static_cast<std::uint32_t>(e));
    return false;
  });
  return minimum;
}

std::uint32_t EffectifParGroupeMinimumStructurePRVCourante() {
  std::uint32_t minimum = SansMinimum;
  RS::ParcourirRelationsMatiereMEFDeLaStructurePRVCourante([&] {
    minimum = std::min(minimum, RM::Unite().Tampon()->EffectifParGroupe);
    return false;
  });
  return minimum;
}

// Needs both a current subject and a current structure: the old discipline is replaced in the
// structure by the one the subject now has.
bool ChangerDisciplineMatiereAction(std::uint32_t ancienne) {
  const std::uint32_t matiere = WinMatiere::Unite().NumeroCourant();
  if (matiere == 0) return false;
  RD::ChangerDisciplineStructurePRVCourante(ancienne, WinMatiere::DisciplineMatiere(matiere));
  return false;
}

bool ParcourirStructuresPRVDuNiveau(std::uint32_t niveau, const std::function<bool()>& action) {
  // The first function sets where the walk starts in the index, the second ends it at the first
  // structure of another level.
  return Unite().ParcourirLaCle(
      IndexCle, [&](S& s) { s.Niveau = niveau; }, [&](const S& s) { return s.Niveau == niveau; },
      action);
}

bool ParcourirStructuresPRVDeLaMatiere(std::uint32_t matiere, const std::function<bool()>& action) {
  return Unite().ParcourirLaCle(
      IndexMatiere, [&](S& s) { s.Matiere = matiere; },
      [&](const S& s) { return s.Matiere == matiere; }, action);
}

bool ParcourirStructuresPRVDeLaSousMatiere(std::uint32_t matiere,
                                           const std::function<bool()>& action) {
  return ParcourirFiltre([&](const S& s) { return s.SousMatiere == matiere; }, action);
}

bool ParcourirStructuresPRVDeLaDiscipline(std::uint32_t discipline,
                                          const std::function<bool()>& action) {
  return ParcourirFiltre([&](const S& s) { return s.Discipline == discipline; }, action);
}

bool ParcourirStructuresPRVDeLaPonderation(std::uint32_t ponderation,
                                           const std::function<bool()>& action) {
  return ParcourirFiltre([&](const S& s) { return s.Ponderation == ponderation; }, action);
}

std::string TexteGenreDureeStructurePRVCourante() {
  std::string texte;
  // Without a current record the buffer is not read and the text stays empty.
  if (Unite().NumeroCourant() != 0) WinParametre::NomGenreDuree(Courante().GenreDuree, texte);
  return texte;
}

std::string TexteModaliteStructurePRVCourante() {
  return Unite().NumeroCourant() != 0 ? TexteModalite(Courante().Modalite) : std::string();
}

namespace {

// One rule on every structure, in record order, with its correction.
bool SurChaqueStructure(const std::function<bool()>& regle) {
  // The numbers are collected first because a mending step may move the table or change records. A
  // structure that can no longer be reached is skipped without counting as a failure, and one
  // failure does not stop the others from being checked.
  std::vector<std::uint32_t> structures;
  Unite().Parcourir(0, [&] {
    structures.push_back(Unite().NumeroCourant());
    return false;
  });
  bool tout = true;
  TGardePosition garde(Unite());
  for (const std::uint32_t n : structures)
    if (Unite().AllerA(n) && !regle()) tout = false;
  return tout;
}

}  // namespace

bool VerifierNombreRelationsDisciplineStructuresPRV(bool corriger, bool signaler) {
  return SurChaqueStructure([&] { return RegleNombreDeLiens(corriger, signaler); });
}

bool VerifierRelationsMatiereMEFStructuresPRV(bool corriger, bool signaler) {
  return SurChaqueStructure([&] { return RegleRelations(corriger, signaler); });
}

// Gives each structure a discipline, from the closest source to the most general: its links, its
// relations, its subject, then the default. The links and relations must already be read, or the
// first two sources are empty.
void TerminerLectureStructuresPRVAncienFormat() {
  SurChaqueStructure([] {
    const std::uint32_t numero = Unite().NumeroCourant();
    std::vector<std::uint32_t> disciplines;
    RD::ParcourirRelationsDisciplineDeLaStructurePRV(numero, [&] {
      disciplines.push_back(RD::Unite().Tampon()->Discipline);
      return false;
    });
    // 0 stands for no agreement: {7, 7} gives 7, while {7, 9} and an empty list give 0 and send
    // the search to the next source.
    const auto commune = [](const std::vector<std::uint32_t>& v) -> std::uint32_t {
      if (v.empty()) return 0;
      return std::all_of(v.begin(), v.end(), [&](std::uint32_t d) { return d == v.front(); })
                 ? v.front()
                 : 0;
    };
    std::uint32_t discipline = commune(disciplines);
    if (discipline == 0) {
      disciplines.clear();
      RS::ParcourirRelationsMatiereMEFDeLaStructurePRV(numero, [&] {
        disciplines.push_back(RM::Unite().Tampon()->Discipline);
        return false;
      });
      discipline = commune(disciplines);
    }
    // The walks above may have moved the table, and the record is about to be read and written
    // through the current buffer.
    Unite().AllerA(numero);
    if (discipline == 0) {
      const std::uint32_t matiere = Courante().Matiere;
      if (WinMatiere::Unite().Existe(matiere)) discipline = WinMatiere::DisciplineMatiere(matiere);
    }
    if (discipline == 0 || !WinDiscipline::Unite().Existe(discipline))
      discipline = WinDiscipline::Unite().NumeroParDefaut();
    // Written straight into the buffer and then saved, without the field's modifier, so the checks
    // are made just above: the discipline exists or is the default.
    Courante().Discipline = discipline;
    Xi::Modifier(Unite().Handle());
    return true;
  });
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinStructurePRV
