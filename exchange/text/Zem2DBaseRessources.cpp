// The files of the resources and their relations: teachers, groups,
// classes, partitions, parts, rooms, the subject constraints of classes, the
// old relations between resources, the teachers' subjects, levels and
// incompatibilities, and their absences. Their IDENT values are what every
// other file refers to these resources by (RangRessource). A restricted run
// keeps only the current establishment's groups, classes, partitions, parts
// and constraints, their positions still counted over every record.

#include "exchange/text/Zem2DBase.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinRelat.h"
#include "model/relations/WinSite.h"
#include "model/relations/WinStatut.h"
#include "model/relations/WinMotifAbsence.h"
#include "model/resources/WinAbsence.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinInfosProfesseur.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinNiveau.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinRessource.h"
#include "model/resources/WinSalle.h"
#include "model/services/WinRelationProfMatiere.h"
#include "model/services/WinRelationProfNiveau.h"
#include "model/services/WinRelationProfsIncompatibles.h"
#include "store/Xi.h"

namespace zem::Zem2DBase {
namespace {

using F = TFichierDBase;
using G = TGenreRessource;

// The position of a record in index 3 of its table; 0 for no record.
template <class U>
std::uint32_t Position(U& (*unite)(), std::uint32_t numero) {
  // The zero test comes first, so an empty reference does not touch the table, and a table without
  // a handle also gives 0 instead of reaching RangDe. A 0 in a reference column therefore means
  // that no row is referred to.
  return numero == 0 || !unite().Handle() ? 0 : Xi::RangDe(unite().Handle(), numero, 3);
}

// Teachers are numbered through RangRessource, which needs the genre byte as well as the record
// number.
std::uint32_t Prof(std::uint32_t numero) { return RangRessource(OctetDe(G::Professeur), numero); }

// Number 0 and a class that cannot be found both give false, so whatever hangs on such a class
// does not belong to the run.
bool ClasseDuRun(std::uint32_t classe) {
  const TClasse* c = classe ? WinClasse::Unite().Vue().Si(classe) : nullptr;
  return c && c->Etablissement == EtablissementDuRun();
}

// A partition has no establishment of its own; it is judged by its class. A break anywhere in the
// chain from partition to class to establishment gives false.
bool PartitionDuRun(std::uint32_t partition) {
  const TPartition* p = partition ? WinPartition::Unite().Vue().Si(partition) : nullptr;
  return p && ClasseDuRun(p->Classe);
}

// Head counts are asked from WinEffectif and are not read from the record. The number expected is
// the record number, not its position in the index.
std::uint32_t Effectif(G genre, std::uint32_t numero) { return WinEffectif::EffectifRessource(genre, numero); }

// This filler takes both numbers of a teacher: rang, the position written as IDENT, and numero,
// the record number needed to select the teacher and to find the details. It changes the current
// teacher of WinProfesseur and does not put the former one back.
void Professeur(const TProfesseur& r, std::uint32_t rang, std::uint32_t numero, F& f) {
  Nombre(f, "IDENT", rang);
  Nombre(f, "CIVILITE", Position(WinCivilite::Unite, r.Civilite));
  Texte(f, "NOM", r.Nom.vue());
  Texte(f, "PRENOM", r.Prenom.vue());
  Texte(f, "ABREVIAT", r.Abrev.vue());
  Nombre(f, "QUOTITE", r.QuotiteService);
  // The computed values are the current teacher's.
  WinProfesseur::AllerAuProfesseur(numero);
  // This value, DJABS and DECHARGE are read from the current teacher, so the call to
  // AllerAuProfesseur must stay ahead of them all. Without it they would describe whichever
  // teacher was selected before.
  Nombre(f, "AHE", WinProfesseur::AHEProfesseurCourant());
  Texte(f, "NUMIND", r.NumeroIndividu.vue());
  Nombre(f, "DISCIPLINE", Position(WinDiscipline::Unite, r.Discipline));
  Nombre(f, "MH", MinutesDePlaces(r.MaxHeuresParJour));
  Nombre(f, "MHM", MinutesDePlaces(r.MaxHeuresMatin));
  Nombre(f, "MHS", MinutesDePlaces(r.MaxHeuresApresMidi));
  Nombre(f, "JLG", r.JoursLibresGarantis);
  Nombre(f, "DJLG", r.DemiJoursLibresGarantis);
  // The status goes out as text, not as a reference. Nothing is written to STATUT when the teacher
  // has none or when its record is not found.
  if (const TStatut* s = r.Statut ? WinStatut::Unite().Vue().Si(r.Statut) : nullptr)
    Texte(f, "STATUT", s->Libelle.vue());
  Texte(f, "INFOSPROF", r.Infos.vue());
  Nombre(f, "HSMAX", r.MaxHeuresServices);
  Nombre(f, "NBOCCUR", r.NombreDOccurences);
  Nombre(f, "DJABS", WinProfesseur::DemiJourneesAbsenceProfesseurCourant());
  Nombre(f, "REMPLACANT", r.RemplacantPotentiel ? 1 : 0);
  Nombre(f, "DECHARGE", WinProfesseur::DechargeProfesseurCourant());
  Texte(f, "EMAIL", r.EMail.vue());
  Date(f, "DATENAIS", r.DateNaissance);
  Texte(f, "LIEUNAIS", r.LieuNaissance.vue());
  Nombre(f, "ACCEPTESMS", r.AccepteSMS ? 1 : 0);
  // The details record of the teacher, when there is one.
  if (const void* h = WinInfosProfesseur::Unite().Handle()) {
    // The key is zeroed and then given the teacher's number, so no other field of it holds a
    // chance value during the search.
    TInfosProfesseur cle{};
    cle.Professeur = numero;
    Xi::TCurseurXi c(h, WinInfosProfesseur::IndexProfesseur);
    if (c.Chercher(&cle)) {
      const auto& i = *static_cast<const TInfosProfesseur*>(c.Article());
      // The record under the cursor is compared with the teacher again, so that a neighbouring
      // record cannot lend its address or telephone numbers to this one.
      if (i.Professeur == numero) {
        Texte(f, "JEUNEFILLE", i.NomJeuneFille.vue());
        Texte(f, "ADRESSE", i.Adresse.vue());
        Texte(f, "CODEPOSTAL", i.CodePostal.vue());
        // The town is plain text here and has no link with the IDENT of ZEM_VILLE.DBF.
        Texte(f, "VILLE", i.Ville.vue());
        Texte(f, "NUMEROTEL1", i.NumeroTel1.vue());
        Texte(f, "NUMEROTEL2", i.NumeroTel2.vue());
      }
    }
  }
}

// The old relations between resources, in the order of their index 1.
TSourceLignes LignesRelations() {
  // The rows are walked in index 1, so the IDENT of a relation is its position there and not in
  // index 3. The callback receives raw records, and the cast below must match the type that
  // StockRelations holds.
  return LignesDeTable(WinRelat::StockRelations(), 1, [](const void* a, std::uint32_t rang, std::uint32_t, F& f) {
    const auto& r = *static_cast<const TRelationAncienne*>(a);
    Nombre(f, "IDENT", rang);
    // A resource number has a meaning only together with its genre, so both go to RangRessource.
    // The genre is also written as text beside the number, because the number alone does not tell
    // a reader which file to look in.
    Nombre(f, "RESSOURCE1", RangRessource(r.Genre1, r.Ressource1));
    Texte(f, "GENRE1", WinRessource::LibelleTechniqueGenreRessource(GenreDe(r.Genre1)));
    Nombre(f, "RESSOURCE2", RangRessource(r.Genre2, r.Ressource2));
    Texte(f, "GENRE2", WinRessource::LibelleTechniqueGenreRessource(GenreDe(r.Genre2)));
    Nombre(f, "PARTITION", Position(WinPartition::Unite, r.Partition));
  });
}

// Fillers come in two forms: with the rank alone, or with the rank followed by the record number
// for rows that compute something from it. Where a last function is given, it is the test that a
// restricted run applies to each record.
std::vector<TFichierTamrel> ConstruireRessources() {
  std::vector<TFichierTamrel> v;
  v.push_back(FichierDeTable<TProfesseur>(
      "ZEM_PROFESSEUR.DBF",
      {{"IDENT", 'N', 6},      {"CIVILITE", 'N', 6},   {"NOM", 'C', 30},        {"PRENOM", 'C', 16},
       {"ABREVIAT", 'C', 5},   {"QUOTITE", 'N', 6},    {"AHE", 'N', 6},         {"NUMIND", 'C', 10},
       {"DISCIPLINE", 'N', 6}, {"MH", 'N', 10},        {"MHM", 'N', 10},        {"MHS", 'N', 10},
       {"JLG", 'N', 2},        {"DJLG", 'N', 2},       {"STATUT", 'C', 12},     {"INFOSPROF", 'C', 40},
       {"HSMAX", 'N', 10},     {"NBOCCUR", 'N', 5},    {"DJABS", 'N', 2},       {"REMPLACANT", 'N', 1},
       {"DECHARGE", 'N', 6},   {"EMAIL", 'C', 60},     {"DATENAIS", 'D', 8},    {"LIEUNAIS", 'C', 30},
       {"ACCEPTESMS", 'N', 1}, {"JEUNEFILLE", 'C', 30}, {"ADRESSE", 'C', 60},   {"CODEPOSTAL", 'C', 5},
       {"VILLE", 'C', 30},     {"NUMEROTEL1", 'C', 20}, {"NUMEROTEL2", 'C', 20}},
      WinProfesseur::Unite, 3, Professeur));
  v.push_back(FichierDeTable<TGroupe>(
      "ZEM_GROUPE.DBF", {{"IDENT", 'N', 6}, {"NOM", 'C', 16}, {"EFFECTIF", 'N', 4}, {"NIVEAU", 'N', 6}},
      WinGroupe::Unite, 3,
      [](const TGroupe& r, std::uint32_t rang, std::uint32_t n, F& f) {
        // The rank is taken before records are dropped. If the groups at positions 1 and 3 belong
        // to the establishment, their lines carry IDENT 1 and 3, not 1 and 2, so references from
        // other files still match.
        Nombre(f, "IDENT", rang);
        Texte(f, "NOM", r.Nom.vue());
        // The count needs n, the record number; giving it rang would count the members of another
        // group.
        Nombre(f, "EFFECTIF",
               Effectif(G::Groupe, n));
        Nombre(f, "NIVEAU", Position(WinNiveau::Unite, r.Niveau));
      },
      [](const TGroupe&, std::uint32_t n) { return WinGroupe::GroupeDeLEtablissement(n, EtablissementDuRun()); }));
  v.push_back(FichierDeTable<TClasse>(
      "ZEM_CLASSE.DBF",
      {{"IDENT", 'N', 6}, {"NOM", 'C', 16}, {"EFFECTIF", 'N', 3}, {"NIVEAUCP", 'N', 2}, {"PPRINCIP1", 'N', 6},
       {"PPRINCIP2", 'N', 6}, {"MH", 'N', 10}, {"MHM", 'N', 10}, {"MHS", 'N', 10}, {"INFOS", 'C', 40},
       {"NCAL", 'N', 6}, {"NRNE", 'C', 8}},
      WinClasse::Unite, 3,
      [](const TClasse& r, std::uint32_t rang, std::uint32_t n, F& f) {
        Nombre(f, "IDENT", rang);
        Texte(f, "NOM", r.Nom.vue());
        // The head count is computed for the class on each run, like that of groups and parts.
        Nombre(f, "EFFECTIF", Effectif(G::Classe, n));
        Nombre(f, "NIVEAUCP", Position(WinNiveau::Unite, r.Niveau));
        Nombre(f, "PPRINCIP1", Prof(r.ProfPrincipal));
        Nombre(f, "PPRINCIP2", Prof(r.ProfPrincipal2));
        Nombre(f, "MH", MinutesDePlaces(r.MaxHeuresParJour));
        Nombre(f, "MHM", MinutesDePlaces(r.MaxHeuresMatin));
        Nombre(f, "MHS", MinutesDePlaces(r.MaxHeuresApresMidi));
        Texte(f, "INFOS", r.Infos.vue());
        // The calendar number is written as stored and is not turned into a position, unlike the
        // level and the teachers of the same row.
        Nombre(f, "NCAL", r.Calendrier);
        // NRNE is left unwritten when the class has no establishment or when its record cannot be
        // found.
        if (const TEtablissement* e =
                r.Etablissement ? WinEtablissement::Unite().Vue().Si(r.Etablissement) : nullptr)
          Texte(f, "NRNE", e->NumeroRNE.vue());
      },
      [](const TClasse& r, std::uint32_t) { return r.Etablissement == EtablissementDuRun(); }));
  v.push_back(FichierDeTable<TPartition>(
      "ZEM_PARTITION.DBF", {{"IDENT", 'N', 6}, {"NOM", 'C', 12}, {"CLASSE", 'N', 6}}, WinPartition::Unite, 3,
      [](const TPartition& r, std::uint32_t rang, F& f) {
        Nombre(f, "IDENT", rang);
        Texte(f, "NOM", r.Nom.vue());
        // This must be the number written as IDENT in ZEM_CLASSE.DBF, hence the position and not
        // the stored class number.
        Nombre(f, "CLASSE", Position(WinClasse::Unite, r.Classe));
      },
      [](const TPartition& r, std::uint32_t) { return ClasseDuRun(r.Classe); }));
  // A part is kept or dropped through two steps, its partition and then that partition's class, so
  // it follows the same choice as the two files above.
  v.push_back(FichierDeTable<TPartieDeClasse>(
      "ZEM_PARTIE.DBF",
      {{"IDENT", 'N', 6}, {"NOM", 'C', 16}, {"EFFECTIF", 'N', 3}, {"HENS", 'N', 1}, {"PARTITION", 'N', 6}},
      WinPartieDeClasse::Unite, 3,
      [](const TPartieDeClasse& r, std::uint32_t rang, std::uint32_t n, F& f) {
        Nombre(f, "IDENT", rang);
        Texte(f, "NOM", r.Nom.vue());
        Nombre(f, "EFFECTIF",
               Effectif(G::PartieDeClasse, n));
        Nombre(f, "HENS", r.HorsEnseignement ? 1 : 0);
        Nombre(f, "PARTITION", Position(WinPartition::Unite, r.Partition));
      },
      [](const TPartieDeClasse& r, std::uint32_t) { return PartitionDuRun(r.Partition); }));
  v.push_back(FichierDeTable<TSalle>(
      "ZEM_SALLE.DBF",
      {{"IDENT", 'N', 6}, {"NOM", 'C', 15}, {"CAPACITE", 'N', 3}, {"SITE", 'N', 6}, {"NBOCCUR", 'N', 5},
       {"INFOS", 'C', 40}},
      WinSalle::Unite, 3, [](const TSalle& r, std::uint32_t rang, std::uint32_t n, F& f) {
        Nombre(f, "IDENT", rang);
        Texte(f, "NOM", r.Nom.vue());
        // The capacity of a room comes from the same function as the head counts, asked with the
        // room genre.
        Nombre(f, "CAPACITE", Effectif(G::Salle, n));
        Nombre(f, "SITE", Position(WinSite::Unite, r.Site));
        Nombre(f, "NBOCCUR", r.NombreDOccurences);
        Texte(f, "INFOS", r.Infos.vue());
      }));
  v.push_back(FichierDeTable<TContrainteMatiereClasse>(
      "ZEM_CNTMATIERECLASSE.DBF",
      {{"IDENT", 'N', 6}, {"CLASSE", 'N', 6}, {"MATIERE1", 'N', 6}, {"MATIERE2", 'N', 6}, {"INCOMP", 'C', 15}},
      WinContrainteMatiereClasse::Unite, 3,
      [](const TContrainteMatiereClasse& r, std::uint32_t rang, F& f) {
        Nombre(f, "IDENT", rang);
        Nombre(f, "CLASSE", RangRessource(OctetDe(G::Classe), r.Classe));
        Nombre(f, "MATIERE1", Position(WinMatiere::Unite, r.Matiere1));
        Nombre(f, "MATIERE2", Position(WinMatiere::Unite, r.Matiere2));
        // TexteIncompatibilite delivers its result through this string, which is local to the row
        // so that no text passes from one row to the next.
        std::string texte;
        WinContrainteMatiereClasse::TexteIncompatibilite(r.Incompatibilite, texte);
        Texte(f, "INCOMP", texte);
      },
      [](const TContrainteMatiereClasse& r, std::uint32_t) { return ClasseDuRun(r.Classe); }));
  // The relations come from a raw store, so the entry is built by hand with its own row source. It
  // has no filter: a restricted run writes them in full.
  v.push_back({"ZEM_RELATIONRESSOURCE.DBF",
               {{"IDENT", 'N', 6},
                {"RESSOURCE1", 'N', 6},
                {"GENRE1", 'C', 15},
                {"RESSOURCE2", 'N', 6},
                {"GENRE2", 'C', 15},
                {"PARTITION", 'N', 6}},
               LignesRelations});
  v.push_back(FichierDeTable<TRelationProfMatiere>(
      "ZEM_RELATIONPROFMATIERE.DBF",
      {{"IDENT", 'N', 6}, {"PROFESSEUR", 'N', 6}, {"MATIERE", 'N', 6}, {"PRINCIP", 'N', 1}},
      WinRelationProfMatiere::Unite, 3, [](const TRelationProfMatiere& r, std::uint32_t rang, F& f) {
        Nombre(f, "IDENT", rang);
        Nombre(f, "PROFESSEUR", Prof(r.Professeur));
        Nombre(f, "MATIERE", Position(WinMatiere::Unite, r.Matiere));
        // Flags go out as the digits 1 and 0, in a numeric column one digit wide.
        Nombre(f, "PRINCIP", r.MatierePrincipale ? 1 : 0);
      }));
  // This table is walked in index 5, unlike its neighbours, so IDENT here is a position in index
  // 5. Code that looks up one of these rows must use that index too.
  v.push_back(FichierDeTable<TRelationProfNiveau>(
      "ZEM_RELATIONPROFNIVEAU.DBF", {{"IDENT", 'N', 6}, {"PROFESSEUR", 'N', 6}, {"NIVEAU", 'N', 6}},
      WinRelationProfNiveau::Unite, 5, [](const TRelationProfNiveau& r, std::uint32_t rang, F& f) {
        Nombre(f, "IDENT", rang);
        Nombre(f, "PROFESSEUR", Prof(r.Professeur));
        Nombre(f, "NIVEAU", Position(WinNiveau::Unite, r.Niveau));
      }));
  v.push_back(FichierDeTable<TRelationProfsIncompatibles>(
      "ZEM_PROFINCOMPATIBLE.DBF", {{"IDENT", 'N', 6}, {"PROF1", 'N', 6}, {"PROF2", 'N', 6}},
      WinRelationProfsIncompatibles::Unite, 3,
      [](const TRelationProfsIncompatibles& r, std::uint32_t rang, F& f) {
        Nombre(f, "IDENT", rang);
        Nombre(f, "PROF1", Prof(r.Professeur1));
        Nombre(f, "PROF2", Prof(r.Professeur2));
      }));
  v.push_back(FichierDeTable<TAbsence>(
      "ZEM_ABSENCE.DBF",
      {{"IDENT", 'N', 6}, {"PROFESSEUR", 'N', 6}, {"MOTIF", 'N', 6}, {"DEBUT", 'N', 10}, {"FIN", 'N', 10},
       {"REMPLACANT", 'N', 6}, {"MATIERE", 'N', 6}},
      WinAbsence::Unite, 3, [](const TAbsence& r, std::uint32_t rang, F& f) {
        Nombre(f, "IDENT", rang);
        Nombre(f, "PROFESSEUR", Prof(r.Professeur));
        // This is the IDENT of the reason in ZEM_MOTIFDABSENCE.DBF, or 0 when the absence has
        // none.
        Nombre(f, "MOTIF", Position(WinMotifAbsence::Unite, r.Motif));
        // Both ends are stored as places and converted in the same way, so they can be compared
        // with each other in the file.
        Nombre(f, "DEBUT", MinutesDePlaces(r.PlaceDebut));
        Nombre(f, "FIN", MinutesDePlaces(r.PlaceFin));
        // A negative replacement (none chosen yet) is written as stored.
        const auto remplacant = static_cast<std::int32_t>(r.Remplacant);
        // The stored value is unsigned and is read as signed to find the negative case: 4294967295
        // becomes -1 and is written as -1. Widening the other branch to 64 bits makes the whole
        // expression signed; with an unsigned 32-bit result, -1 would turn back into 4294967295.
        // Other values become the position of the replacing teacher.
        Nombre(f, "REMPLACANT", remplacant < 0 ? remplacant : std::int64_t{Prof(r.Remplacant)});
        Nombre(f, "MATIERE", Position(WinMatiere::Unite, r.Matiere));
      }));
  return v;
}

}  // namespace

// As with the reference lists, the descriptions are built once, on first use, and callers share
// the same vector by reference.
const std::vector<TFichierTamrel>& FichiersRessources() {
  static const std::vector<TFichierTamrel> fichiers = ConstruireRessources();
  return fichiers;
}

}  // namespace zem::Zem2DBase
