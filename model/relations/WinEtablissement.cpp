/*
 * Keeps the establishments table of a base: how a record is read from each file layout, edited,
 * shown, found, merged and matched to imported data. The functions go through the single table
 * object given by Unite(), and most act on its current record, held in one shared buffer, so a
 * search by rank or number also changes what the later "Courant" calls see. Actions given to the
 * walks return false to go on and true to stop, and the walk returns whether one stopped it. The
 * data belong to the base slot in NetBase::BaseCourante, which the merge code switches for a while
 * to reach the other base. In a merge, VerifierFusionEtablissements first records a choice in the
 * options, AppliquerOptions then writes the numbers, and Placer puts each source record in the
 * target.
 */
#include "model/relations/WinEtablissement.h"

#include <algorithm>
#include <array>
#include <utility>

#include "framework/Crochets.h"
#include "framework/Format.h"
#include "framework/Garde.h"
#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinGenreEtablissement.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinGroupe.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/OctetsFichier.h"
#include "store/Xi.h"

namespace zem::WinEtablissement {

namespace {

// The order of the marks in a text must match the arguments of its TraduireFormat call. The text
// on another establishment's files, for instance, takes the chosen establishment's number, a line
// break, then the imported number, while the confirmation takes the imported number first.
const Traduction::TTexte Textes[] = {
    {"WinEtablissementNomParDefaut", "Mon établissement"},
    {"WinEtablissementEtablissementSupplementaireDejaExistant",
     "Un établissement de numéro %s existe déjà dans la base."},
    {"WinEtablissementEtablissementImportImpossible", "Import impossible"},
    {"WinEtablissementLimiteNombreEtablissementAtteinte",
     "La base compte déjà %d établissements ayant un numéro RNE : elle ne peut pas en recevoir "
     "un de plus."},
    {"WinEtablissementMiseAJourDansAutreEtablissement",
     "Les fichiers importés ne sont pas ceux de l'établissement choisi (numéro %s).%sIls "
     "concernent l'établissement de numéro %s."},
    {"WinEtablissementTitreControleEtablissement", "Contrôle de l'établissement"},
    {"WinEtablissementConfirmationEtablissement",
     "Voulez-vous tout de même importer les données de l'établissement %s dans "
     "l'établissement %s ?"},
    {"WinEtablissementFusionImpossibleEtablissementDansSourceEtAucunDansDestination",
     "Fusion impossible : la base à fusionner compte plusieurs établissements et "
     "l'établissement de la base ouverte n'a pas de numéro RNE."},
    {"WinEtablissementSTSDeuxEtablissementsDeja",
     "Le fichier STS-Web est celui de l'établissement %s, que la base ne compte pas : elle a "
     "déjà deux établissements et ne peut pas en recevoir un troisième."},
    {"WinEtablissementSTSEtablissementAbsent",
     "Le fichier STS-Web est celui de l'établissement %s, que la base ne compte pas."},
    {"WinEtablissementFusionImpossibleNombreEtablissementTropGrand",
     "Fusion impossible : les deux bases réunies compteraient trop d'établissements."},
};

// ---- Texts of the fields (readers and dump)

std::string TexteDate(TDateTime date, std::string_view format) {
  // A date of 0 means no date, so it gives an empty text rather than the day that a zero TDateTime
  // stands for.
  return date > 0 ? FormatDateTime(format, date) : std::string();
}

// A value other than 0 and 1 is still given a text, so a dump shows an odd record instead of a
// blank; TexteOrigine, by contrast, returns an empty text for a value it does not know.
std::string TexteStatut(std::uint8_t statut) {
  switch (statut) {
    case 0:
      return "PUBLIC";
    case 1:
      return "PRIVE";
    default:
      return "statut inconnu";
  }
}

// Any value but 0 counts as true. The word comes from the translations, unlike the fixed words of
// TexteStatut and TexteOrigine.
std::string TexteSensible(std::uint8_t sensible) {
  return Traduction::Traduire(sensible != 0 ? "WinConst/Vrai" : "WinConst/Faux");
}

std::string TexteOrigine(std::uint8_t origine) {
  switch (origine) {
    case OrigineNouvelleBase:
      return "Nouvelle base";
    case OrigineGEP:
      return "GEP";
    case OrigineSTS:
      return "STSWEB";
    case OrigineAutre:
      return "Autre";
    default:
      return std::string();
  }
}

std::string Quote(const std::string& texte) { return "'" + texte + "'"; }

// ---- The layouts of the base file

// Offsets 0 to 719, which every layout shares.
void ChampsCommuns(TDescripteur<TEtablissement>& t) {
  // These offsets are a file format: changing one breaks the reading of existing bases. A short
  // string takes its length byte plus its characters, so NumeroRNE, with 8 characters, fills 524
  // to 532 and CP starts at 533. The date takes the 8 bytes from 712 to 719, which is why the
  // layouts part at 720.
  t.Champ(&TEtablissement::Ident, 0)
      .Champ(&TEtablissement::Nom, 4)
      .Champ(&TEtablissement::RangEtablissement, 260)
      .Champ(&TEtablissement::Adresse, 264)
      .Champ(&TEtablissement::GenreEtablissement, 520)
      .Champ(&TEtablissement::NumeroRNE, 524)
      .Champ(&TEtablissement::CP, 533)
      .Champ(&TEtablissement::Ville, 539)
      .Champ(&TEtablissement::Academie, 570)
      .Champ(&TEtablissement::Departement, 601)
      .Champ(&TEtablissement::TelSecretariat, 642)
      .Champ(&TEtablissement::TelScolarite, 663)
      .Champ(&TEtablissement::Fax, 684)
      .Champ(&TEtablissement::DateFichiersGEP, 712);
}

// Statut, Sensible and OrigineConstruction at 720, as the layouts of 12 and
// of 12.0.6 store them.
void ChampsOrigine(TDescripteur<TEtablissement>& t) {
  // One byte each, so the three fields end at 722 and a layout that adds the export path puts it
  // at 723. The current layout does not use this function, since it has the STS fields at 720.
  t.Champ(&TEtablissement::Statut, 720)
      .Champ(&TEtablissement::Sensible, 721)
      .Champ(&TEtablissement::OrigineConstruction, 722);
}

// The establishment data of the parameters of bases before version 11 (the
// kind a number of the kinds' table, not an Ident).
const std::array<TCodec, 11>& ChampsBlocAncien() {
  // The block has neither Ident nor RangEtablissement, 4 bytes each. Nom therefore sits 4 bytes
  // earlier than in ChampsCommuns (0 for 4), and the fields from Adresse to Fax 8 bytes earlier
  // (256 for 264, 676 for 684).
  static const std::array<TCodec, 11> champs = {
      OctetsFichier::Champ(&TEtablissement::Nom, 0),
      OctetsFichier::Champ(&TEtablissement::Adresse, 256),
      OctetsFichier::Champ(&TEtablissement::GenreEtablissement, 512),
      OctetsFichier::Champ(&TEtablissement::NumeroRNE, 516),
      OctetsFichier::Champ(&TEtablissement::CP, 525),
      OctetsFichier::Champ(&TEtablissement::Ville, 531),
      OctetsFichier::Champ(&TEtablissement::Academie, 562),
      OctetsFichier::Champ(&TEtablissement::Departement, 593),
      OctetsFichier::Champ(&TEtablissement::TelSecretariat, 634),
      OctetsFichier::Champ(&TEtablissement::TelScolarite, 655),
      OctetsFichier::Champ(&TEtablissement::Fax, 676),
  };
  return champs;
}

// ---- Merges

TOptionsFusionEtablissements* OptionsDe(const TContexteFusion& contexte) {
  // The context carries an untyped pointer, so whoever starts the merge must put a
  // TOptionsFusionEtablissements there or leave it null. The callers test for null.
  return static_cast<TOptionsFusionEtablissements*>(contexte.Donnees);
}

// The NumeroRNE of the main establishment of a base slot (empty when none).
std::string NumeroRNEPrincipal(std::int32_t base) {
  // The guard makes the given slot current and puts the former one back when the function ends, so
  // the caller stays in its own base.
  TGarde<std::int32_t> visite(NetBase::BaseCourante, base);
  return NumeroRNEEtablissement(NumeroEtablissementPrincipal());
}

// Writes in the given slot, whichever base is current at the call. AppliquerOptions needs this, as
// it may change the source as well as the target.
void ModifierNumeroRNEPrincipal(std::int32_t base, std::string_view numeroRNE) {
  TGarde<std::int32_t> visite(NetBase::BaseCourante, base);
  ModifierNumeroRNEEtablissement(NumeroEtablissementPrincipal(), numeroRNE);
}

// What the check of the merge decided: the two main establishments given the
// same number.
void AppliquerOptions(const TContexteFusion& contexte) {
  const TOptionsFusionEtablissements* options = OptionsDe(contexte);
  // Without options there is no recorded choice, and both bases keep their numbers.
  if (!options) return;
  // One choice at most is applied, the first in this order. VerifierFusionEtablissements sets no
  // more than one of these bits in a call, as it returns right after setting it.
  if (options->Options & OptionNumeroSourceVersCible)
    ModifierNumeroRNEPrincipal(contexte.BaseCible, NumeroRNEPrincipal(contexte.BaseSource));
  else if (options->Options & OptionNumeroCibleVersSource)
    ModifierNumeroRNEPrincipal(contexte.BaseSource, NumeroRNEPrincipal(contexte.BaseCible));
  else if (options->Options & OptionNumeroChoisi)
    ModifierNumeroRNEPrincipal(contexte.BaseSource, options->NumeroRNE.vue());
}

// A source establishment in the target (current) base, its copy in the
// buffer: an additional establishment, or in a conversion the source's main
// establishment over the target's; else the establishment of its number.
std::uint32_t Placer(std::uint32_t numeroSource, const TContexteFusion& contexte) {
  TEtablissement* e = Unite().Tampon();
  // The copy must be taken before any move: going to another record loads it into the same buffer
  // and would overwrite the source's data.
  const TEtablissement copie = *e;
  // The lambda limits the visit to the source base to this one question. The guard ends with it,
  // so the searches and insertions below work in the target again.
  const bool principalSource = [&] {
    TGarde<std::int32_t> visite(NetBase::BaseCourante, contexte.BaseSource);
    return NumeroEtablissementPrincipal() == numeroSource;
  }();
  bool place = false;
  // Only a conversion may write over the target's main establishment. In the other modes the
  // source's main establishment is added like the rest, with the additional rank.
  if (contexte.ModeDemande == 3 && principalSource) {
    if (AllerALEtablissementPrincipal()) {
      // The record keeps its own Ident and file position: the source's
      // Ident may be one the target gives later.
      TEtablissement sur = copie;
      // After the move to the main establishment, e holds the target's record, so its Position and
      // Ident are the ones to keep. With those of the source, the change could be written to
      // another record's place.
      sur.Position = e->Position;
      sur.Ident = e->Ident;
      *e = sur;
      place = Xi::Modifier(e);
    } else {
      // A new base without main establishment: the source's becomes it.
      *e = copie;
      place = InsererEtablissementCourant();
    }
  } else {
    place = InsererEtablissementCourant();
    // The copy arrives with the rank it had in the source, which may be that of the main
    // establishment. Without this step the target could hold two records of the main rank.
    if (place) ModifierRangEtablissementCourant(RangSupplementaire);
  }
  // When the record could not be placed, an establishment of the target with the same number
  // stands in for it. The number returned is the one in the target, which may differ from
  // numeroSource, and 0 means that no record was found.
  if (place || AllerALEtablissementDeNumeroRNE(copie.NumeroRNE.vue()))
    return Unite().NumeroCourant();
  return 0;
}

// ---- The description

TDescriptionTable Description() {
  // The order of the calls matters in the layouts: Champ and ApresDecodage apply to the layout
  // opened by the last Disposition, so a field added in the wrong block would change the reading
  // of another version.
  TDescripteur<TEtablissement> t("ETABLISSEMENT", CodeTable, "Etablissement", "Etablissement",
                                 "le Etablissement");
  // An establishment may have no kind. When its kind is deleted, the establishment is given the
  // default kind rather than left with the number of a missing record.
  t.Reference(&TEtablissement::GenreEtablissement, "NumeroGenreEtablissement", "GENREETABLISSEMENT",
              {.PeutEtreVide = true,
               .Champ = ChampGenre,
               .Suppression = TSuppression::RetablirParDefaut,
               .Utilisation = BitGenre});

  t.Disposition(TailleFichier);
  ChampsCommuns(t);
  // The current layout. NumeroRNESTS fills 720 to 728, the year starts at 732, and the three
  // one-byte fields that older layouts have at 720 to 722 are at 736 to 738, with the export path
  // at 739.
  t.Champ(&TEtablissement::NumeroRNESTS, 720)
      .Champ(&TEtablissement::AnneeScolaireSTS, 732)
      .Champ(&TEtablissement::Statut, 736)
      .Champ(&TEtablissement::Sensible, 737)
      .Champ(&TEtablissement::OrigineConstruction, 738)
      .Champ(&TEtablissement::CheminExportTamrel, 739);
  // The layouts read from older files; what they lack stays 0 or empty.
  t.Disposition(TailleAvant11_0_1, AvantVersion(11, 0, 1, 0));
  ChampsCommuns(t);
  // This layout does not store the origin, so it is worked out from the GEP date: a record with a
  // date is given OrigineGEP, a record with 0 is given OrigineNouvelleBase.
  t.ApresDecodage([](const std::uint8_t*, TEtablissement& e) {
    e.OrigineConstruction = e.DateFichiersGEP != 0 ? OrigineGEP : OrigineNouvelleBase;
    return true;
  });
  // The version bounds rise from one older layout to the next: a base of version 11.0.1 is past
  // the first bound but below 12, so it has this layout, with the origin fields but no export
  // path.
  t.Disposition(TailleAvant12, AvantVersion(12));
  ChampsCommuns(t);
  ChampsOrigine(t);
  t.Disposition(TailleAvant12_0_7, AvantVersion(12, 0, 7, 0));
  ChampsCommuns(t);
  ChampsOrigine(t);
  t.Champ(&TEtablissement::CheminExportTamrel, 723);

  // Several establishments may share the additional rank, so this key tells the main establishment
  // from the others but does not identify an additional one.
  t.Index(IndexRang, false)
      .Segment(&TEtablissement::RangEtablissement, Comparai::ComparaisonEntiersLongs);
  t.Index(IndexNumeroRNE, true).Segment(&TEtablissement::NumeroRNE, Comparai::ComparaisonString);

  // The main establishment is edited like any other.
  const TOptionsModificateur principal{.ModifiableParDefaut = true};
  t.Modificateur(ChampNom, &TEtablissement::Nom, principal)
      .Modificateur(ChampRang, &TEtablissement::RangEtablissement, principal)
      .Modificateur(ChampAdresse, &TEtablissement::Adresse, principal)
      .Modificateur(ChampGenre, &TEtablissement::GenreEtablissement, principal)
      .Modificateur(ChampNumeroRNE, &TEtablissement::NumeroRNE, principal)
      .Modificateur(ChampCP, &TEtablissement::CP, principal)
      .Modificateur(ChampVille, &TEtablissement::Ville, principal)
      .Modificateur(ChampAcademie, &TEtablissement::Academie, principal)
      .Modificateur(ChampDepartement, &TEtablissement::Departement, principal)
      .Modificateur(ChampTelSecretariat, &TEtablissement::TelSecretariat, principal)
      .Modificateur(ChampTelScolarite, &TEtablissement::TelScolarite, principal)
      .Modificateur(ChampFax, &TEtablissement::Fax, principal)
      .Modificateur(ChampDateFichiersGEP, &TEtablissement::DateFichiersGEP, principal)
      .Modificateur(ChampNumeroRNESTS, &TEtablissement::NumeroRNESTS, principal)
      .Modificateur(ChampAnneeScolaireSTS, &TEtablissement::AnneeScolaireSTS, principal)
      .Modificateur(ChampStatut, &TEtablissement::Statut, principal)
      .Modificateur(ChampSensible, &TEtablissement::Sensible, principal)
      .Modificateur(ChampOrigineConstruction, &TEtablissement::OrigineConstruction, principal)
      .Modificateur(ChampCheminExportTamrel, &TEtablissement::CheminExportTamrel, principal);

  t.Decrire(DecrireNom, "Nom", &TEtablissement::Nom)
      .Decrire(DecrireRang, "RangEtablissement", &TEtablissement::RangEtablissement)
      .Decrire(DecrireAdresse, "Adresse", &TEtablissement::Adresse)
      .Decrire(DecrireGenre, "GenreEtablissement", &TEtablissement::GenreEtablissement)
      .Decrire(DecrireNumeroRNE, "NumeroRNE", &TEtablissement::NumeroRNE)
      .Decrire(8, "CP", &TEtablissement::CP)
      .Decrire(9, "Ville", &TEtablissement::Ville)
      .Decrire(10, "Academie", &TEtablissement::Academie)
      .Decrire(11, "Departement", &TEtablissement::Departement)
      .Decrire(12, "TelSecretariat", &TEtablissement::TelSecretariat)
      .Decrire(13, "TelScolarite", &TEtablissement::TelScolarite)
      .Decrire(14, "Fax", &TEtablissement::Fax)
      .DecrireTexte(DecrireDateFichiersGEP, "Date Fichiers GEP",
                    [](const TEtablissement& e) {
                      // A record without a date shows as two quotes with nothing between them.
                      return Quote(TexteDate(e.DateFichiersGEP, "dd mmmm yyyy"));
                    })
      .Decrire(16, "NumeroRNE STS", &TEtablissement::NumeroRNESTS)
      .DecrireTexte(17, "Annee scolaire STS",
                    [](const TEtablissement& e) { return Quote(IntToStr(e.AnneeScolaireSTS)); })
      .DecrireTexte(18, "Statut",
                    [](const TEtablissement& e) { return Quote(TexteStatut(e.Statut)); })
      .DecrireTexte(19, "Sensible",
                    [](const TEtablissement& e) { return Quote(TexteSensible(e.Sensible)); })
      .DecrireTexte(
          20, "OrigineConstruction",
          [](const TEtablissement& e) { return Quote(TexteOrigine(e.OrigineConstruction)); })
      .Decrire(DecrireCheminExportTamrel, "CheminExportTamrel",
               &TEtablissement::CheminExportTamrel);
  t.D.ChampsLibelle = {DecrireNom};

  // The main establishment stands as the table's default record: a new base
  // has it, and it is deleted only when forced.
  t.D.CreerParDefaut = [] {
    // A base whose main establishment came with its parameters (a base
    // before version 11, whose table is missing) keeps it alone.
    if (NumeroEtablissementPrincipal() != 0) return;
    TEtablissement* e = Unite().Tampon();
    Unite().Initialiser(e);
    // The name is translated once and stored as plain text, so a later change of language does not
    // rename the establishment.
    e->Nom = Traduction::Traduire("WinEtablissementNomParDefaut");
    InsererEtablissementCourant();
  };
  // The rank alone makes a record the main establishment. Changing RangEtablissement therefore
  // also changes which record the table treats as its default.
  t.D.EstParDefaut = [](const void* a) {
    return static_cast<const TEtablissement*>(a)->RangEtablissement == RangPrincipal;
  };
  t.D.AllerAuParDefaut = &AllerALEtablissementPrincipal;
  t.D.ParDefautSelonSesArticles = true;
  // The GEP subjects and GEP teachers of an establishment that goes fall to
  // the main one.
  t.Cascade("MATIEREGEP.NumeroEtablissement")
      .Cascade("PROFESSEURGEP.NumeroEtablissement")
      .Cascade("SERVICEGEP.NumeroEtablissement");

  t.D.ApresLecture = [](TNetXi&) { return ApresLectureEtablissements(); };
  t.D.ModesDeFusion = {0, 1, 3};
  t.D.FusionPhase0 = [](TNetXi&, TNetXi&, TContexteFusion& contexte) {
    // The check is made for mode 1 only; the other modes go on without it and without a recorded
    // choice.
    if (contexte.ModeDemande != 1) return true;
    TOptionsFusionEtablissements* options = OptionsDe(contexte);
    // Takes the choice when the caller gave no options. It is lost on return, and AppliquerOptions
    // then leaves the numbers alone.
    std::uint8_t sansOptions = 0;
    return VerifierFusionEtablissements(contexte.BaseSource, contexte.BaseCible,
                                        options ? options->Options : sansOptions, nullptr);
  };
  // Before the establishments of another phase are walked: the numbers the
  // check chose.
  t.D.VerifierFusion = [](TNetXi&, TNetXi&, TContexteFusion& contexte) {
    if (contexte.ModeCourant != 0) AppliquerOptions(contexte);
    return true;
  };
  // Placer relies on two things from the merge: the target is the current base, and the source
  // record has already been copied into the buffer.
  t.D.PlacerPourFusion = &Placer;
  // The GEP divisions, GEP groups and classes of a deleted establishment are
  // given the main one, rather than keep a number that a later
  // establishment may take.
  t.Cascade("DIVISIONGEP.NumeroEtablissement")
      .Cascade("GROUPEGEP.NumeroEtablissement")
      .Cascade("CLASSE.NumeroEtablissement");
  return std::move(t).Description();
}

// A message of this unit: to the caller's text when given, else shown.
void Dire(const std::string& texte, std::string* message) {
  // With a text to fill, nothing is shown and the caller decides what to do with it. The buttons
  // are a set with one bit for each button, here OK alone.
  if (message)
    *message = texte;
  else
    VclDialogue::AfficherMessage(true, texte, "", gmMessage, BoutonsDeValeur(1u << mdbOk));
}

// The NumeroRNE of every establishment of a base slot, in the order of the
// ranks, each once (case ignored).
std::vector<std::string> NumerosRNE(std::int32_t base) {
  TGarde<std::int32_t> visite(NetBase::BaseCourante, base);
  // An establishment without a number counts as the empty number, once however many there are. A
  // base with the numbers "A", "a", "" and "" gives two entries, "A" (or "a", the first met) and
  // "". VerifierFusionEtablissements reasons on these entries, not on the count of records.
  std::vector<std::string> numeros;
  ParcourirEtablissements(IndexRang, [&] {
    const std::string n = NumeroRNEEtablissementCourant();
    if (std::none_of(numeros.begin(), numeros.end(),
                     [&](const std::string& m) { return ComparerTexteLocale(m, n, true) == 0; }))
      numeros.push_back(n);
    return false;
  });
  return numeros;
}

}  // namespace

// The table is built at the first call, so it does not depend on the order in which the files'
// static objects are set up. Description() may use Unite() only inside the callbacks it stores: a
// direct call would enter this function again while the object is being built.
TTableDe<TEtablissement>& Unite() {
  static TTableDe<TEtablissement> unite(Description());
  return unite;
}

// ---------------------------------------------------------------------------
// Navigation

bool AllerALEtablissementDeRang(std::int32_t rang) {
  // On success the record found becomes the current one. A caller that still needs the former
  // record must note its number first, as TrouverOuCreerEtablissement does.
  return Unite().AllerALaCle(IndexRang, &TEtablissement::RangEtablissement, rang);
}

bool AllerALEtablissementPrincipal() { return AllerALEtablissementDeRang(RangPrincipal); }

bool AllerALEtablissementDeNumeroRNE(std::string_view numeroRNE) {
  return Unite().AllerALaCle(IndexNumeroRNE, &TEtablissement::NumeroRNE, numeroRNE);
}

std::uint32_t NumeroEtablissementCourant() { return Unite().NumeroCourant(); }

// The main establishment is the table's default record, as Description() defines it by its rank.
// The result is 0 when the base has none, a case that the callers test.
std::uint32_t NumeroEtablissementPrincipal() { return NumeroEtablissementParDefaut(); }

bool EstMultiEtablissement() { return NombreDEtablissements() > 1; }

// Judges from the buffer as it stands, without reading the record again.
bool EstEtablissementPrincipalCourant() {
  const TEtablissement* e = Unite().Tampon();
  return e && Unite().NumeroCourant() != 0 && e->RangEtablissement == RangPrincipal;
}

// Goes to the current record again by its number before judging, so the answer rests on the stored
// record even if the buffer was changed in the meantime. It is false when there is no current
// record.
bool EtablissementCourantEstPrincipal() {
  const std::uint32_t n = Unite().NumeroCourant();
  return n != 0 && AllerALEtablissement(n) && EstEtablissementPrincipalCourant();
}

// ---------------------------------------------------------------------------
// Readers

std::string LibelleGenreDeLEtablissementCourant() {
  return WinGenreEtablissement::LibelleGenreEtablissement(
      Unite().ValeurCourante(&TEtablissement::GenreEtablissement));
}

std::string LibelleGenreDeLEtablissement(std::uint32_t numero) {
  return WinGenreEtablissement::LibelleGenreEtablissement(
      Unite().Valeur(numero, &TEtablissement::GenreEtablissement));
}

std::string DateFichiersGEPEtablissementCourant(std::string_view format) {
  return TexteDate(Unite().ValeurCourante(&TEtablissement::DateFichiersGEP), format);
}

std::string DateFichiersGEPEtablissement(std::uint32_t numero, std::string_view format) {
  return TexteDate(Unite().Valeur(numero, &TEtablissement::DateFichiersGEP), format);
}

std::string AnneeScolaireSTSEtablissementCourant() {
  return IntToStr(Unite().ValeurCourante(&TEtablissement::AnneeScolaireSTS));
}

std::string StatutEtablissementCourant() {
  return TexteStatut(Unite().ValeurCourante(&TEtablissement::Statut));
}

std::string SensibleEtablissementCourant() {
  return TexteSensible(Unite().ValeurCourante(&TEtablissement::Sensible));
}

std::string OrigineConstructionEtablissementCourant() {
  return TexteOrigine(Unite().ValeurCourante(&TEtablissement::OrigineConstruction));
}

std::uint8_t SensibleEtablissement(std::uint32_t numero) {
  return Unite().Valeur(numero, &TEtablissement::Sensible);
}

std::uint8_t StatutEtablissementPrincipal() {
  return Unite().Valeur(NumeroEtablissementPrincipal(), &TEtablissement::Statut);
}

std::uint8_t OrigineConstructionEtablissementPrincipal() {
  return Unite().Valeur(NumeroEtablissementPrincipal(), &TEtablissement::OrigineConstruction);
}

// The dash stays when there is no number: the kind "Lycée" and the name "Mon établissement" give
// "Lycée Mon établissement - ".
std::string DescriptionEtablissementCourant() {
  return Format("%s %s - %s", LibelleGenreDeLEtablissementCourant(), NomEtablissementCourant(),
                NumeroRNEEtablissementCourant());
}

std::string DescriptionCourteEtablissementCourant() {
  return Format("%s %s", LibelleGenreDeLEtablissementCourant(), NomEtablissementCourant());
}

std::string DescriptionCourteEtablissement(std::uint32_t numero) {
  // The text stays empty when the action is not run for this number.
  std::string texte;
  Unite().AppliquerA(numero, [&] {
    texte = DescriptionCourteEtablissementCourant();
    return true;
  });
  return texte;
}

// ---------------------------------------------------------------------------
// Questions on the whole table

bool ExisteNumeroRNE(std::string_view numeroRNE) {
  // The number sought is cut to the 8 characters the field can hold, then both sides are put in
  // capitals: "0123456ab" is sought as "0123456A". An empty number matches an establishment that
  // has none, so the answer can be true for an empty argument.
  const std::string cherche = MajusculesAnsi(ShortString<8>(numeroRNE).vue());
  return ParcourirEtablissements(
      IndexRang, [&] { return MajusculesAnsi(NumeroRNEEtablissementCourant()) == cherche; });
}

std::uint32_t NombreEtablissementsAvecNumeroRNE() {
  std::uint32_t n = 0;
  ParcourirEtablissements(0, [&] {
    if (!Unite().Tampon()->NumeroRNE.empty()) ++n;
    return false;
  });
  return n;
}

// False also when the base has no main establishment, so true means that there is one and that it
// lacks a number.
bool NumeroRNEEtablissementPrincipalVide() {
  const std::uint32_t principal = NumeroEtablissementPrincipal();
  return principal != 0 && NumeroRNEEtablissement(principal).empty();
}

bool ExisteEtablissementAvecDateGEP() {
  return ParcourirEtablissements(0, [] { return Unite().Tampon()->DateFichiersGEP != 0; });
}

bool EstEtablissementUniqueAvecDateGEP() {
  return NombreDEtablissements() == 1 && ExisteEtablissementAvecDateGEP();
}

// ---------------------------------------------------------------------------
// Walks

bool ParcourirEtablissementsDuGenre(std::uint32_t genre, const std::function<bool()>& action) {
  return ParcourirEtablissementsDeGenre(genre, action);
}

bool ParcourirEtablissementsDuGenreCourant(const std::function<bool()>& action) {
  return ParcourirEtablissementsDeGenreCourant(action);
}

// An action for the walks: it returns false so that the walk goes on to the next establishment.
// The list is added to, not emptied first.
bool AjouterNumeroEtablissementCourant(std::vector<std::uint32_t>& liste) {
  liste.push_back(Unite().NumeroCourant());
  return false;
}

bool ReinitialiserGenreEtablissementCourant() {
  ModifierGenreEtablissementCourant(WinGenreEtablissement::NumeroGenreEtablissementParDefaut());
  return false;
}

// ---------------------------------------------------------------------------
// Changes

bool CreerEtablissement(std::int32_t rang) {
  return Unite().Creer([&](void* a) { static_cast<TEtablissement*>(a)->RangEtablissement = rang; });
}

// Stops at the first establishment that cannot be changed and returns false; those changed before
// it keep the new origin. An empty table gives true.
bool ModifierOrigineConstructionEtablissements(std::uint8_t origine) {
  bool tous = true;
  ParcourirEtablissements(2, [&] {
    tous = ModifierOrigineConstructionEtablissementCourant(origine);
    return !tous;
  });
  return tous;
}

// ---------------------------------------------------------------------------
// Imports, merges, old bases

bool EtablissementPourImport(std::string_view numeroRNE, std::uint8_t genreImport,
                             std::uint32_t& numero, std::string* message,
                             std::uint32_t numeroChoisi) {
  // The number is cut to 8 characters before any comparison, so that it is compared in the form in
  // which it would be stored.
  const std::string texte = ShortString<8>(numeroRNE).str();
  numero = 0;
  std::string contenu, titre;
  std::uint8_t genre = gmMessage;
  TBoutonsMessage boutons = BoutonsDeValeur(1u << mdbOk);
  bool resultat = false;
  if (genreImport == ImportInconnu) {
    contenu = "Traitement inconnu";
  } else if (genreImport == ImportPrincipal) {
    numero = NumeroEtablissementPrincipal();
    resultat = numero != 0;
    if (!resultat) contenu = "Impossible d'accéder à l'établissement principal";
  } else if (genreImport == ImportSupplementaire) {
    // The duplicate is looked for before the limit is checked, so a number already in the base
    // gets the more precise message. An empty number is refused here as well when an establishment
    // has none.
    if (ExisteNumeroRNE(texte)) {
      contenu = Traduction::TraduireFormat(
          "WinEtablissementEtablissementSupplementaireDejaExistant", texte);
      titre = Traduction::Traduire("WinEtablissementEtablissementImportImpossible");
    } else if (NombreEtablissementsAvecNumeroRNE() > 1) {
      contenu = Traduction::TraduireFormat("WinEtablissementLimiteNombreEtablissementAtteinte", 2);
    } else if (CreerEtablissement(RangSupplementaire)) {
      // The record has to exist before it can be given its number. If the number is refused, the
      // new record is deleted, so that a failed import leaves no establishment without a number
      // behind.
      if (ModifierNumeroRNEEtablissementCourant(texte)) {
        numero = NumeroEtablissementCourant();
        resultat = true;
      } else {
        SupprimerEtablissementCourant(false);
      }
    }
  } else if (genreImport <= ImportMiseAJourDernier) {
    // Three cases follow. Equal numbers are accepted. If the chosen establishment has another
    // number, or the new one belongs to another establishment, the user is asked. If the chosen
    // one has no number and the new one is free, it takes the new number.
    const std::string propre = MajusculesAnsi(NumeroRNEEtablissement(numeroChoisi));
    const std::string nouveau = MajusculesAnsi(texte);
    // Set before the outcome is known, so numero is not 0 after a refused update. The caller must
    // go by the returned value, not by numero.
    numero = numeroChoisi;
    if (propre == nouveau) {
      resultat = true;
    } else if (AllerALEtablissementDeNumeroRNE(nouveau) || !propre.empty()) {
      contenu = Traduction::TraduireFormat("WinEtablissementMiseAJourDansAutreEtablissement",
                                           propre, "\r\n", nouveau);
      // The user may confirm the update all the same.
      genre = gmConfirmation;
      boutons = BoutonsDeValeur((1u << mdbCancel) | (1u << mdbOk));
      titre = Traduction::Traduire("WinEtablissementTitreControleEtablissement");
      contenu += "\r\n\r\n" + Traduction::TraduireFormat(
                                  "WinEtablissementConfirmationEtablissement", nouveau, propre);
    } else {
      ModifierNumeroRNEEtablissement(numeroChoisi, nouveau);
      resultat = true;
    }
  }
  if (resultat) return true;
  // A plain refusal goes to the caller's text when there is one. The confirmation is shown as a
  // box even then, because it needs an answer.
  if (message && genre != gmConfirmation) {
    *message = contenu;
    return false;
  }
  // A refusal without a word shows no empty box.
  if (contenu.empty()) return false;
  const std::int32_t reponse = VclDialogue::AfficherMessage(true, contenu, titre, genre, boutons);
  // An OK accepts the import into the chosen establishment but does not change its number. Any
  // other answer, and any box that only informs, gives false.
  return genre == gmConfirmation && reponse == mrOk;
}

bool TrouverOuCreerEtablissement(std::string_view numeroRNE, std::uint8_t genre,
                                 std::uint32_t& numero, std::string* message) {
  numero = 0;
  if (genre == ImportPrincipal) return EtablissementPourImport(numeroRNE, genre, numero, message, 0);
  // The search below moves to the record it finds, so the current establishment is noted here and
  // gone back to afterwards. When there was none, there is nothing to go back to.
  const std::uint32_t position = NumeroEtablissementCourant();
  const bool trouve = AllerALEtablissementDeNumeroRNE(ShortString<8>(numeroRNE).str());
  const std::uint32_t existant = trouve ? NumeroEtablissementCourant() : 0;
  if (position != 0) AllerALEtablissement(position);
  // An establishment that already has the number is used as it is, whatever the kind of import,
  // with no question and no change.
  if (existant != 0) {
    numero = existant;
    return true;
  }
  if (genre == ImportSupplementaire)
    return EtablissementPourImport(numeroRNE, genre, numero, message, 0);
  if (genre == ImportInconnu || genre > 7) return EtablissementPourImport(numeroRNE, ImportInconnu, numero, message, 0);
  // The remaining kinds fall back on an update of the main establishment: it takes the number if
  // it has none, else the user is asked to confirm.
  return EtablissementPourImport(numeroRNE, ImportMiseAJourPremier, numero, message,
                                 NumeroEtablissementPrincipal());
}

bool ControlerEtablissement(std::string_view numeroRNE, std::uint8_t mode, std::uint32_t& numero,
                            std::string& message) {
  const std::string texte = ShortString<8>(numeroRNE).str();
  numero = 0;
  message.clear();
  // The establishment found is left as the current one; the position is not put back here.
  if (AllerALEtablissementDeNumeroRNE(texte)) {
    numero = NumeroEtablissementCourant();
    return true;
  }
  // Only mode 2 may add an establishment, and only to a base that has at most one. The message is
  // passed on, so a refusal is returned as text and shows no box.
  if (mode == 2 && NombreDEtablissements() <= 1)
    return EtablissementPourImport(texte, ImportSupplementaire, numero, &message, 0);
  message = Traduction::TraduireFormat(mode == 2 ? "WinEtablissementSTSDeuxEtablissementsDeja"
                                                 : "WinEtablissementSTSEtablissementAbsent",
                                       texte);
  return false;
}

void ImporterEtablissementAncienFormat(std::span<const std::uint8_t> bloc) {
  TEtablissement* e = Unite().Tampon();
  if (!e) return;
  // The block is copied into a zeroed array of the full size, so a shorter block is read as if
  // ended by zeros and a longer one is cut. Decoding it directly could read past its end.
  std::array<std::uint8_t, TailleBlocAncien> octets{};
  std::copy_n(bloc.begin(), std::min(bloc.size(), octets.size()), octets.begin());
  // This must come before the decoding, which fills only the fields of the block; done after it,
  // it would wipe them.
  Unite().Initialiser(e);
  OctetsFichier::DecoderChamps(ChampsBlocAncien(), octets.data(),
                               reinterpret_cast<std::uint8_t*>(e));
  e->RangEtablissement = RangPrincipal;
  // The kind 0 in the block means that none was given, and the default kind takes its place.
  if (e->GenreEtablissement == 0)
    e->GenreEtablissement = WinGenreEtablissement::NumeroGenreEtablissementParDefaut();
  InsererEtablissementCourant();
}

void ImporterDateEtablissementAncienne(TDateTime date) {
  const std::uint32_t principal = NumeroEtablissementPrincipal();
  ModifierDateFichiersGEPEtablissement(principal, date);
  // Follows the rule used for the files before 11.0.1: a GEP date means that the base was built
  // from GEP. Without a date the origin is left as it is.
  if (date > 0) ModifierOrigineConstructionEtablissement(principal, OrigineGEP);
}

// Bits are added to options and none is cleared, so the caller must start from 0. Nothing is
// written in either base here: the choice takes effect in AppliquerOptions.
bool VerifierFusionEtablissements(std::int32_t source, std::int32_t cible, std::uint8_t& options,
                                  std::string* message) {
  const std::vector<std::string> s = NumerosRNE(source);
  std::vector<std::string> d = NumerosRNE(cible);
  // With one number on each side and just one of them empty, the known number is to be given to
  // the other base, and the two main establishments become the same one.
  if (s.size() == 1 && d.size() == 1) {
    if (d[0].empty() && !s[0].empty()) {
      options |= OptionNumeroSourceVersCible;
      return true;
    }
    if (!d[0].empty() && s[0].empty()) {
      options |= OptionNumeroCibleVersSource;
      return true;
    }
  }
  if (s.size() > 1 && d.size() == 1 && d[0].empty()) {
    Dire(Traduction::Traduire(
             "WinEtablissementFusionImpossibleEtablissementDansSourceEtAucunDansDestination"),
         message);
    return false;
  }
  // The target's list becomes the union of both, and its size is what the limit applies to. A
  // source with "A" and "B" and a target with "A" and "C" give three numbers, which is refused,
  // while "A" and "B" on both sides give two and pass.
  for (const std::string& n : s)
    if (std::none_of(d.begin(), d.end(),
                     [&](const std::string& m) { return ComparerTexteLocale(m, n, true) == 0; }))
      d.push_back(n);
  if (d.size() < 3) return true;
  // A source whose only entry is the empty number, against a target with "A" and "B", also gives
  // three. It is accepted because the source can take the number held in the options, which
  // AppliquerOptions gives to its main establishment.
  if (d.size() == 3 && s.size() == 1 && s[0].empty()) {
    options |= OptionNumeroChoisi;
    return true;
  }
  Dire(Traduction::Traduire("WinEtablissementFusionImpossibleNombreEtablissementTropGrand"),
       message);
  return false;
}

bool ApresLectureEtablissements() {
  // A hook that is not installed counts as no conversion under way.
  const bool conversion = Services.ConversionEnCours && Services.ConversionEnCours();
  // The import source is chosen after reading slot 0 outside a conversion, or another slot during
  // one; the two other cases do nothing. The result is true in every case, so this step never
  // makes the reading fail.
  if ((NetBase::BaseCourante == 0) != conversion && Services.ChoisirSourceImport)
    Services.ChoisirSourceImport();
  return true;
}

// ---------------------------------------------------------------------------
// Module

bool ContratsDesGroupesSuivis() {
  // Both values are those of the main establishment; the additional ones have no say. The status 1
  // is the one that TexteStatut shows as "PRIVE".
  return OrigineConstructionEtablissementPrincipal() == 2 && StatutEtablissementPrincipal() == 1;
}

void Initialiser() {
  Crochets::Declarer("WinEtablissement::Services", "zem_model", Services,
                     {
                         ZEM_CROCHET(TServicesEtablissement, ChoisirSourceImport, "GEPStruc"),
                         ZEM_CROCHET(TServicesEtablissement, ConversionEnCours, "WinFusion"),
                     });
  Traduction::AjouterTextes(Textes);
  Unite().Reinitialiser();
  // Resets the hooks, so a unit must install its own after this call; one installed earlier would
  // be lost.
  Services = TServicesEtablissement{};
}

void Finaliser() {
  // The hooks are emptied here too, and ApresLectureEtablissements tests each one before calling
  // it, so it calls into no other unit once this has run.
  Services = TServicesEtablissement{};
  Unite().LibererStocks();
}

}  // namespace zem::WinEtablissement
