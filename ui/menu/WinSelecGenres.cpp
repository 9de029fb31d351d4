// The contents of each kind of the selection pop-up: which records, in which
// order, with which flags and filters.

#include <algorithm>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinApplicationZem.h"
#include "model/UniteTable.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinPoleDisciplinaire.h"
#include "model/relations/WinRelationProfPoleDisciplinaire.h"
#include "model/resources/WinAffPlanning.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinModalite.h"
#include "model/resources/WinParcoursRessource.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "store/Xi.h"
#include "ui/grids/extraction/WinExtra.h"
#include "ui/menu/WinSelec.h"

namespace zem::WinSelec {

namespace {


// False when no application exists, or when the running one is not a TApplicationZem (the
// dynamic_cast then gives null). Callers read that as "display not active" and take their ordinary
// branch.
bool AffichageActif(std::string_view groupe, std::string_view onglet,
                    std::string_view affichage = {}) {
  if (!TApplicationCorvane::Existe()) return false;
  const auto* a = dynamic_cast<TApplicationZem*>(TApplicationCorvane::Instance());
  return a && a->AffichageActif(groupe, onglet, affichage);
}

// The only-extracted filter of a kind's option 11, on the current record.
bool PasseFiltreExtraits(std::uint8_t genreSelection, TGenreRessource genre) {
  if (!ReglagesSelection()[genreSelection][OptionExtraits]) return true;
  return WinExtra::EstRessourceCouranteExtraite(genre);
}

// Teachers of several occurrences and rooms kept out of some displays.
bool RestrictionAffichage(const TSelection& s) {
  return WinAffichage::GroupeDeTravailCourant == 7 || WinAffichage::EtatAffichages.Planning ||
         s.Genre == Composantes || AffichageActif("PREP", "ALIGN", "PROF");
}

// A teacher of 3 occurrences is dropped under any restriction. A room of 3 passes on the planning
// but not in work group 7, which takes a room of exactly 1. Under the other restrictions no room
// passes. Groups, classes and parts are not concerned.
bool PasseRestriction(const TSelection& s, TGenreRessource genre, std::uint32_t numero) {
  if (!RestrictionAffichage(s)) return true;
  const std::int32_t occurrences = WinRessource::NombreDOccurencesRessource(genre, numero);
  if (genre == TGenreRessource::Professeur) return occurrences <= 1;
  if (genre == TGenreRessource::Salle)
    return WinAffichage::EtatAffichages.Planning ||
           (WinAffichage::GroupeDeTravailCourant == 7 && occurrences == 1);
  return true;
}

std::uint32_t RangClasse(std::uint32_t classe) {
  return WinRessource::RangRessource(TGenreRessource::Classe, classe);
}
// Position of the partition in the order by class and name; 0 when the table is not open.
std::uint32_t RangPartition(std::uint32_t partition) {
  void* h = WinPartition::Unite().Handle();
  return h ? Xi::RangDe(h, partition, WinPartition::IndexClasseNom) : 0;
}
std::uint32_t RangPartie(std::uint32_t partie) {
  return WinRessource::RangRessource(TGenreRessource::PartieDeClasse, partie);
}

}  // namespace

// The lines of a class and of its partitions and parts (the hierarchy the
// lists of classes share), each with the keys that sort it under its class.
TLigneSelection LigneClasse(std::uint32_t classe) {
  TLigneSelection l = LigneRessource(GenreClasse, classe);
  l.EstClasse = true;
  // The rank times 100 is the scale CleDeNom uses. The three builders below must compute Cle1 the
  // same way: it is the shared first key that keeps a class and its children together.
  l.Cle1 = static_cast<std::int32_t>(RangClasse(classe) * 100);
  l.Calendrier = WinExtra::RangCalendrierRessource(TGenreRessource::Classe, classe);
  return l;
}
// Affichee, Selectionnable and Choisissable stay false from the value initialisation: a header is
// hidden until someone shows it and cannot be validated. Numero holds a partition number although
// Genre says class, so EstPartition has to be tested before Numero is used as a class.
TLigneSelection LignePartition(std::uint32_t classe, std::uint32_t partition) {
  TLigneSelection l{};
  l.EstPartition = true;
  l.Genre = GenreClasse;
  l.Numero = partition;
  l.Cle1 = static_cast<std::int32_t>(RangClasse(classe) * 100);
  l.Cle2 = static_cast<std::int32_t>(RangPartition(partition));
  l.Valide = true;
  l.NombreLibre = l.Occurrences = 1;
  // The calendar is that of the class, for the header and the parts alike; with another rank a
  // child would leave its class's section when the list is grouped by calendar.
  l.Calendrier = WinExtra::RangCalendrierRessource(TGenreRessource::Classe, classe);
  return l;
}
TLigneSelection LignePartie(std::uint32_t classe, std::uint32_t partie) {
  TLigneSelection l = LigneRessource(GenrePartie, partie);
  const std::uint32_t partition =
      WinPartieDeClasse::Unite().Valeur(partie, &TPartieDeClasse::Partition);
  // For a class of rank 3, a partition of rank 7 and a part of rank 12, the keys are 300, 7, 12.
  // The partition's own line has 300, 7, 0 and so comes just before its parts.
  l.Cle1 = static_cast<std::int32_t>(RangClasse(classe) * 100);
  l.Cle2 = static_cast<std::int32_t>(RangPartition(partition));
  l.Cle3 = static_cast<std::int32_t>(RangPartie(partie));
  l.Calendrier = WinExtra::RangCalendrierRessource(TGenreRessource::Classe, classe);
  return l;
}

namespace {

// Every resource of the kind's genre, in record order.
void RemplirGenerique(TSelection& s) {
  const std::uint8_t genre = GenreDeLaSelection(s.Genre);
  const TGenreRessource g = GenreDe(genre);
  TUniteTable* u = WinRessource::UniteRessource(g);
  if (!u || !u->Handle()) return;
  // Record order does not matter for the result, since the store sorts by its keys. Each answer of
  // false lets the walk go on to the next record.
  u->Parcourir(0, [&] {
    const std::uint32_t n = u->NumeroCourant();
    if (u->EstParDefaut()) {
      if (s.AvecLigneParDefaut) {
        TLigneSelection l = LigneRessource(genre, n);
        // Key 0 puts the default record before the shown lines with a positive key. It is inserted
        // ahead of the filters, so neither the extraction nor the occurrence restriction can
        // remove it.
        l.Cle1 = 0;
        s.Stock().Inserer(l);
      }
      return false;
    }
    if (!PasseRestriction(s, g, n) || !PasseFiltreExtraits(s.Genre, g)) return false;
    TLigneSelection l = LigneRessource(genre, n);
    // The same loop serves every genre; only class lines carry the header flag, which is part of
    // the key Chercher uses to find a line.
    l.EstClasse = g == TGenreRessource::Classe;
    l.Calendrier = WinExtra::RangCalendrierRessource(g, n);
    s.Stock().Inserer(l);
    return false;
  });
}

// The subjects.
bool MatiereGardee(std::uint32_t matiere) {
  const std::uint8_t liste = WinAffichage::GenreListeCourante();
  if (liste != 1 || WinAffichage::EtatAffichages.AlignementClasse || EnCreation()) return true;
  // The subjects list on its display of the constraints between subjects:
  // the subjects not yet paired with the current one.
  if (!AffichageActif("ZEM", "MAT") ||
      WinAffichage::AffichageCourantOnglet("ZEM", "MAT") != 2)
    return false;
  const std::uint32_t courante = WinMatiere::Unite().NumeroCourant();
  // Parcourir answers true as soon as a pair is found, hence the negation. A pair may be stored
  // either way round: with current subject 4, both (4, 9) and (9, 4) exclude subject 9.
  return !WinContrainteMatiereClasse::Unite().Parcourir(0, [&] {
    const TContrainteMatiereClasse& c = *WinContrainteMatiereClasse::Unite().Tampon();
    return (c.Matiere1 == courante && c.Matiere2 == matiere) ||
           (c.Matiere2 == courante && c.Matiere1 == matiere);
  });
}

void RemplirMatieres(TSelection& s) {
  TUniteTable& u = WinMatiere::Unite();
  if (!u.Handle()) return;
  const std::uint32_t defaut = u.NumeroParDefaut();
  // Two passes are needed. The extraction filter tests the record being walked, whereas
  // MatiereGardee reads the table's current subject as the user left it. The numbers are therefore
  // gathered first, the guard restores the position at the end of its block, and only then are
  // they sifted.
  std::vector<std::uint32_t> gardees;
  {
    TGardePosition garde(u);
    u.Parcourir(0, [&] {
      const std::uint32_t n = u.NumeroCourant();
      if (n == defaut) {
        if (s.AvecLigneParDefaut) gardees.push_back(n);
        return false;
      }
      if (s.Reglages()[OptionExtraits] && !WinExtra::EstMatiereCouranteExtraite()) return false;
      gardees.push_back(n);
      return false;
    });
  }
  for (const std::uint32_t n : gardees) {
    // The default record is exempt from the pairing test; it was gathered only if the use asked
    // for it.
    if (n != defaut && !MatiereGardee(n)) continue;
    TLigneSelection l{};
    l.Selectionnable = true;
    l.Choisissable = 1;
    l.Affichee = true;
    l.Genre = 0;
    l.Numero = n;
    l.Cle1 = static_cast<std::int32_t>(WinMatiere::RangMatiere(n));
    l.Valide = true;
    l.NombreLibre = l.Occurrences = 1;
    s.Stock().Inserer(l);
  }
}

// The classes (and the parts not yet shown) the planning may add.
void RemplirClassesDuPlanning(TSelection& s) {
  // What the planning already shows, split by genre. Without a planning store both lists stay
  // empty, so no class or part counts as present.
  std::vector<std::uint32_t> classes, parties;
  if (void* h = WinAffPlanning::RessourcesPlanning())
    for (bool ok = Xi::Premier(h, 0); ok; ok = Xi::Suivant(h, 0)) {
      const TRessourcePlanning& r = *static_cast<const TRessourcePlanning*>(h);
      if (r.GenreDonne == GenreClasse) classes.push_back(r.RessourceDonnee);
      if (r.GenreDonne == GenrePartie) parties.push_back(r.RessourceDonnee);
    }
  const auto dans = [](const std::vector<std::uint32_t>& v, std::uint32_t n) {
    return std::find(v.begin(), v.end(), n) != v.end();
  };
  TUniteTable& u = WinClasse::Unite();
  u.Parcourir(0, [&] {
    const std::uint32_t classe = u.NumeroCourant();
    if (u.EstParDefaut() || !PasseFiltreExtraits(Classes, TGenreRessource::Classe)) return false;
    std::vector<TLigneSelection> enfants;
    // The table is walked whole for each class and filtered by its Classe field; the keys of the
    // lines put the partitions in order later.
    WinPartition::Unite().Parcourir(0, [&] {
      const std::uint32_t partition = WinPartition::Unite().NumeroCourant();
      if (WinPartition::Unite().Tampon()->Classe != classe) return false;
      std::vector<TLigneSelection> manquantes;
      WinPartieDeClasse::ParcourirPartiesDeLaPartition(partition, [&] {
        const std::uint32_t p = WinPartieDeClasse::Unite().NumeroCourant();
        if (!dans(parties, p)) {
          TLigneSelection l = LignePartie(classe, p);
          // Parts start hidden, like their partition header; the class line alone is visible until
          // it is unfolded.
          l.Affichee = false;
          manquantes.push_back(l);
        }
        return false;
      });
      // A partition whose parts are all on the planning already gets no header, as it would have
      // nothing to offer.
      if (manquantes.empty()) return false;
      TLigneSelection l = LignePartition(classe, partition);
      enfants.push_back(l);
      enfants.insert(enfants.end(), manquantes.begin(), manquantes.end());
      return false;
    });
    const bool present = dans(classes, classe);
    // A class already on the planning disappears only if none of its parts is left to add. If one
    // is left, the class stays as a header that unfolds but can be neither validated nor chosen.
    if (present && enfants.empty()) return false;
    TLigneSelection l = LigneClasse(classe);
    l.Selectionnable = !present;
    l.Choisissable = present ? 0 : 1;
    l.Deployable = !enfants.empty();
    s.Stock().Inserer(l);
    for (const TLigneSelection& e : enfants) s.Stock().Inserer(e);
    return false;
  });
}

// The parts of the current class, the current student's ticked.
void RemplirPartiesDeLaClasse(TSelection& s) {
  if (WinAffichage::GenreListeCourante() != 4) return;
  // The number is noted before the walks below and compared in them, so they do not depend on the
  // class table staying in place. No current class leaves the list empty.
  const std::uint32_t classe = WinClasse::Unite().NumeroCourant();
  if (classe == 0) return;
  // Stays empty when the student table is absent, raw or without a current record; the parts are
  // then listed with no tick.
  std::vector<std::uint32_t> partiesEleve;
  if (TUniteTable* eleves = UniteTable::Trouver("ELEVE");
      eleves && !eleves->Brute() && eleves->NumeroCourant() != 0)
    WinParcoursRessource::ParcourirRessourcesDeLEleveCourant(
        TGenreRessource::PartieDeClasse,
        [&](TInfosRessourceParcourue& r) {
          partiesEleve.push_back(r.Numero);
          return false;
        },
        nullptr);
  TGardePosition garde(WinClasse::Unite());
  WinPartition::Unite().Parcourir(WinPartition::IndexClasseNom, [&] {
    if (WinPartition::Unite().Tampon()->Classe != classe) return false;
    TLigneSelection l = LignePartition(classe, WinPartition::Unite().NumeroCourant());
    // Unlike on the planning, the headers are visible from the start, and a partition gets one
    // even if it has no part.
    l.Affichee = true;
    s.Stock().Inserer(l);
    return false;
  });
  WinPartieDeClasse::ParcourirPartiesDeLaClasse(classe, [&] {
    const std::uint32_t p = WinPartieDeClasse::Unite().NumeroCourant();
    // A part attached to no partition is left out, since it would have no header to stand under.
    if (WinPartieDeClasse::Unite().Tampon()->Partition == 0) return false;
    TLigneSelection l = LignePartie(classe, p);
    // Conforme serves as the tick here: 1 when the student belongs to the part.
    l.Conforme =
        std::find(partiesEleve.begin(), partiesEleve.end(), p) != partiesEleve.end() ? 1 : 0;
    s.Stock().Inserer(l);
    return false;
  });
  s.Genre = Parties;
}

// The base's classes matching a GEP class.
void RemplirCorrespondanceGEP(TSelection& s) {
  TUniteTable& u = WinClasse::Unite();
  // A class counts as unmatched with division 0 or with the default division. If the default is 5,
  // SansCorrespondance keeps classes with 0 or 5 and drops one with 8. Without a division table
  // the default is taken as 0.
  const std::uint32_t divisionDefaut = WinDivisionGEP::Unite().Handle()
                                           ? WinDivisionGEP::Unite().NumeroParDefaut()
                                           : 0;
  u.Parcourir(0, [&] {
    if (u.EstParDefaut()) return false;
    const std::uint32_t division = WinClasse::Unite().Tampon()->DivisionGEP;
    if (s.SansCorrespondance && division != 0 && division != divisionDefaut) return false;
    TLigneSelection l{};
    l.Affichee = true;
    l.Selectionnable = true;
    l.Genre = GenreClasse;
    l.Numero = u.NumeroCourant();
    l.Cle1 = CleDeNom(GenreClasse, l.Numero);
    l.Valide = true;
    l.NombreLibre = l.Occurrences = 1;
    s.Stock().Inserer(l);
    return false;
  });
}

// The teachers of the current disciplinary pole, its head or members chosen.
void RemplirPole(TSelection& s) {
  // Cleared before the test on the pole, so that without a current pole no choice remains from an
  // earlier fill.
  s.RessourcesChoisies.clear();
  const std::uint32_t pole = WinPoleDisciplinaire::Unite().NumeroCourant();
  if (pole == 0) return;
  // Stores name ranks, not record numbers, sorted and without duplicates: with {4, 9}, rank 7
  // gives {4, 7, 9} and a second 9 is ignored. Rank 0, a teacher not found, is never stored.
  const auto choisir = [&s](std::uint32_t professeur) {
    const std::uint32_t rang = WinRessource::RangRessource(TGenreRessource::Professeur, professeur);
    const auto it = std::lower_bound(s.RessourcesChoisies.begin(), s.RessourcesChoisies.end(), rang);
    if (rang != 0 && (it == s.RessourcesChoisies.end() || *it != rang))
      s.RessourcesChoisies.insert(it, rang);
  };
  if (s.Genre == MembresPole)
    WinRelationProfPoleDisciplinaire::ParcourirProfesseursDuPole(pole, [&] {
      choisir(WinProfesseur::Unite().NumeroCourant());
      return false;
    });
  else
    choisir(WinPoleDisciplinaire::Unite().Tampon()->Coordinateur);
  TUniteTable& u = WinProfesseur::Unite();
  // All the teachers are listed, members of the pole or not, except the undesignated one; the pole
  // only determines which are chosen.
  u.Parcourir(0, [&] {
    if (WinProfesseur::EstProfesseurNonDesigne()) return false;
    TLigneSelection l = LigneRessource(GenreProfesseur, u.NumeroCourant());
    // The plain rank, not the rank times 100, so that the key can be compared directly with
    // RessourcesChoisies.
    l.Cle1 = static_cast<std::int32_t>(
        WinRessource::RangRessource(TGenreRessource::Professeur, l.Numero));
    s.Stock().Inserer(l);
    return false;
  });
}

// The teachers of the councils work group.
void RemplirProfesseursConseils(TSelection& s) {
  TUniteTable& u = WinProfesseur::Unite();
  u.Parcourir(0, [&] {
    const std::uint32_t n = u.NumeroCourant();
    // The option read is that of kind 8, whatever kind s has; the default teacher is never listed
    // here.
    if (u.EstParDefaut() || !PasseFiltreExtraits(ProfesseursExtraction, TGenreRessource::Professeur))
      return false;
    if (!PasseRestriction(s, TGenreRessource::Professeur, n)) return false;
    s.Stock().Inserer(LigneRessource(GenreProfesseur, n));
    return false;
  });
}



// A line of a weighting or modality, in the order of its table: conforming
// when the conformity is active and the record passes, shown when it
// conforms or when the others are shown too.
TLigneSelection LigneConforme(std::uint32_t numero, std::int32_t rang, bool conforme, bool tous) {
  TLigneSelection l{};
  l.Numero = numero;
  l.Cle1 = rang;
  l.Conforme = conforme ? 1 : 0;
  l.Affichee = conforme || tous;
  l.Selectionnable = true;
  l.Valide = true;
  return l;
}

// The weightings in value order; with the STS-Web conformity, those from
// STS-Web and the neutral one conform.
void RemplirPonderations(TSelection& s) {
  // The conformity to STS-Web is that of a base built from it.
  const bool sts = WinEtablissement::OrigineConstructionEtablissementPrincipal() == 2;
  // Recomputed at each fill in the options shared by all uses of the kind, so a value set
  // beforehand does not last.
  s.Reglages()[OptionSTSActive] = sts ? 1 : 0;
  const bool tous = s.Reglages()[OptionSTSTous] != 0;
  std::int32_t rang = 0;
  TUniteTable& u = WinPonderation::Unite();
  u.Parcourir(WinPonderation::IndexValeur, [&] {
    const TPonderation& p = *WinPonderation::Unite().Tampon();
    const bool conforme = sts && (p.DepuisSTSWEB || p.Valeur == 1000);
    // Ranks start at 1, which leaves key 0 to the default line RemplirListe may have inserted
    // before.
    s.Stock().Inserer(LigneConforme(u.NumeroCourant(), ++rang, conforme, tous));
    return false;
  });
}

// The modalities in code order. Their conformity to co-teaching is read
// from the GEP modalities, whose table is not built: none conforms.
void RemplirModalites(TSelection& s) {
  s.Reglages()[OptionModaliteActive] =
      WinEtablissement::OrigineConstructionEtablissementPrincipal() == 2 ? 1 : 0;
  s.Reglages()[OptionCoEnseignementVisible] = 1;
  const bool tous = s.Reglages()[OptionModaliteTous] != 0;
  std::int32_t rang = 0;
  TUniteTable& u = WinModalite::Unite();
  u.Parcourir(WinModalite::IndexCode, [&] {
    s.Stock().Inserer(LigneConforme(u.NumeroCourant(), ++rang, false, tous));
    return false;
  });
}

}  // namespace

// Adds the line without any filter, and nothing when the genre has no default record (number 0).
void AjouterLigneParDefaut(TSelection& s) {
  if (!s.AvecLigneParDefaut) return;
  const std::uint8_t genre = GenreDeLaSelection(s.Genre);
  const std::uint32_t n = WinRessource::NumeroRessourceParDefaut(GenreDe(genre));
  if (n == 0) return;
  TLigneSelection l = LigneRessource(genre, n);
  l.Cle1 = 0;
  s.Stock().Inserer(l);
}

// The order of the tests is part of the logic: each branch returns, so an earlier one takes a kind
// away from those after it. A new kind must be placed with that in mind.
void RemplirListe(TSelection& s) {
  const std::uint8_t groupe = WinAffichage::GroupeDeTravailCourant;
  switch (s.Genre) {
    // Weightings, modalities and subjects are settled first. GenreDeLaSelection answers "class"
    // for them, so on the planning the test further down would fill their list with classes.
    case Ponderations:
      if (s.AvecLigneParDefaut) {
        TLigneSelection l{};
        l.Affichee = true;
        l.Valide = true;
        s.Stock().Inserer(l);
      }
      RemplirPonderations(s);
      return;
    case Modalites:
      RemplirModalites(s);
      return;
    case Matieres:
      RemplirMatieres(s);
      return;
    default:
      break;
  }
  // Comes before the planning, meetings and councils cases: a list relative to the course
  // selection is filled the same way in all of them.
  if (s.RelatifALaSelection && s.Genre >= Professeurs && s.Genre <= Salles) {
    RemplirRelatif(s);
    return;
  }
  if (s.Genre == Composantes) {
    RemplirComposantes(s);
    return;
  }
  if (s.Genre == Remplacants) {
    // A service nobody has installed leaves the store empty rather than failing; the same holds
    // for the other services called below.
    if (Services.RemplirRemplacants) Services.RemplirRemplacants(s);
    return;
  }
  const std::uint8_t genre = GenreDeLaSelection(s.Genre);
  // GEP matching is excepted because it needs the whole class table, including classes the
  // planning already shows.
  if (WinAffichage::EtatAffichages.Planning && genre == GenreClasse && s.Genre != CorrespondanceGEP) {
    RemplirClassesDuPlanning(s);
    return;
  }
  if (groupe == 8 && AffichageActif("RENC", "PARELE")) {
    if (Services.RemplirRencontres) Services.RemplirRencontres(s);
    return;
  }
  // In this work group the kind matters only through its genre: teachers have their own filler,
  // the rest goes to the generic one or to the service. The kinds of the last switch are not
  // reached from here.
  if (groupe == 7) {
    if (genre == GenreProfesseur)
      RemplirProfesseursConseils(s);
    else if (WinAffichage::EtatAffichages.AutresParticipants)
      RemplirGenerique(s);
    else if (Services.RemplirConseils)
      Services.RemplirConseils(s);
    return;
  }
  switch (s.Genre) {
    case Parties:
      RemplirPartiesDeLaClasse(s);
      return;
    case CorrespondanceGEP:
      RemplirCorrespondanceGEP(s);
      return;
    case ChefPole:
    case MembresPole:
      RemplirPole(s);
      return;
    case StatutsExport:
      return;
    default:
      RemplirGenerique(s);
      return;
  }
}

}  // namespace zem::WinSelec
