/*
 * Converts the generic relation records of an old base into the current model. The step that
 * Initialiser registers runs the reading loop: fixed-size records come from the stream, are
 * decoded into one layout whatever the file's version, then applied. Applying chooses by the genre
 * of the first end: a record with equal ends may set an extraction flag, others may become links,
 * and the decoded record then goes to the WinRelat store. The numbers read are those of the old
 * base, so they pass through WinTranslation before a table is touched. The counts of a reading
 * gather in one shared variable.
 */
#include "model/relations/WinRelationsAnciennes.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/WinTranslation.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinOldSections.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationPartiesDeClasse.h"
#include "model/relations/WinRelationSalles.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinRessource.h"
#include "model/resources/WinSalle.h"
#include "store/WinOldFichier.h"
#include "store/WinOldVe.h"
#include "store/Xi.h"

namespace zem::WinRelationsAnciennes {

namespace {

namespace GC = WinRelationGroupeComposante;
namespace PC = WinRelationPartiesDeClasse;
namespace RS = WinRelationSalles;

TBilanLecture Bilan;

std::uint32_t Lire32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// A short string of the file (length byte, then its characters) cut to 30.
ShortString<30> LireTexte(const std::uint8_t* p, std::size_t place) {
  // The place includes the length byte: with place 17, a length byte of 25 is cut to 16
  // characters.
  const std::size_t n = std::min<std::size_t>({p[0], place - 1, 30});
  return ShortString<30>(std::string(reinterpret_cast<const char*>(p + 1), n));
}

// Genres 0 to 4 have a unit; the test comes before the cast because the genre is a raw byte of the
// file.
TUniteTable* UniteDuGenre(std::uint8_t genre) {
  return genre < 5 ? WinRessource::UniteRessource(static_cast<TGenreRessource>(genre)) : nullptr;
}

// The copy, in the base being built, of an old resource of that genre.
bool TraduireRef(std::uint8_t genre, std::uint32_t& reference) {
  TUniteTable* u = UniteDuGenre(genre);
  if (!u || !u->Handle()) return false;
  return WinTranslation::TraduireReference(reference, u->Handle());
}

// Compares the old numbers as read; the genre counts too, since the same number under two genres
// means two resources.
bool EstExtraction(const TRelationAncienne& r) {
  return r.Genre1 == r.Genre2 && r.Ressource1 == r.Ressource2;
}

// The extraction flag of the copy of an extraction record's resource; the
// default resource (and the undesignated teacher) keeps its own, and the
// record is written only when the flag changes.
void AppliquerExtraction(const TRelationAncienne& r) {
  // The translation writes into its argument, and the record is stored later with its old numbers,
  // so a copy is translated.
  std::uint32_t copie = r.Ressource1;
  if (!EstExtraction(r) || !TraduireRef(r.Genre1, copie)) return;
  TUniteTable* u = UniteDuGenre(r.Genre1);
  const std::int32_t champ = u ? u->Description().ChampExtraction : -1;
  if (champ < 0) return;
  TGardePosition garde(*u);
  if (!u->AllerA(copie)) return;
  const auto genre = static_cast<TGenreRessource>(r.Genre1);
  if (WinRessource::EstRessourceParDefaut(genre, true)) return;
  auto* a = static_cast<std::uint8_t*>(u->Handle());
  // A non-zero flag becomes 1, so that the comparison below does not take 255 and 1 for a change.
  const std::uint8_t valeur = r.Drapeau != 0 ? 1 : 0;
  if (a[champ] == valeur) return;
  a[champ] = valeur;
  Xi::Modifier(u->Handle());
}

// Both ends of a link translated; a reference without translation leaves
// the link out, counted.
bool TraduireLien(const TRelationAncienne& r, std::uint32_t& premier, std::uint32_t& second,
                  TBilanLecture& bilan) {
  premier = r.Ressource1;
  second = r.Ressource2;
  // The second end is not tried once the first has failed, so a record is counted once at most. On
  // false, the two outputs must not be used.
  if (TraduireRef(r.Genre1, premier) && TraduireRef(r.Genre2, second)) return true;
  ++bilan.LiensSansTraduction;
  return false;
}

void LierGroupe(const TRelationAncienne& r, TBilanLecture& bilan) {
  if (r.Genre2 != GC::GenreClasse && r.Genre2 != GC::GenrePartie) return;
  std::uint32_t groupe = 0, composante = 0;
  if (!TraduireLien(r, groupe, composante, bilan)) return;
  if (GC::CreerRelationGroupeComposante(groupe, composante, r.Genre2)) ++bilan.LiensCrees;
}

void LierParties(const TRelationAncienne& r, TBilanLecture& bilan) {
  if (r.Genre2 != static_cast<std::uint8_t>(TGenreRessource::PartieDeClasse)) return;
  std::uint32_t p1 = 0, p2 = 0;
  if (!TraduireLien(r, p1, p2, bilan)) return;
  TGardePosition garde(WinPartieDeClasse::Unite());
  // Genre 3 arrives without the extraction test, so a record linking a part to itself is dropped
  // here.
  if (p1 == p2 || !WinPartieDeClasse::Unite().Existe(p1) || !WinPartieDeClasse::Unite().Existe(p2))
    return;
  if (PC::CreerRelationPartiesDeClasse(p1, p2, false)) ++bilan.LiensCrees;
}

void LierSalles(const TRelationAncienne& r, TBilanLecture& bilan) {
  if (r.Genre2 != static_cast<std::uint8_t>(TGenreRessource::Salle)) return;
  std::uint32_t groupe = 0, salle = 0;
  if (!TraduireLien(r, groupe, salle, bilan)) return;
  TGardePosition garde(WinSalle::Unite());
  auto& u = WinSalle::Unite();
  if (!u.Existe(groupe) || !u.Existe(salle)) return;
  // The first end needs at least two occurrences and the second exactly one: counts of 3 and 1 go
  // on to the link, 1 and 1 or 3 and 2 do not.
  if (WinRelationCoursRessource::NombreDOccurencesRessource(4, groupe) < 2 ||
      WinRelationCoursRessource::NombreDOccurencesRessource(4, salle) != 1)
    return;
  const std::uint32_t rang = Xi::RangDe(u.Handle(), salle, WinSalle::IndexNom);
  if (RS::CreerRelationSalles(groupe, salle, rang)) ++bilan.LiensCrees;
}

}  // namespace

// Must agree with the offsets of DecoderRelation: the last field read ends at byte 60 before
// version 7 and at byte 84 in versions 7 and 8; from 9 on, byte 84 is read as well.
std::uint32_t TailleRelation(std::uint32_t version) {
  if (version < 7) return 60;
  if (version < 9) return 84;
  return WinRelat::TailleArticle;
}

TRelationAncienne DecoderRelation(const std::uint8_t* o, std::uint32_t version) {
  TRelationAncienne r{};
  // Clears the padding too, so that equal records are equal byte for byte.
  std::memset(&r, 0, sizeof r);
  r.Valeur = static_cast<std::int32_t>(Lire32(o));
  r.Drapeau = o[4];
  r.Genre1 = o[5];
  r.Ressource1 = Lire32(o + 8);
  if (version < 7) {
    r.Nom1 = LireTexte(o + 12, 17);
    r.Genre2 = o[29];
    r.Ressource2 = Lire32(o + 32);
    r.Nom2 = LireTexte(o + 36, 20);
    r.Partition = Lire32(o + 56);
    return r;
  }
  // From version 7 both names take 31 bytes: 12 + 31 puts the second genre at 43, where the older
  // layout has it at 12 + 17 = 29.
  r.Nom1 = LireTexte(o + 12, 31);
  r.Genre2 = o[43];
  r.Ressource2 = Lire32(o + 44);
  r.Nom2 = LireTexte(o + 48, 31);
  r.Partition = Lire32(o + 80);
  if (version >= 9) r.Valeur2 = o[84];
  return r;
}

const TBilanLecture& DernierBilan() { return Bilan; }

void AppliquerRelation(const TRelationAncienne& r, TBilanLecture& bilan) {
  ++bilan.Lus;
  switch (r.Genre1) {
    case 0:
      AppliquerExtraction(r);
      break;
    case 1:
      AppliquerExtraction(r);
      if (!EstExtraction(r)) LierGroupe(r, bilan);
      break;
    case 2:
      AppliquerExtraction(r);
      break;
    case 3:
      LierParties(r, bilan);
      break;
    case 4:
      AppliquerExtraction(r);
      if (!EstExtraction(r)) LierSalles(r, bilan);
      break;
    default:
      break;
  }
  // Reached for every genre, even an unknown one or a link that was refused.
  if (!WinRelat::StockRelations()) WinRelat::CreerStockRelations();
  WinRelat::AjouterRelationAncienne(r);
}

// The version fixes how much of the stream is consumed: 10 records of version 8 take 840 bytes,
// and a wrong version would shift all that follows.
void LireRelationsAncienFormat(TFluxFichier& flux, std::uint32_t nombre, std::uint32_t version) {
  Bilan = {};
  std::vector<std::uint8_t> octets(TailleRelation(version));
  for (std::uint32_t i = 0; i < nombre; ++i) {
    WinOldVe::LireExactement(flux, octets.data(), octets.size());
    AppliquerRelation(DecoderRelation(octets.data(), version), Bilan);
  }
}

bool EstRessourceLiee(std::uint8_t genre1, std::uint32_t ressource1, std::uint8_t genre2,
                      std::uint32_t ressource2) {
  switch (genre1) {
    case 1:
      return (genre2 == GC::GenreClasse || genre2 == GC::GenrePartie) &&
             GC::ExisteComposanteDuGroupe(ressource1, genre2, ressource2);
    case 2: {
      if (genre2 != 3) return false;
      TGardePosition garde(WinPartieDeClasse::Unite());
      return WinPartieDeClasse::Unite().Existe(ressource2) &&
             WinRessource::ClassePartieDeClasse(ressource2) == ressource1;
    }
    case 3:
      return genre2 == 3 && PC::ExisteRelationPartiesDeClasse(ressource1, ressource2);
    case 4: {
      if (genre2 != 4) return false;
      TGardePosition garde(RS::Unite());
      if (RS::AllerALaRelationSalles(ressource1, ressource2)) return true;
      // One level of nesting: a room in a group directly inside the group.
      const std::uint32_t h = RS::GroupeDeSallesDeLaSalle(ressource2);
      // With room 12 in group 7 and group 7 in group 3, the pair (3, 12) fails directly, h is 7,
      // and (3, 7) is found.
      return h != 0 && RS::AllerALaRelationSalles(ressource1, h);
    }
    default:
      return false;
  }
}

void Initialiser() {
  Bilan = {};
  WinOldFichier::DefinirEtape(
      WinOldFichier::TPhase::Sections,
      {170, Traduction::Traduire("WinOldSections/PlanningAbsences"), 4,
       [](WinOldFichier::TLectureAncienne& l, std::uint32_t n) {
         LireRelationsAncienFormat(*l.Flux, n, l.Entete.Version.Version);
       }});
}

}  // namespace zem::WinRelationsAnciennes
